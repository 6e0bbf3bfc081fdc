// The one reader of vornctl's numeric arguments: a whole number, decimal or
// 0x hexadecimal, nothing before or after it, within a range. A number too
// large for any type is out of range like any other, so no later arithmetic
// on it can overflow.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorn::cli {

bool parseNumber(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value);

template <class T>
bool parseNumber(std::string_view text, std::int64_t min, std::int64_t max, T& value)
{
    std::int64_t v = 0;
    if (!parseNumber(text, min, max, v))
        return false;
    value = static_cast<T>(v);
    return true;
}

}  // namespace vorn::cli
