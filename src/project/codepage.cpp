#include "project/codepage.h"

#include "base/translatable.h"
#include "base/utf8.h"

#include <array>
#include <cstdint>

namespace vorn {

namespace {

// Unicode code points of the bytes 0x80..0x9F; the other bytes are Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char32_t(b);
}

std::optional<unsigned char> byteOf(char32_t cp)
{
    // U+0080..U+009F are left to the table search: U+0081 is found there and becomes 0x81, but
    // U+0080 is not, since byte 0x80 stands for U+20AC.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 character at s[i]; advances i. nullopt on a malformed,
// overlong or surrogate sequence.
std::optional<char32_t> decodeUtf8(std::string_view s, std::size_t& i)
{
    char32_t cp;
    const std::size_t len = utf8Sequence(s, i, cp);
    if (len == 0)
        return std::nullopt;
    i += len;
    return cp;
}

}  // namespace

std::optional<std::string> utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    // Each character takes at least one UTF-8 byte and gives exactly one here, so the output never
    // outgrows this.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto cp = decodeUtf8(utf8, i);
        if (!cp)
            return std::nullopt;
        auto b = byteOf(*cp);
        if (!b)
            return std::nullopt;
        out += static_cast<char>(*b);
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size() * 2);
    for (char c : cp1252)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string localCp1252(std::string_view english)
{
    const auto bytes = utf8ToCp1252(localText(english));
    return bytes ? *bytes : std::string(english);
}

}  // namespace vorn
