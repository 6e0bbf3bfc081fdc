/*
 * Collects the event numbers whose programmed flag is 0 and turns a typed target into a number,
 * without changing the record.
 */
#include "edit/reassign.h"

#include "project/eventkinds.h"

namespace vorn {

std::vector<std::uint8_t> freeSlots(const ProjectRecord& record, EventKind kind)
{
    std::vector<std::uint8_t> slots;
    for (std::size_t n = 1; n <= eventCount(kind); ++n)
        if (programmedFlag(record, kind, n) == 0)
            slots.push_back(static_cast<std::uint8_t>(n));
    return slots;
}

std::optional<int> parseReassignTarget(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // At most two digits are taken, so value cannot pass 99: "62" is accepted, "63" fails the
    // range test below and "007" stops here.
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > static_cast<int>(kEventSlots))
        return std::nullopt;
    return value;
}

}  // namespace vorn
