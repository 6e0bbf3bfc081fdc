// A marked core text in the program's language, for texts that are kept as
// Windows-1252 bytes (the grids' cells beside the project's file names, the
// memory use line).
#pragma once

#include "base/translatable.h"
#include "project/codepage.h"

#include <string>
#include <string_view>

namespace vorn {

// The translation as Windows-1252; the English text when the translation
// holds a character the code page lacks.
inline std::string localCp1252(std::string_view english)
{
    const auto bytes = utf8ToCp1252(localText(english));
    return bytes ? *bytes : std::string(english);
}

}  // namespace vorn
