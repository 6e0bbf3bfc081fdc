// Marking of texts that core hands to the windows for translation.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for lupdate and gives it back unchanged: core and vornctl keep
// the English text, which is the source text of every translation. lupdate
// reads VORN_TR_NOOP as QT_TRANSLATE_NOOP (the build passes the alias), so
// the first argument is the context, and it is always "vorn": the windows
// translate a core text under kCoreTextContext where they show it.
#define VORN_TR_NOOP(context, text) text

namespace vorn {

// The translation context of every text marked with VORN_TR_NOOP.
inline constexpr const char* kCoreTextContext = "vorn";

// Turns a marked English text into the program's language.
using TextTranslator = std::string (*)(std::string_view english);

// The desktop program installs its translator once its language is chosen;
// nullptr takes it away. vornctl and the core tests never install one, so
// their texts stay English.
void setTextTranslator(TextTranslator translator);

// A marked text in the program's language: for core code that puts a text
// together from marked pieces for the screen (a message box, a report line).
// Texts that go into files (the history, the project) stay English and never
// pass through here. Safe from any thread.
std::string localText(std::string_view english);

// format with %1 .. %9 each replaced by its value, in one pass, so that a
// '%' inside a value stays as it is; a number without a value stays too.
std::string fillNumbered(std::string_view format, std::initializer_list<std::string_view> values);

// The same, with format in the program's language.
std::string localFormat(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace vorn
