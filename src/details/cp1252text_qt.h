// A text of the details view and its dialogs (Windows-1252, as the project
// file keeps it) on screen.
#pragma once

#include "project/codepage.h"

#include <QString>

#include <string_view>

namespace vorn {

inline QString qt(std::string_view cp1252)
{
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

}  // namespace vorn
