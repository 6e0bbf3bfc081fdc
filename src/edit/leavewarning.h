// The question asked before the open project is closed or the program quits
// while an event is incomplete: it names the first incomplete event and what
// it lacks. The user may still go.
#pragma once

#include "base/translatable.h"
#include "project/project.h"

#include <string>

namespace vorn {

inline constexpr const char* kLeaveIncompleteStart = VORN_TR_NOOP(
    "vorn", "This project holds an event that is not complete, so it cannot be downloaded yet:\r\n");
inline constexpr const char* kLeaveCloseQuestion = VORN_TR_NOOP("vorn", "\r\n\r\nClose the project all the same?");
inline constexpr const char* kLeaveQuitQuestion = VORN_TR_NOOP("vorn", "\r\n\r\nQuit all the same?");

// Empty when no project is open or every event in use is complete.
std::string leaveProjectQuestion(const ProjectDocument& doc, bool quitting);

}  // namespace vorn
