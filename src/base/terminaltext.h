// Text made safe for a terminal. Names, tags and texts that come from files,
// from the unit or from the command line may hold bytes that a terminal takes
// as commands (ESC sequences, BEL, C1 controls, and in some terminals lone
// bytes 0x80..0x9F). Everything printed that did not come from this program
// goes through here first.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

// text is read as UTF-8. Control characters (C0, DEL, and C1 whether encoded
// as UTF-8 or as a lone byte) and bytes that are not part of a valid UTF-8
// sequence are shown as \xNN; every other character is kept as it is.
std::string terminalSafe(std::string_view text);

// The same, but line breaks ("\n", and "\r\n" as one) are kept, and each
// following line starts with indent.
std::string terminalSafeLines(std::string_view text, std::string_view indent = {});

}  // namespace vorn
