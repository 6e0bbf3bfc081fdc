// The language choice in the settings file: two bytes of the record that
// older files leave zero, read back by a new program and by the quick look
// the program takes before its windows are made.
#include "project/programlanguage.h"
#include "project/settings.h"
#include "project/tempfolder.h"  // tests/project/

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace vorn;
using vorn::test::readBytes;
using vorn::test::TempFolder;
using vorn::test::writeBytes;

TEST(ProgramLanguage, ChoiceRoundTripsThroughTheSettingsFile)
{
    struct Case {
        const char* chosen;
        const char* stored;  // what a new program reads back
    };
    const Case cases[] = {{"de", "de"}, {"en", "en"}, {"", ""}, {"fr", ""}, {"deu", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        TempFolder dir;
        Settings s(dir.file("console.ini"), "/home/user");
        s.writeDefaultSettings();
        storeLanguage(s.record, "de");
        storeLanguage(s.record, c.chosen);  // replaces the earlier choice
        ASSERT_TRUE(s.writeSettings());

        const auto b = readBytes(s.path());
        ASSERT_EQ(b.size(), kSettingsFileSize);
        EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 8), std::string(c.stored).append(2 - std::strlen(c.stored), '\0'));
        Settings again(s.path(), "/home/user");
        ASSERT_EQ(again.readSettings(), Settings::ReadResult::Ok);
        EXPECT_EQ(storedLanguage(again.record), c.stored);
        EXPECT_EQ(languageInSettingsFile(s.path()), c.stored);
    }
}

TEST(ProgramLanguage, OldAndForeignBytesFollowTheDesktop)
{
    TempFolder dir;
    const std::string path = dir.file("console.ini");
    EXPECT_EQ(languageInSettingsFile(path), "");  // no file yet
    Settings s(path, "/home/user");
    s.writeDefaultSettings();  // as an older program leaves it: zeros
    EXPECT_EQ(languageInSettingsFile(path), "");
    EXPECT_EQ(storedLanguage(s.record), "");

    auto b = readBytes(path);
    for (const char* bytes : {"zz", "d\0", "\xff\xfe"}) {
        b[6] = static_cast<unsigned char>(bytes[0]);
        b[7] = static_cast<unsigned char>(bytes[1]);
        writeBytes(path, b.data(), b.size());
        EXPECT_EQ(languageInSettingsFile(path), "") << bytes;
    }
    b.push_back(0);  // no settings file of this program: nothing is read, nothing changed
    b[6] = 'd';
    b[7] = 'e';
    writeBytes(path, b.data(), b.size());
    EXPECT_EQ(languageInSettingsFile(path), "");
    EXPECT_EQ(readBytes(path), b);
}
