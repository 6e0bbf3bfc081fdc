/*
 * Runs summaryLineForFile and commentsForFile over a table of UTF-8 inputs and compares both the
 * verdict and the text left in the output argument.
 */
#include "project/summarytext.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(SummaryText, LinesAndCommentsAsTheFileKeepsThem)
{
    struct Case {
        bool comments;
        std::string utf8;
        TextFit fit;
        std::string stored;
    };
    // One-line texts fit up to 99 stored characters. Comments are measured after line ends become
    // CR LF: 126 + 2 + 126 = 254 bytes fits, 127 + 2 + 126 = 255 does not.
    const Case cases[] = {
        {false, "Caf\u00e9 \u20ac", TextFit::Fits, "Caf\xE9 \x80"},
        {false, std::string(99, 't'), TextFit::Fits, std::string(99, 't')},
        {false, std::string(100, 't'), TextFit::TooLong, std::string(100, 't')},
        {false, std::string(98, 't') + "\u00e9", TextFit::Fits, std::string(98, 't') + "\xE9"},  // a character, not two bytes
        {false, "\u0416", TextFit::NotStorable, ""},
        {false, "bad \xC3", TextFit::NotStorable, ""},
        {true, "one\ntwo\r\nthree", TextFit::Fits, "one\r\ntwo\r\nthree"},
        {true, std::string(126, 'c') + "\n" + std::string(126, 'c'), TextFit::Fits,
         std::string(126, 'c') + "\r\n" + std::string(126, 'c')},  // 254 bytes with the CR LF
        {true, std::string(127, 'c') + "\n" + std::string(126, 'c'), TextFit::TooLong,
         std::string(127, 'c') + "\r\n" + std::string(126, 'c')},
        {true, "\U0001F600", TextFit::NotStorable, ""},
    };
    for (const Case& c : cases) {
        // Starts non-empty so that the NotStorable rows prove the output is cleared. TooLong still
        // hands back the converted text uncut.
        std::string stored = "old";
        const TextFit fit = c.comments ? commentsForFile(c.utf8, stored) : summaryLineForFile(c.utf8, stored);
        EXPECT_EQ(fit, c.fit) << c.utf8;
        EXPECT_EQ(stored, c.stored) << c.utf8;
    }
}

}  // namespace
}  // namespace vorn
