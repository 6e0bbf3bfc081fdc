// The unit's memory sizes: the only values a project's memorySizeKB may hold
// when anything is computed from it (capacity, image, usage). A reset record
// holds 0 until the user chooses; a damaged file may hold anything.
#pragma once

#include "base/joinedtext.h"
#include "base/translatable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// 8, 16, 32 and 64 MByte, in kByte.
inline constexpr std::array<std::int32_t, 4> kMemorySizesKB{8192, 16384, 32768, 65536};
// The same as the texts name them, in MByte and in kByte.
inline constexpr char kMemorySizesMBText[] = VORN_TR_NOOP("vorn", "8, 16, 32 or 64");
inline constexpr char kMemorySizesKBText[] = "8192, 16384, 32768 or 65536";

constexpr bool isValidMemorySize(std::int64_t kb)
{
    for (std::int32_t size : kMemorySizesKB)
        if (kb == size)
            return true;
    return false;
}

// The message for a project whose memory size is not one of the four: the
// start, the size in kByte, the middle, kMemorySizesMBText and the end. Each
// piece is marked, so that a screen's copy can be put together with localText.
inline constexpr std::string_view kInvalidMemorySizeStart = VORN_TR_NOOP("vorn", "The memory size of this project (");
inline constexpr std::string_view kInvalidMemorySizeMiddle =
    VORN_TR_NOOP("vorn", " kByte) is not one the VORN Hardware has; please choose ");
inline constexpr std::string_view kInvalidMemorySizeEnd = VORN_TR_NOOP("vorn", " MByte in the project's properties.");

inline std::string invalidMemorySizeText(std::int64_t kb)
{
    return std::string(kInvalidMemorySizeStart) + std::to_string(kb) + std::string(kInvalidMemorySizeMiddle)
           + kMemorySizesMBText + std::string(kInvalidMemorySizeEnd);
}

}  // namespace vorn
