#include "project/codepage.h"

#include <gtest/gtest.h>

using namespace vorn;

TEST(CodePage, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = cp1252ToUtf8(all);
    auto back = utf8ToCp1252(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(CodePage, BytesMapToTheirCharacters)
{
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\x80", "\u20AC"},      // euro sign
        {"\x81", "\u0081"},      // undefined bytes keep their value
        {"\x8D\x8F\x90\x9D", "\u008D\u008F\u0090\u009D"},
        {"\x85", "\u2026"},      // ellipsis
        {"\x9F", "\u0178"},
        {"\xA0\xE9\xFF", "\u00A0\u00E9\u00FF"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(CodePage, TextThatCannotBeStoredIsRefused)
{
    const char* refused[] = {
        "\u03A9",            // Greek capital omega: not in the code page
        "caf\u00E9 \u4E2D",  // one bad character refuses the whole text
        "\U0001F600",        // outside the basic plane
        "\u0080",            // a C1 control the code page has no byte for
        "\xFF",              // not UTF-8
        "\xC3",              // truncated sequence
        "\xC0\x80",          // overlong NUL
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
    };
    for (const char* s : refused)
        EXPECT_FALSE(utf8ToCp1252(s).has_value()) << s;
}

TEST(CodePage, FieldTakesOnlyTextThatFitsWhole)
{
    CountedText<5> field{};
    EXPECT_TRUE(assignUtf8(field, "caf\u00E9!"));  // six bytes in UTF-8, five stored
    EXPECT_EQ(field.view(), "caf\xE9!");
    EXPECT_EQ(toUtf8(field), "caf\u00E9!");
    EXPECT_FALSE(assignUtf8(field, "sixsix"));      // too long: not cut
    EXPECT_FALSE(assignUtf8(field, "\u03A9"));      // not in the code page
    EXPECT_EQ(toUtf8(field), "caf\u00E9!");
}
