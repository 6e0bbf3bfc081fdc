// Text from outside the program, made safe before it reaches a terminal.
#include "base/terminaltext.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(TerminalText, ControlsAndBrokenBytesAreShownAsEscapes)
{
    struct Case {
        std::string_view in, out;
    };
    const Case cases[] = {
        {"plain text / path.mp3", "plain text / path.mp3"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\x94", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\x94"},  // kept
        {"\x1B]0;owned\x07title", "\\x1B]0;owned\\x07title"},                                  // OSC + BEL
        {"\x1B[2J", "\\x1B[2J"},
        {"tab\there\nnext\rback\x7F", "tab\\x09here\\x0Anext\\x0Dback\\x7F"},
        {"\xC2\x9B" "31m", "\\x9B31m"},             // C1 CSI encoded as UTF-8
        {"\x9B" "31m \x85", "\\x9B31m \\x85"},      // lone C1 bytes (Latin-1 terminals act on them)
        {"\xE9t\xE9", "\\xE9t\\xE9"},               // Windows-1252 bytes, not UTF-8
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", "\\xC0\\xAF \\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},  // overlong, surrogate, > U+10FFFF
        {"cut \xE2\x82", "cut \\xE2\\x82"},         // sequence cut short at the end
        {std::string_view("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(terminalSafe(c.in), c.out) << c.in;
}

TEST(TerminalText, LinesKeepTheirBreaksAndIndent)
{
    EXPECT_EQ(terminalSafeLines("one\r\ntwo\nthree\x1B", "  "), "one\n  two\n  three\\x1B");
    EXPECT_EQ(terminalSafeLines("lone\rcarriage return"), "lone\\x0Dcarriage return");
    EXPECT_EQ(terminalSafeLines("end\r\n"), "end\n");
}

}  // namespace
}  // namespace vorn
