// A save that fails while the user types is reported once, and the text
// stays in the record for the next save.
#include "project/editsaver.h"

#include "download/downloadfixture.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vorn;
using namespace vorn::dltest;

TEST(EditSaver, ReportsAFailureOnceUntilASaveGoesThrough)
{
    TempFolder dir;
    ProjectDocument doc;
    doc.record = newRecord();
    doc.projectOpen = true;
    doc.projectPath = dir / "p.psf";
    createProjectFile(doc.projectPath, doc.record);
    // A path under a regular file cannot be written, also by root.
    makeFile(dir / "plain", 1);
    const std::string good = doc.projectPath;
    doc.projectPath = dir / "plain/p.psf";

    test::RecordingMessages messages;
    EditSaver saver(messages);
    for (const char* typed : {"a", "ab", "abc"}) {
        doc.record.hardware(1).description.assign(typed);
        EXPECT_FALSE(saver.save(doc));
    }
    EXPECT_EQ(messages.beeps, 1);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_NE(messages.boxes[0].text.find("plain/p.psf"), std::string::npos) << messages.boxes[0].text;
    EXPECT_TRUE(saver.failing());

    // The file is back: the next keystroke writes everything typed so far.
    doc.projectPath = good;
    doc.record.hardware(1).description.assign("abcd");
    EXPECT_TRUE(saver.save(doc));
    EXPECT_FALSE(saver.failing());
    const auto bytes = readBytes(good);
    ASSERT_EQ(bytes.size(), sizeof doc.record);
    EXPECT_EQ(std::memcmp(bytes.data(), &doc.record, bytes.size()), 0);

    // A later failure is reported again, once.
    doc.projectPath = dir / "plain/p.psf";
    EXPECT_FALSE(saver.show(clearEvent(doc, kKindHardwareTrigger, 1)));
    EXPECT_FALSE(saver.save(doc));
    EXPECT_EQ(messages.boxes.size(), 2u);
}

TEST(EditSaver, ShowsEveryRefusal)
{
    test::RecordingMessages messages;
    EditSaver saver(messages);
    OpOutcome refused;
    refused.status = OpStatus::Refused;
    refused.message = kPriorityRangeText;
    EXPECT_FALSE(saver.show(refused));
    EXPECT_FALSE(saver.show(refused));
    EXPECT_EQ(messages.beeps, 2);
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[1].text, kPriorityRangeText);
    EXPECT_FALSE(saver.failing());
}
