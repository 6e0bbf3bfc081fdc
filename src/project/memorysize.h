// The unit's memory sizes: the only values a project's memorySizeKB may hold
// when anything is computed from it (capacity, image, usage). A reset record
// holds 0 until the user chooses; a damaged file may hold anything.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// 8, 16, 32 and 64 MByte, in kByte.
inline constexpr std::array<std::int32_t, 4> kMemorySizesKB{8192, 16384, 32768, 65536};

constexpr bool isValidMemorySize(std::int64_t kb)
{
    for (std::int32_t size : kMemorySizesKB)
        if (kb == size)
            return true;
    return false;
}

inline constexpr std::string_view kInvalidMemorySizeStart = "The memory size of this project (";
inline constexpr std::string_view kInvalidMemorySizeEnd =
    " kByte) is not one the VORN Hardware has; please choose 8, 16, 32 or 64 MByte in the project's "
    "properties.";

// The message for a project whose memory size is not one of the four.
inline std::string invalidMemorySizeText(std::int64_t kb)
{
    return std::string(kInvalidMemorySizeStart) + std::to_string(kb) + std::string(kInvalidMemorySizeEnd);
}

}  // namespace vorn
