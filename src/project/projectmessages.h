// The texts that the open command shows for project files; the desktop
// windows and vornctl both use them.
#pragma once

#include "base/translatable.h"

namespace vorn {

inline constexpr const char* kInvalidProjectFileText =
    VORN_TR_NOOP("vorn", "This is Not a valid VORN-Console project (.psf) file!");
inline constexpr const char* kProjectNotFoundText = VORN_TR_NOOP("vorn", "The Project file was not found!");
inline constexpr const char* kReadOnlyProjectText = VORN_TR_NOOP(
    "vorn", "The Project Setup File is Read Only! The project can only be viewed \"as is\", and cannot be edited.");

// An audio file that an entry names is gone: the project or its files moved.
// The sound page and the memory usage both say it.
inline constexpr const char* kMovedFilesText = VORN_TR_NOOP(
    "vorn",
    "It seems that the original location (folder) where this Project Setup File (.psf) was created, or the "
    "original location of the associated audio files has changed. The implication is that all the file "
    "locations for the associated audio files have also changed, and the VORN Project Setup File (.psf) cannot "
    "accommodate these changes, i.e. for practical reasons it cannot automatically track the locations if you "
    "have moved/renamed or deleted some or all of the audio files. This project will have to be re-created or "
    "moved back to the location from which it was originally created.");

}  // namespace vorn
