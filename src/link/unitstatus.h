// What the unit tells about itself: the status block of the "G" reply and the
// download record that the last download left in flash block 4.
#pragma once

#include "base/clock.h"

#include <array>
#include <cstdint>
#include <string>

namespace vorn {

// Decoded status block. The clock fields are also what "U" sends.
struct UnitStatus {
    std::uint8_t year = 0;  // years since 2000
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t weekday = 0;  // 1 Monday .. 7 Sunday
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    std::uint16_t memoryKB = 0;  // 8192, 16384, 32768; 65535 stands for 64 MByte
    std::uint8_t firmwareMajor = 0;
    std::uint8_t firmwareMinor = 0;
    std::uint8_t options = 0;  // bit 0 hardware triggers, bit 1 RS-485, bit 2 clock
    std::array<std::uint8_t, 8> serialBytes{};
    std::array<char, 8> productCode{};
};

// The unit's clock as a date and time (years since 2000, its own weekday).
LocalDateTime unitDateTime(const UnitStatus& status);
// Sets the unit's clock fields from a date and time: the year held to
// 2000..2255, the weekday worked out from the date.
void setUnitDateTime(UnitStatus& status, const LocalDateTime& t);

// Installed option bits of UnitStatus::options.
inline constexpr std::uint8_t kOptionHardwareTriggers = 0x01;
inline constexpr std::uint8_t kOptionRs485Triggers = 0x02;
inline constexpr std::uint8_t kOptionTimers = 0x04;

// Size of the status block in the "G" reply, and where its fields lie.
inline constexpr std::size_t kStatusBlockSize = 29;

// Decoded download record (flash block 4). Texts are Windows-1252 bytes.
struct DownloadRecord {
    std::uint16_t unitStamp = 0;
    std::string lastDownloadText;  // at most 80 characters
    std::string lastProjectName;   // at most 80 characters
};

// The flash block that holds the download record.
inline constexpr std::uint16_t kDownloadRecordBlock = 4;

}  // namespace vorn
