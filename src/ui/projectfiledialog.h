// Project setup files in the open and save dialogs.
#pragma once

class QFileDialog;

namespace vorn {

// Project setup files in the open and save dialogs. The desktop's file-type
// database may know ".psf" as a console font; the dialogs name our type.
inline constexpr const char* kProjectFileFilter = "VORN project setup file (*.psf)";
inline constexpr const char* kProjectFileType = "VORN project setup file";
inline constexpr const char* kProjectFileSuffix = "psf";
// Sets the filter, the default suffix, the type shown for project files and
// a size at which the file list's columns can be read.
void prepareProjectFileDialog(QFileDialog& dialog);

}  // namespace vorn
