// "Nearest whole number" as the program uses it everywhere (image reserve,
// capacity, memory texts, durations, sizes): halves go to the even neighbour.
// Header-only and dependency-free, so the audio analysis uses it too.
#pragma once

#include <cstdint>

namespace vorn {

// num / den rounded to the nearest whole number, halves to even. den > 0.
constexpr std::int64_t roundHalfEven(std::int64_t num, std::int64_t den)
{
    std::int64_t q = num / den;  // truncated toward zero
    std::int64_t r = num % den;  // same sign as num
    if (r < 0) {                 // floor division, so that r is in [0, den)
        --q;
        r += den;
    }
    const std::int64_t twice = 2 * r;
    if (twice > den || (twice == den && (q % 2) != 0))
        ++q;
    return q;
}

}  // namespace vorn
