#include "base/terminaltext.h"

#include <cstdint>

namespace vorn {

namespace {

// Length of the valid UTF-8 sequence at s[i] and its code point, or 0 when
// the bytes there are not one (overlong forms and surrogates included).
std::size_t utf8Sequence(std::string_view s, std::size_t i, std::uint32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len;
    std::uint32_t minimum;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if ((b0 & 0xE0) == 0xC0)
        len = 2, cp = b0 & 0x1F, minimum = 0x80;
    else if ((b0 & 0xF0) == 0xE0)
        len = 3, cp = b0 & 0x0F, minimum = 0x800;
    else if ((b0 & 0xF8) == 0xF0)
        len = 4, cp = b0 & 0x07, minimum = 0x10000;
    else
        return 0;
    if (s.size() - i < len)
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

bool isControl(std::uint32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

void appendEscaped(std::string& out, unsigned value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[(value >> 4) & 0x0F];
    out += kHex[value & 0x0F];
}

std::string makeSafe(std::string_view text, bool keepLines, std::string_view indent)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (keepLines && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (keepLines && text[i] == '\n') {
            out += '\n';
            out += indent;
            ++i;
            continue;
        }
        std::uint32_t cp = 0;
        const std::size_t len = utf8Sequence(text, i, cp);
        if (len == 0) {
            appendEscaped(out, static_cast<unsigned char>(text[i]));
            ++i;
        } else if (isControl(cp)) {
            appendEscaped(out, cp);
            i += len;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

}  // namespace

std::string terminalSafe(std::string_view text)
{
    return makeSafe(text, false, {});
}

std::string terminalSafeLines(std::string_view text, std::string_view indent)
{
    return makeSafe(text, true, indent);
}

}  // namespace vorn
