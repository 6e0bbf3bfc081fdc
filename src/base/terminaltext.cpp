/*
 * Walks the text one UTF-8 sequence at a time and copies or escapes each; both public functions
 * share one loop and differ in whether line breaks survive.
 */
#include "base/terminaltext.h"

#include "base/utf8.h"

#include <cstdint>

namespace vorn {

namespace {

bool isControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

void appendEscaped(std::string& out, char32_t value)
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
        // Skips the CR of a CR LF pair, and the LF is handled just below. A lone CR goes on and is
        // escaped as \x0D.
        if (keepLines && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (keepLines && text[i] == '\n') {
            out += '\n';
            out += indent;
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = utf8Sequence(text, i, cp);
        if (len == 0) {
            // A bad byte is escaped alone and decoding resumes at the next one, so that valid text
            // after it is kept.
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
