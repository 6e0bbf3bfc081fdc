// The services that the windows of the desktop program use, each in its own
// header: message boxes and the error handler, the shell and help pages, the
// busy state, the keyboard, font scaling, the project file dialogs and the
// tips panel. A window includes the headers it needs; this one gathers them.
#pragma once

#include "ui/fontscale.h"
#include "ui/keyboard.h"
#include "ui/messagebox.h"
#include "ui/projectfiledialog.h"
#include "ui/shell.h"
#include "ui/tipspanel.h"
#include "ui/working.h"
