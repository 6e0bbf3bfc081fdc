// Constant texts joined at compile time, so that a fact written once (a
// range, a size) can stand inside many constant texts:
//     constexpr auto kHintText = joinedText("from ", kPriorityRange, ".");
//     constexpr const char* kHint = kHintText.data();
#pragma once

#include <array>
#include <cstddef>

namespace vorn {

template <std::size_t... N>
constexpr std::array<char, (N + ...) - sizeof...(N) + 1> joinedText(const char (&... parts)[N])
{
    std::array<char, (N + ...) - sizeof...(N) + 1> out{};
    std::size_t at = 0;
    auto append = [&](const char* part, std::size_t size) {
        for (std::size_t i = 0; i + 1 < size; ++i)
            out[at++] = part[i];
    };
    (append(parts, N), ...);
    return out;  // ends in the 0 that value-initialisation left
}

static_assert(joinedText("a", "bc", "")[2] == 'c' && joinedText("a", "bc", "").size() == 4);

}  // namespace vorn
