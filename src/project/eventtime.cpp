#include "project/eventtime.h"

namespace vorn {

std::string startTimeText(unsigned hour, unsigned minute)
{
    std::string text = std::to_string(hour) + ":" + std::to_string(minute);
    if (text.size() > 1 && text[1] == ':')
        text.insert(0, "0");
    if (text.size() == 4)
        text.insert(3, "0");
    return text;
}

namespace {

// A whole decimal number of at most two characters, leading blanks allowed.
std::optional<unsigned> parseField(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    if (s.empty())
        return std::nullopt;
    unsigned value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

}  // namespace

std::optional<StartTime> parseStartTime(std::string_view field)
{
    if (field.size() < 4)
        return std::nullopt;
    const auto hour = parseField(field.substr(0, 2));
    const auto minute = parseField(field.substr(3, 2));
    if (!hour || !minute || *hour > 23 || *minute > 59)
        return std::nullopt;
    return StartTime{static_cast<std::uint8_t>(*hour), static_cast<std::uint8_t>(*minute)};
}

std::optional<StartTime> parseTypedStartTime(std::string_view text)
{
    std::string field;
    if (text.size() == 4 && text[1] == ':')
        field = " " + std::string(text);
    else if (text.size() == 5 && text[2] == ':')
        field = std::string(text);
    else
        return std::nullopt;
    for (std::size_t i = 1; i < field.size(); ++i)
        if (i != 2 && (field[i] < '0' || field[i] > '9'))
            return std::nullopt;
    if (field[0] != ' ' && (field[0] < '0' || field[0] > '9'))
        return std::nullopt;
    return parseStartTime(field);
}

}  // namespace vorn
