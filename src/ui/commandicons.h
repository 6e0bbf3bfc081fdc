// Icons of the program's commands: the desktop theme's icon where one says
// what the command does, our own drawing where none does. Either way a
// disabled command shows its icon greyed out.
#pragma once

#include <QIcon>

namespace vorn {

// themeName: the icon's name in the desktop's icon theme (empty: none
// fits); ownName: our own drawing, ":/icons/<ownName>.svg". The icon's name()
// is the theme name, or "vorn-<ownName>" where there is none.
QIcon commandIcon(const char* themeName, const char* ownName);

}  // namespace vorn
