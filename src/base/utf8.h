// UTF-8: the one decoder and encoder that the code page conversion, the JSON
// reader and writer and the terminal texts share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

// Length (1..4) of the valid UTF-8 sequence that starts at s[i], with its code
// point in cp; 0 when the bytes there are not one (a stray or missing
// continuation byte, an overlong form, a surrogate, past U+10FFFF).
// i must be below s.size().
std::size_t utf8Sequence(std::string_view s, std::size_t i, char32_t& cp);

// Appends code point cp (at most U+10FFFF, no surrogate) as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace vorn
