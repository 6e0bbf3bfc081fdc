// What the reassign dialogs offer without a window: the free numbers of a
// kind and the typed target. The move itself is the project's moveEvent.
#pragma once

#include "base/translatable.h"
#include "project/appstate.h"
#include "project/projectrecord.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vorn {

// Events of kind whose programmed byte is 0, in ascending order: the
// reassign dialogs' list of available triggers.
std::vector<std::uint8_t> freeSlots(const ProjectRecord& record, EventKind kind);

// The typed target as the dialogs enable APPLY for it: a whole decimal number
// 0..62 (blanks around it allowed). Nothing for anything else.
std::optional<int> parseReassignTarget(std::string_view text);
// Shown beside the field while APPLY is greyed for what is typed there.
inline constexpr const char* kReassignTargetHint = VORN_TR_NOOP("vorn", "APPLY takes 0 to 62");

}  // namespace vorn
