/*
 * Converts a timer's start time between numbers and text. Reading goes in steps: parseStartTime
 * trims the blanks, takeHalfDay cuts off an am or pm, the rest is split into hour and minute, and
 * only then are digits and ranges checked. The helpers rely on that order, since number does no
 * checking of its own.
 */
#include "project/eventtime.h"

namespace vorn {

std::string startTimeText(unsigned hour, unsigned minute)
{
    std::string text = std::to_string(hour) + ":" + std::to_string(minute);
    // The hour has to be padded first, because the next test goes by length. 7 and 30 give "7:30",
    // then "07:30" with 5 characters, so the minute stays as it is; tested first, the 4 characters
    // of "7:30" would wrongly get another zero.
    if (text.size() > 1 && text[1] == ':')
        text.insert(0, "0");
    if (text.size() == 4)
        text.insert(3, "0");
    return text;
}

namespace {

bool allDigits(std::string_view s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return !s.empty();
}

// Expects digits only; parseStartTime passes at most two, so the value cannot overflow.
unsigned number(std::string_view digits)
{
    unsigned value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

enum class HalfDay { None, Am, Pm };

// Takes "am", "pm", "a.m." or "p.m." (any case, blanks before it allowed)
// off the end of text.
HalfDay takeHalfDay(std::string_view& text)
{
    for (const auto& [suffix, half] : {std::pair{"a.m.", HalfDay::Am}, {"p.m.", HalfDay::Pm}, {"am", HalfDay::Am},
                                       {"pm", HalfDay::Pm}}) {
        const std::string_view s(suffix);
        // Something must stand before the suffix: "pm" alone is left as it is and is later
        // refused.
        if (text.size() <= s.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = text[text.size() - s.size() + i];
            same = same && (c == s[i] || c == static_cast<char>(s[i] - 'a' + 'A'));
        }
        if (same) {
            text = trimmed(text.substr(0, text.size() - s.size()));
            return half;
        }
    }
    return HalfDay::None;
}

}  // namespace

std::optional<StartTime> parseStartTime(std::string_view text)
{
    text = trimmed(text);
    // Has to come before the search for a separator, or the first dot of "7 p.m." would be taken
    // for the one between hour and minute.
    const HalfDay half = takeHalfDay(text);
    std::string_view hour;
    std::string_view minute;
    const auto separator = text.find_first_of(":.");
    if (separator != std::string_view::npos) {
        hour = text.substr(0, separator);
        minute = text.substr(separator + 1);
    } else if (text.size() == 3 || text.size() == 4) {
        // The last two characters are the minute: "755" gives "7" and "55", "0755" gives "07" and
        // "55".
        hour = text.substr(0, text.size() - 2);
        minute = text.substr(text.size() - 2);
    } else if (half != HalfDay::None) {
        hour = text;  // "7pm": the full hour
        minute = "00";
    }
    // A text that matched none of the forms, such as "12" without am or pm, still has an empty
    // hour and is refused here.
    if (hour.empty() || hour.size() > 2 || minute.size() != 2 || !allDigits(hour) || !allDigits(minute))
        return std::nullopt;
    unsigned h = number(hour);
    const unsigned m = number(minute);
    if (half != HalfDay::None) {
        // The twelve-hour clock: 12 am is midnight, 12 pm noon.
        if (h < 1 || h > 12)
            return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 12 am gives 0, 12 pm gives
        // 12 and 7 pm gives 19.
        h = h % 12 + (half == HalfDay::Pm ? 12 : 0);
    }
    if (h > 23 || m > 59)
        return std::nullopt;
    return StartTime{static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(m)};
}

std::string invalidStartTimeText()
{
    return localText(kInvalidTimeText) + "\n" + localText(kStartTimeFormText);
}

}  // namespace vorn
