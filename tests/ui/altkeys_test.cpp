/*
 * Checks that captionWithKey marks the key's letter with '&' and that shownCaption takes the marks
 * out again, then that a button given such a caption answers to Alt and that letter.
 */
#include "ui/altkeys.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(CaptionWithKey, MarksTheKeyAndKeepsTheWords)
{
    const struct {
        const char* caption;
        char key;
        const char* text;
    } cases[] = {
        {"NEXT >", 'N', "&NEXT >"},
        {"CLOSE", 'L', "C&LOSE"},
        {"Copy Audio Files to Project Folder?", 'F', "Copy Audio &Files to Project Folder?"},
        {"Pause", 'u', "Pa&use"},
        {"Tests & Init", 'I', "Tests && &Init"},  // a literal '&' stays one on screen
        {"Stop", 'x', "Stop"},                    // no such letter: no key
    };
    for (const auto& c : cases) {
        EXPECT_EQ(captionWithKey(c.caption, c.key), QString(c.text)) << c.caption;
        // The way back must give the plain words: "Tests && &Init" returns as "Tests & Init", with
        // its own '&' kept.
        EXPECT_EQ(shownCaption(captionWithKey(c.caption, c.key)), QString(c.caption)) << c.caption;
    }
    QPushButton button;
    setCaptionWithKey(&button, "APPLY", 'A');
    EXPECT_EQ(button.shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
}

}  // namespace
}  // namespace vorn
