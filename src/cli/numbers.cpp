/*
 * Accepts a number only when std::from_chars used up the whole text and the result lies within min
 * and max; otherwise value stays untouched.
 */
#include "cli/numbers.h"

#include <charconv>

namespace vorn::cli {

bool parseNumber(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value)
{
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
        // from_chars takes a minus itself, so "0x-5" would otherwise read as -5.
        if (text.starts_with("-"))
            return false;
    }
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
        return false;
    value = v;
    return true;
}

}  // namespace vorn::cli
