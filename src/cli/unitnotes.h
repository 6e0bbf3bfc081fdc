// What the unit commands print about the unit they reached: its name from
// the registry, and its clock drift with a warning when it is too large.
#pragma once

#include <iosfwd>

namespace vorn {
class Link;
}

namespace vorn::cli {

// After a status read of link: "Unit: SERIAL (NAME)" when the unit has a
// name, "Clock drift: 90 s ahead of the PC" when it has a clock, on out; the warning
// and the advice to run clock sync on err.
void printUnitNotes(const Link& link, std::ostream& out, std::ostream& err);

}  // namespace vorn::cli
