/*
 * Checks the page that offers a hardware trigger, a timer or an RS-485 trigger, by driving a real
 * form with mouse, Tab, Enter and Alt keys. A choice shows its result in the shared state: the
 * form hides, and nextPage holds the page to open. The three triggers also set currentEvent to 1
 * and openOnFreeEvent to true, while cancel leaves both alone. Every round sets the state again
 * before show(), since the round before has changed it.
 */
#include "wizard/choosetriggertypeform.h"

#include "ui/translation.h"
#include "wizard/wizardformfixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace vorn {
namespace {

using namespace wiztest;

class Chooser : public WizardForm {};

TEST_F(Chooser, EachChoiceLeadsToItsPageOnEventOne)
{
    openProject();
    Tchoosetriggertypeform form(state, messages);
    const struct {
        const char* button;
        const char* link;
        std::uint8_t page;
    } cases[] = {{"hardwarenext", "Label2", kPageHardwareTrigger},
                 {"schedulenext", "Label4", kPageTimer},
                 {"rs485next", "Label6", kPageRs485Trigger},
                 {"cancelnext", nullptr, kPageEnd}};
    for (const auto& c : cases) {
        for (bool byLink : {false, true}) {
            // cancelnext has no heading, so its link is null and only the button is tried: four
            // buttons and three links make seven rounds.
            if (byLink && !c.link)
                continue;
            // These starting values differ from what a trigger choice leaves (event 1, flag true)
            // and from every expected page, so a field the form failed to write shows up.
            state.currentEvent = 40;
            state.openOnFreeEvent = false;
            state.nextPage = kPageSound;
            form.show();
            EXPECT_EQ(state.nextPage, kPageEnd);  // closing by the title bar ends the wizard
            if (byLink)
                emit control<QLabel>(&form, c.link)->linkActivated("#");
            else
                QTest::mouseClick(control<QPushButton>(&form, c.button), Qt::LeftButton);
            EXPECT_FALSE(form.isVisible()) << c.button;
            EXPECT_EQ(state.nextPage, c.page) << c.button;
            EXPECT_EQ(state.currentEvent, c.page == kPageEnd ? 40 : 1) << c.button;
            EXPECT_EQ(state.openOnFreeEvent, c.page != kPageEnd) << c.button;  // the page opens on a free event
        }
    }
    // The headings are reached by Tab, each before its button, and Enter follows them.
    const char* order[] = {"Label2", "hardwarenext", "Label4", "schedulenext", "Label6", "rs485next", "cancelnext"};
    // Steps over the headings only, at 0, 2 and 4. The bound stops before cancelnext at index 6,
    // which has no heading, so at / 2 stays within the first three cases.
    for (std::size_t at = 0; at + 1 < std::size(order); at += 2) {
        state.currentEvent = 40;
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(&form, "hardwarenext"));  // where the page starts
        control<QWidget>(&form, order[0])->setFocus(Qt::TabFocusReason);  // as Tab enters the page's first control
        // Walks the Tab order from Label2 and checks each stop. For at = 4 that is four Tabs,
        // through hardwarenext, Label4 and schedulenext to Label6, where Enter must give cases[2],
        // the RS-485 page.
        for (std::size_t i = 0; i < at; ++i) {
            ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), order[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), order[at]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(form.isVisible()) << order[at];
        EXPECT_EQ(state.nextPage, cases[at / 2].page) << order[at];
    }
    EXPECT_TRUE(control<QLabel>(&form, "tip1")->text().startsWith("Select from either a Hardware Trigger"));
    EXPECT_TRUE(control<QLabel>(&form, "tip1")->text().endsWith("can be downloaded to the VORN Hardware."));
}

// Alt with the first letter of a choice's heading picks it, in the language
// the headings are shown in.
TEST_F(Chooser, AltWithAHeadingsFirstLetterPicksIt)
{
    openProject();
    const struct {
        const char* language;
        Qt::Key key;
        std::uint8_t page;
    } cases[] = {{"en", Qt::Key_H, kPageHardwareTrigger}, {"en", Qt::Key_S, kPageTimer},
                 {"en", Qt::Key_R, kPageRs485Trigger},    {"de", Qt::Key_H, kPageHardwareTrigger},
                 {"de", Qt::Key_Z, kPageTimer},           {"de", Qt::Key_R, kPageRs485Trigger}};
    for (const auto& c : cases) {
        ASSERT_EQ(installTranslations(*qApp, VORN_BINARY_DIR "/translations", {c.language}), c.language);
        {
            // Built after the translations are installed, and destroyed at the end of this block
            // before they are removed, so each form lives under one language only.
            Tchoosetriggertypeform form(state, messages);
            state.nextPage = kPageSound;
            form.show();
            QApplication::setActiveWindow(&form);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            QTest::keyClick(&form, c.key, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); })) << c.language << " " << c.key;
            EXPECT_EQ(state.nextPage, c.page) << c.language << " " << c.key;
        }
        removeTranslations();
    }
}

}  // namespace
}  // namespace vorn
