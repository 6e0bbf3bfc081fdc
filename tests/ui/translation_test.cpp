// The windows' language: which translation is put in force for the languages
// wanted, Qt's own beside the program's, the German file complete for every
// marked text, and the language choice of the program options.
#include "ui/translation.h"

#include "app/programoptionsform.h"
#include "download/downloadfixture.h"
#include "link/link.h"
#include "project/programlanguage.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"
#include "ui/helpwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>

namespace vorn {
namespace {

const QString kBuiltTranslations = QStringLiteral(VORN_BINARY_DIR "/translations");

// Puts English back after each test, whatever it installed.
class Translations : public ::testing::Test {
protected:
    ~Translations() override { removeTranslations(); }
};

TEST_F(Translations, FirstWantedLanguageWithATranslationElseEnglish)
{
    struct Case {
        QStringList wanted;
        const char* inForce;
    };
    const Case cases[] = {
        {{"de-DE"}, "de"},
        {{"de"}, "de"},
        {{"fr-FR", "de-AT", "en-US"}, "de"},  // LANGUAGE=fr:de: the first with a translation
        {{"en-US", "de-DE"}, "en"},           // English wanted before German
        {{"en"}, "en"},
        {{"fr-FR", "it"}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted.join(',').toStdString());
        EXPECT_EQ(installTranslations(*qApp, kBuiltTranslations, c.wanted).toStdString(), c.inForce);
        EXPECT_EQ(programLanguage().toStdString(), c.inForce);
        const bool german = std::string(c.inForce) == "de";
        // The program's own texts, a core text, and Qt's standard buttons follow.
        EXPECT_EQ(HelpWindow().windowTitle(), german ? "VORN-Console-Hilfe" : "VORN-Console Help");
        EXPECT_EQ(coreText(kLanguageCaption), german ? "Sprache" : "Language");
        // The same text as core puts it together for the screen.
        EXPECT_EQ(localText(kLanguageCaption), german ? "Sprache" : "Language");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), german ? "Abbrechen" : "Cancel");
    }
    removeTranslations();
    EXPECT_EQ(coreText(kLanguageCaption), "Language");
    EXPECT_EQ(localText(kLanguageCaption), "Language");
}

TEST_F(Translations, TheStoredChoiceOverridesTheDesktop)
{
    EXPECT_EQ(wantedLanguages("de"), QStringList{"de"});
    EXPECT_EQ(wantedLanguages("en"), QStringList{"en"});
    EXPECT_EQ(wantedLanguages(""), QLocale::system().uiLanguages());
}

TEST_F(Translations, HelpWindowSaysItsPagesAreEnglishOnlyInAnotherLanguage)
{
    for (const char* language : {"en", "de"}) {
        installTranslations(*qApp, kBuiltTranslations, {language});
        HelpWindow help;
        help.show();
        auto* note = help.findChild<QLabel*>("helpinenglish");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisible(), std::string(language) != "en") << language;
        if (note->isVisible()) {
            EXPECT_EQ(note->text(), "Die Hilfeseiten gibt es nur auf Englisch.");
        }
    }
}

// lupdate over the sources, as the build runs it, into a copy of the German
// file: a text marked since the file was last brought up to date comes out
// unfinished, as does one left untranslated.
TEST(GermanTranslation, HasATranslationForEveryMarkedText)
{
    dltest::TempFolder dir;
    const QString copy = QString::fromStdString(dir / "vorn-console_de.ts");
    ASSERT_TRUE(QFile::copy(VORN_SOURCE_DIR "/translations/vorn-console_de.ts", copy));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args = QString(VORN_LUPDATE_OPTIONS).split(' ', Qt::SkipEmptyParts);
    args << "-I" << VORN_SOURCE_DIR "/src" << "@" VORN_BINARY_DIR "/translations/sources.lst" << "-ts" << copy;
    lupdate.start(VORN_LUPDATE_PATH, args);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    const QString output = QString::fromUtf8(lupdate.readAll());
    ASSERT_EQ(lupdate.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains("source text(s)")) << output.toStdString();

    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context, source;
    QStringList unfinished;
    int translations = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value("type").toString();
            if (type == "vanished" || type == "obsolete")
                continue;
            ++translations;
            if (type == "unfinished" || xml.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty())
                unfinished << context + ": " + source;
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(translations, 0);
    EXPECT_TRUE(unfinished.isEmpty()) << "Not translated into German:\n  " << unfinished.join("\n  ").toStdString();
}

TEST_F(Translations, OptionsChoiceIsStoredAndShownAgain)
{
    dltest::TempFolder dir;
    Settings settings(dir / "console.ini", dir.path());
    settings.writeDefaultSettings();
    test::FakeClock clock;
    test::CountingPump pump;
    test::RecordingMessages messages;
    sim::SimulatedUnit unit{sim::SimConfig{}, clock};
    Link link{unit, clock, pump};
    Tprogramoptionsform options(settings, link, messages);
    options.show();
    auto* choice = options.findChild<QComboBox*>("language");
    ASSERT_NE(choice, nullptr);
    // The desktop's language first, then each shipped language by its own name.
    ASSERT_EQ(choice->count(), 1 + static_cast<int>(std::size(kShippedLanguages)));
    EXPECT_EQ(choice->currentIndex(), 0);
    EXPECT_EQ(choice->itemText(2), "Deutsch");
    for (const char* code : {"de", "en", ""}) {
        SCOPED_TRACE(code);
        const int item = choice->findData(QString(code));
        ASSERT_GE(item, 0);
        options.languageChosen(item);
        EXPECT_EQ(languageInSettingsFile(settings.path()), code);
        options.hide();
        choice->setCurrentIndex(1);
        options.show();  // shows the stored choice again
        EXPECT_EQ(choice->currentIndex(), item);
    }
}

}  // namespace
}  // namespace vorn
