// Marking of texts that core hands to the windows for translation.
#pragma once

// Marks a text for lupdate and gives it back unchanged: core and vornctl keep
// the English text, which is the source text of every translation. lupdate
// reads VORN_TR_NOOP as QT_TRANSLATE_NOOP (the build passes the alias), so
// the first argument is the context, and it is always "vorn": the windows
// translate a core text under kCoreTextContext where they show it.
#define VORN_TR_NOOP(context, text) text

namespace vorn {

// The translation context of every text marked with VORN_TR_NOOP.
inline constexpr const char* kCoreTextContext = "vorn";

}  // namespace vorn
