// Rounding to the nearest whole number with halves going to the even
// neighbour (2.5 -> 2, 3.5 -> 4), the rule of every "nearest" in the program.
#pragma once

#include <cmath>
#include <cstdint>

namespace vorn {

inline std::int64_t nearest(double x)
{
    double f = std::floor(x);
    double diff = x - f;
    auto n = static_cast<std::int64_t>(f);
    if (diff > 0.5)
        return n + 1;
    if (diff < 0.5)
        return n;
    return (n % 2 == 0) ? n : n + 1;
}

}  // namespace vorn
