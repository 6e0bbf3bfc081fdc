// Texts that core puts together from marked pieces for the screen read whole
// in the program's language, and stay English without a translation (as in
// vornctl, which never installs one).
#include "base/daynames.h"
#include "download/downloadfixture.h"
#include "project/eventfields.h"
#include "project/eventkinds.h"
#include "project/eventtime.h"
#include "project/projectlock.h"
#include "project/projectops.h"
#include "project/settings.h"
#include "support/recordingmessages.h"
#include "ui/messagebox.h"
#include "ui/shell.h"
#include "ui/tipspanel.h"
#include "ui/translation.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vorn {
namespace {

// The path is fixed at compile time by joining two literals, so VORN_BINARY_DIR must itself be a
// string literal. The tests thus load the translations from the build tree.
const QString kBuiltTranslations = QStringLiteral(VORN_BINARY_DIR "/translations");

// The installed language belongs to the one application object that all tests in the process
// share, so the fixture has to hand it back in English.
class ScreenTexts : public ::testing::Test {
protected:
    // Cleaning up here rather than at the end of a test body also covers a body that an ASSERT
    // ends early; otherwise German would leak into the next test.
    ~ScreenTexts() override { removeTranslations(); }

    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on and its German comparisons then run against whatever language is in force.
    void inGerman() { ASSERT_EQ(installTranslations(*qApp, kBuiltTranslations, {"de"}), "de"); }

    dltest::TempFolder dir;
};

// A summary text one character over its limit, as the summary dialog refuses it.
std::string summaryRefusal(std::size_t field)
{
    SummaryTexts texts;
    // The last field takes the comments limit, the others the line limit. Field 0 gets 99 + 1 =
    // 100 characters; field 7 is the last and gets 254 + 1 = 255. The other fields stay empty, so
    // only this one can be refused.
    texts[field] = std::string(field + 1 == texts.size() ? kCommentsLimit + 1 : kSummaryLineLimit + 1, 'x');
    SummaryTexts stored;
    return checkSummaryTexts(texts, kCommentsLimit, stored).message;
}

TEST_F(ScreenTexts, PutTogetherInTheProgramsLanguage)
{
    struct Case {
        const char* what;
        // A function and not a finished string, because the text has to be put together anew under
        // each language.
        std::function<std::string()> text;
        std::string english;
        std::string german;
    };
    // Literals such as "h\xC3\xB6" "chstens" are split on purpose: a hex escape swallows every hex
    // digit after it, so an unsplit "c" would become part of the escape.
    const Case cases[] = {
        {"a summary line too long", [] { return summaryRefusal(0); },
         "The title can hold at most 99 characters, not 100.",
         "Der Titel kann h\xC3\xB6" "chstens 99 Zeichen aufnehmen, nicht 100."},
        {"the comments too long", [] { return summaryRefusal(7); },
         "The comments can hold at most 254 characters (a line break counts two), not 255.",
         "Die Kommentare k\xC3\xB6nnen h\xC3\xB6" "chstens 254 Zeichen aufnehmen (ein Zeilenumbruch z\xC3\xA4hlt doppelt), "
         "nicht 255."},
        {"a move of a trigger that is not set up",
         [] {
             // An open project with a fresh record, so the refusal concerns trigger 3 itself.
             ProjectDocument doc;
             doc.record = dltest::newRecord(8192);
             doc.projectOpen = true;
             return moveEvent(doc, kKindHardwareTrigger, 3, 4, false).message;
         },
         "Trigger 3 is not set up: there is nothing to reassign.",
         "Ausl\xC3\xB6ser 3 ist nicht eingerichtet: Es gibt nichts neu zuzuordnen."},
        {"the description counter", [] { return descriptionCountText("Lobby\n2"); }, "8 of 254", "8 von 254"},
        {"a start time that is not one", [] { return std::string(invalidStartTimeText()); },
         "You have entered text that does not appear to be a valid time!\nType the time as HH:MM, 00:00 to 23:59.",
         "Der eingegebene Text scheint keine g\xC3\xBCltige Uhrzeit zu sein!\n"
         "Geben Sie die Uhrzeit als HH:MM ein, 00:00 bis 23:59."},
        {"a kind inside a sentence", [] { return localText(kindNameInSentence(kKindRs485Trigger)); },
         "RS-485 trigger", "RS-485-Ausl\xC3\xB6ser"},
        {"a help page that is not there",
         [this] {
             test::RecordingMessages messages;
             Shell shell(&messages);
             openHelpPage(shell, dir / "nowhere/", kHelpStartPage);
             // Without a recorded box the result is an empty string, which fails the comparison
             // instead of reading past the end of the list.
             return messages.boxes.empty() ? std::string() : messages.boxes[0].text;
         },
         "This page was not found, so it cannot be shown:\r\n" + dir.path() + "nowhere/HTMLHelp/default.htm",
         "Diese Seite wurde nicht gefunden und kann daher nicht angezeigt werden:\r\n" + dir.path()
             + "nowhere/HTMLHelp/default.htm"},
        {"settings that cannot be saved (a folder that is not there, for root too)",
         [this] {
             test::RecordingMessages messages;
             Settings settings(dir / "gone/console.ini", dir.path());
             // Set before the write, so that its failure lands in the recorded boxes.
             settings.reportWriteFailuresTo(&messages);
             settings.writeSettings();
             // The part from the first ": " up to the first line break is cut out, since its
             // wording depends on the system: "console.ini: reason\r\nYour" becomes
             // "console.ini\r\nYour".
             const std::string text = messages.boxes.empty() ? std::string() : messages.boxes[0].text;
             // The system's reason stays as the system gives it.
             return text.substr(0, text.find(": ")) + text.substr(text.find("\r\n"));
         },
         "The program settings could not be saved in " + dir.path()
             + "gone/console.ini\r\nYour choices stay in force until the program ends, but will be forgotten then.",
         "Die Programmeinstellungen konnten nicht gespeichert werden in " + dir.path()
             + "gone/console.ini\r\nIhre Einstellungen bleiben in Kraft, bis das Programm endet, werden dann aber "
               "vergessen."},
        {"a file error at the top-level handler (its what() stays English for the history)",
         [] {
             test::RecordingMessages messages;
             const ProjectBusy busy("/p.psf");
             runCommand(messages, [&busy] { throw busy; });
             // This runs on every call of the lambda, so what() is also checked while German is
             // installed.
             EXPECT_STREQ(busy.what(), "/p.psf: the project is busy: another program is changing it; try again");
             return messages.boxes.empty() ? std::string() : messages.boxes[0].text;
         },
         "/p.psf: the project is busy: another program is changing it; try again",
         "/p.psf: das Projekt ist belegt: Ein anderes Programm \xC3\xA4ndert es gerade; bitte versuchen Sie es noch "
         "einmal"},
    };
    // Each case runs in English, German and English again. The last step also leaves the next case
    // its English start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text(), c.english);
        inGerman();
        EXPECT_EQ(c.text(), c.german);
        removeTranslations();
        EXPECT_EQ(c.text(), c.english) << "English again once the translation is taken away";
    }
}

TEST_F(ScreenTexts, TheTipsPanelAndTheWindowsDayNames)
{
    // Installed before the widgets are built, because their texts are read right after creation
    // and nothing here retranslates them.
    inGerman();
    QDialog dialog;
    EXPECT_EQ(tipsPanel(&dialog)->title(), "VORN - Tipps!");
    EXPECT_EQ(importantLabel(&dialog)->text(), "WICHTIG");
    std::string days;
    for (const DayName& d : kDayNames)
        days += localText(d.letters2) + " ";
    // The joined string checks the order as well as the words: the week starts on Monday, so index
    // 6 below is Sunday. The loop leaves the space at the end.
    EXPECT_EQ(days, "Mo Di Mi Do Fr Sa So ");
    EXPECT_EQ(localText(kDayNames[6].name), "Sonntag");
    // Read directly, without localText, and so unchanged although German is installed.
    EXPECT_EQ(std::string(kDayNames[6].letters3), "Sun") << "the terminal's forms stay English";
}

}  // namespace
}  // namespace vorn
