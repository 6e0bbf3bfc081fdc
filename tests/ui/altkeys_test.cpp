/*
 * Checks the Alt keys of captions both ways: a given letter marked in a caption, and free letters
 * handed out to buttons that have none. The expected texts use Qt's notation, where a single '&'
 * marks the letter after it and '&&' shows one plain '&'.
 */
#include "ui/altkeys.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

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
        // Taking the mark out again must give back the exact caption: "Tests && &Init" returns to
        // "Tests & Init", its own '&' kept.
        EXPECT_EQ(shownCaption(captionWithKey(c.caption, c.key)), QString(c.caption)) << c.caption;
    }
    QPushButton button;
    setCaptionWithKey(&button, "APPLY", 'A');
    EXPECT_EQ(button.shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
}

TEST(GiveFreeKeys, TakesTheFirstLetterNoOtherControlShows)
{
    QWidget window;
    auto* week = new QPushButton("&Week ...", &window);
    auto* label = new QLabel("&Time", &window);
    const struct {
        const char* caption;
        const char* text;
    } cases[] = {
        {"New ...", "&New ..."},
        {"CLOSE", "&CLOSE"},
        {"Wed.", "W&ed."},       // W is Week's
        {"Tue.", "T&ue."},       // T is the label's, U is free
        {"Tests && Init", "Te&sts && Init"},
        {"We", "We"},            // every letter taken: no key
        {"S&top", "S&top"},      // a key of its own stays
    };
    std::vector<QPushButton*> buttons;
    for (const auto& c : cases)
        buttons.push_back(new QPushButton(c.caption, &window));
    // Keys go out in list order, so earlier buttons narrow the choice: "Wed." takes E, which
    // leaves "We" nothing, as W is Week's. Week and the label are not in the list, yet their
    // letters count as taken.
    giveFreeKeys(&window, {buttons[0], buttons[1], buttons[2], buttons[3], buttons[4], buttons[5], buttons[6]});
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(buttons[i]->text(), QString(cases[i].text)) << cases[i].caption;
    EXPECT_EQ(week->text(), "&Week ...");
    EXPECT_EQ(label->text(), "&Time");
}

}  // namespace
}  // namespace vorn
