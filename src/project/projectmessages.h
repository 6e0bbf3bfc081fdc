// The texts that the open command shows for project files; the desktop
// windows and vornctl both use them.
#pragma once

namespace vorn {

inline constexpr const char* kInvalidProjectFileText = "This is Not a valid VORN-Console project (.psf) file!";
inline constexpr const char* kProjectNotFoundText = "The Project file was not found!";
inline constexpr const char* kReadOnlyProjectText =
    "The Project Setup File is Read Only! The project can only be viewed \"as is\", and cannot be edited.";

}  // namespace vorn
