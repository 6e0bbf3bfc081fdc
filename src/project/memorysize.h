// The unit's memory sizes: the only values a project's memorySizeKB may hold
// when anything is computed from it (capacity, image, usage). A reset record
// holds 0 until the user chooses; a damaged file may hold anything.
#pragma once

#include "base/joinedtext.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// 8, 16, 32 and 64 MByte, in kByte.
inline constexpr std::array<std::int32_t, 4> kMemorySizesKB{8192, 16384, 32768, 65536};
// The same as the texts name them, in MByte and in kByte.
inline constexpr char kMemorySizesMBText[] = "8, 16, 32 or 64";
inline constexpr char kMemorySizesKBText[] = "8192, 16384, 32768 or 65536";

constexpr bool isValidMemorySize(std::int64_t kb)
{
    for (std::int32_t size : kMemorySizesKB)
        if (kb == size)
            return true;
    return false;
}

inline constexpr std::string_view kInvalidMemorySizeStart = "The memory size of this project (";
inline constexpr auto kInvalidMemorySizeEndChars = joinedText(
    " kByte) is not one the VORN Hardware has; please choose ", kMemorySizesMBText, " MByte in the project's "
    "properties.");
inline constexpr std::string_view kInvalidMemorySizeEnd = kInvalidMemorySizeEndChars.data();

// The message for a project whose memory size is not one of the four.
inline std::string invalidMemorySizeText(std::int64_t kb)
{
    return std::string(kInvalidMemorySizeStart) + std::to_string(kb) + std::string(kInvalidMemorySizeEnd);
}

}  // namespace vorn
