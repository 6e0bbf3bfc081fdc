// The program's file dialogs: project setup files in the open and save
// dialogs, and the other files and folders the windows ask for.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace vorn {

// Project setup files in the open and save dialogs. The desktop's file-type
// database may know ".psf" as a console font; the dialogs name our type.
inline constexpr const char* kProjectFileFilter = QT_TRANSLATE_NOOP("vorn", "VORN project setup file (*.psf)");
inline constexpr const char* kProjectFileType = QT_TRANSLATE_NOOP("vorn", "VORN project setup file");
inline constexpr const char* kProjectFileSuffix = "psf";
// Sets the filter, the default suffix, the type shown for project files and
// a size at which the file list's columns can be read.
void prepareProjectFileDialog(QFileDialog& dialog);
// That size for any of the program's file dialogs: the Name column takes the
// room that the size, type (widestType at most) and date columns leave.
void sizeFileDialog(QFileDialog& dialog, const QString& widestType);
// The program's file dialogs, so sized; each returns the path chosen, or an
// empty text when the user cancels. filter as QFileDialog takes it.
QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
// proposed: the folder and file name offered.
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);
QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder);

}  // namespace vorn
