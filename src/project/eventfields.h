// An event's fields as a user sets them, with the limits every front end
// shares: a priority 1..250, a polarity and input type for hardware
// triggers, a start time and days for timers, and a description that the
// project file can store.
#pragma once

#include "base/joinedtext.h"
#include "base/translatable.h"
#include "project/eventtime.h"
#include "project/projectrecord.h"
#include "project/summarytext.h"  // kDescriptionLimit

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

inline constexpr int kLowestPriority = 250;            // priorities run 1 (highest) .. 250
// The priorities as every text names them.
inline constexpr char kPriorityRange[] = VORN_TR_NOOP("vorn", "1 to 250");

// Said when a description cannot be stored in the project file.
inline constexpr const char* kDescriptionNotStorableText =
    VORN_TR_NOOP("vorn",
                 "This description cannot be stored in the project file: it contains a character outside the "
                 "Windows-1252 character set (Western European letters, digits and signs).\r\n"
                 "Please use other characters.");

// Said when a description is longer than the memos take.
inline constexpr const char* kDescriptionTooLongText =
    VORN_TR_NOOP("vorn",
                 "This description is too long: at most 254 characters (a line break counts two) can be stored in "
                 "the project file.");

inline constexpr const char* kNoSuchEventText = "There is no such event: hardware triggers are 1 to 16, timers and RS-485 triggers 1 to 62.";
// Said for a field the event's kind does not have.
inline constexpr const char* kOnlyHardwareText = "Only hardware triggers have a polarity and an input type.";
inline constexpr const char* kOnlyTimersText = "Only timers have a start time and days.";
inline constexpr auto kPriorityRangeChars = joinedText("The priority must be a number from ", kPriorityRange, ".");
inline constexpr const char* kPriorityRangeText = kPriorityRangeChars.data();
inline constexpr const char* kDaysRangeText = "The days are the bits 0x01 (Monday) to 0x40 (Sunday).";

// The fields to set; those left empty keep their value.
struct EventFields {
    std::optional<int> priority;             // 1..250
    std::optional<bool> inverted;            // hardware: polarity INVERTED (true) or NORMAL
    std::optional<bool> loop;                // hardware: input type LOOP (true) or PULSE
    std::optional<StartTime> startTime;      // timers: hour 0..23, minute 0..59
    std::optional<unsigned> days;            // timers: kDayBits, Monday first
    std::optional<std::string> description;  // UTF-8, line breaks "\n", "\r\n" or "\r"
};

// The description memo's text (line breaks as "\n", UTF-8) as the file keeps
// it: Windows-1252 with CR LF line breaks, at most kDescriptionLimit bytes.
// Nothing when it cannot be stored whole.
std::optional<std::string> storedDescription(std::string_view memoText);
// Why a description cannot be stored: kDescriptionNotStorableText or
// kDescriptionTooLongText; nullptr when storedDescription takes it.
const char* descriptionRefusal(std::string_view memoText);
// True when memoText cannot be stored only because it is too long (a text of
// the code page past kDescriptionLimit): typing stops there without a box.
bool descriptionTooLong(std::string_view memoText);
// The counter beside a description memo: "12 of 254", the characters the
// file keeps (a line break counts two) of the most it takes, in the
// program's language.
std::string descriptionCountText(std::string_view memoText);
// The stored description as the memo shows it.
std::string memoDescription(const CountedText<255>& stored);

}  // namespace vorn
