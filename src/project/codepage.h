// Windows-1252, the code page of the texts stored in project and settings
// files, and its conversion to and from UTF-8 at the edge of the program.
#pragma once

#include "project/bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// UTF-8 to Windows-1252. Returns nullopt when the input is not valid UTF-8 or
// holds a character the code page cannot store, so that the caller can refuse
// the text with a clear message instead of storing a changed one.
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// Windows-1252 to UTF-8. Every byte maps: the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 etc., so a text read
// from a file converts back to the same bytes.
std::string cp1252ToUtf8(std::string_view cp1252);

// A marked core text in the program's language as Windows-1252, for texts
// kept in that code page beside the project's and the unit's own (grid
// cells, the memory line, status values); the English text when the
// translation holds a character the code page lacks.
std::string localCp1252(std::string_view english);

// Stores a UTF-8 text in a counted text field when it can be stored whole:
// every character in the code page and at most N bytes. Otherwise returns
// false and leaves the field unchanged (the caller refuses the input).
template <std::size_t N>
bool assignUtf8(CountedText<N>& field, std::string_view utf8)
{
    auto bytes = utf8ToCp1252(utf8);
    return bytes && field.assign(*bytes);
}

// A counted text field as UTF-8.
template <std::size_t N>
std::string toUtf8(const CountedText<N>& field)
{
    return cp1252ToUtf8(field.view());
}

}  // namespace vorn
