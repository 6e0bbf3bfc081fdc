// The project record: one whole project, and byte for byte the ".psf" file.
#pragma once

#include "project/bytes.h"

#include <cstddef>
#include <cstdint>

namespace vorn {

inline constexpr std::size_t kAudioSlots = 62;    // slots 1..62 (slot 0 reserved)
inline constexpr std::size_t kEventSlots = 62;    // slots 1..62 of each event table
inline constexpr std::size_t kHardwareInputs = 16;  // hardware triggers 1..16 exist
inline constexpr std::size_t kProjectFileSize = 66426;
inline constexpr std::string_view kMagic1 = "APATSD1";
inline constexpr std::string_view kMagic2 = "APATSD2";

struct AudioFileEntry {          // 265 bytes
    CountedText<255> path;       // empty: free slot
    U16le sampleRate;
    U16le bitRate;                // kbit/s
    std::uint8_t stereo;          // 0 mono
    std::uint8_t fileKind;        // 1 bound
    std::uint8_t reserved[3];
};

struct HardwareTriggerEntry {    // 262 bytes
    std::uint8_t programmed;      // exactly 1 = set up
    std::uint8_t polarity;        // 0 NORMAL, 1 INVERTED
    std::uint8_t priority;        // 1..250, 0 not chosen
    std::uint8_t inputType;       // 0 PULSE, 1 LOOP
    std::uint8_t audioIndex;      // 1..62, 0 none
    std::uint8_t reserved;
    CountedText<255> description;
};

struct TimerEntry {              // 263 bytes
    std::uint8_t programmed;
    std::uint8_t priority;
    std::uint8_t days;            // 0x01 Monday .. 0x40 Sunday
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t audioIndex;
    std::uint8_t reserved;
    CountedText<255> description;
};

struct Rs485TriggerEntry {       // 261 bytes
    std::uint8_t programmed;
    std::uint8_t priority;
    std::uint8_t reserved1;
    std::uint8_t audioIndex;
    std::uint8_t reserved2;
    CountedText<255> description;
};

// Slots are stored 1-based in the file; the arrays here are 0-based, so use the
// accessors below with the slot number.
struct ProjectRecord {
    CountedText<7> magic1;
    std::uint8_t copyAudioFiles;
    I32le memorySizeKB;
    std::uint8_t reserved1[2];
    CountedText<100> title;
    CountedText<100> subject;
    CountedText<100> author;
    CountedText<100> manager;
    CountedText<100> company;
    CountedText<100> category;
    CountedText<100> keywords;
    CountedText<255> comments;
    CountedText<10> summaryDate;
    U16le downloadStamp;
    CountedText<7> magic2;
    AudioFileEntry audioFiles[kAudioSlots + 1];            // index = slot 0..62
    HardwareTriggerEntry hardwareTriggers[kEventSlots];    // slot n at [n-1]
    TimerEntry timers[kEventSlots];
    Rs485TriggerEntry rs485Triggers[kEventSlots];

    AudioFileEntry& audio(std::size_t k) { return audioFiles[k]; }
    const AudioFileEntry& audio(std::size_t k) const { return audioFiles[k]; }
    HardwareTriggerEntry& hardware(std::size_t n) { return hardwareTriggers[n - 1]; }
    const HardwareTriggerEntry& hardware(std::size_t n) const { return hardwareTriggers[n - 1]; }
    TimerEntry& timer(std::size_t n) { return timers[n - 1]; }
    const TimerEntry& timer(std::size_t n) const { return timers[n - 1]; }
    Rs485TriggerEntry& rs485(std::size_t n) { return rs485Triggers[n - 1]; }
    const Rs485TriggerEntry& rs485(std::size_t n) const { return rs485Triggers[n - 1]; }
};

static_assert(sizeof(AudioFileEntry) == 265);
static_assert(sizeof(HardwareTriggerEntry) == 262);
static_assert(sizeof(TimerEntry) == 263);
static_assert(sizeof(Rs485TriggerEntry) == 261);
static_assert(sizeof(ProjectRecord) == kProjectFileSize);
static_assert(alignof(ProjectRecord) == 1);
static_assert(offsetof(ProjectRecord, audioFiles) == 999);
static_assert(offsetof(ProjectRecord, hardwareTriggers) == 17694);
static_assert(offsetof(ProjectRecord, timers) == 33938);
static_assert(offsetof(ProjectRecord, rs485Triggers) == 50244);

}  // namespace vorn
