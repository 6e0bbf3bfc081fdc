/*
 * Tests the JSON form of a project from both sides. The first test writes four records as text,
 * reads each into a bare record and asks for the same record and the same text again. The second
 * takes the text of one small valid project, spoils it in one place at a time and checks the
 * message and that the target record stays as it was. Both build on newRecord, since a text
 * without a valid memory size is refused.
 */
#include "project/projectjson.h"
#include "project/projectops.h"

#include "project/project.h"
#include "support/samerecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace vorn {
namespace {

std::string toJson(const ProjectRecord& r)
{
    std::ostringstream out;
    writeProjectJson(r, out);
    return out.str();
}

// On the heap because a record takes 66426 bytes. The memory size has to be set because the import
// takes only 8192, 16384, 32768 or 65536.
std::unique_ptr<ProjectRecord> newRecord()
{
    auto r = std::make_unique<ProjectRecord>();
    initProject(*r);
    r->memorySizeKB.set(8192);
    return r;
}

// Bytes start, start + 1, ... of the given length: every byte value turns up
// in the texts, the five that Windows-1252 leaves undefined, NUL, CR and LF
// among them.
std::string byteRun(unsigned start, std::size_t length)
{
    std::string s;
    // The mask makes the run wrap: byteRun(200, 99) gives 200 to 255 and then 0 to 42.
    for (std::size_t i = 0; i < length; ++i)
        s += static_cast<char>((start + i) & 0xFF);
    return s;
}

// Every slot used, every field at an edge of its range.
std::unique_ptr<ProjectRecord> fullRecord()
{
    auto r = newRecord();
    r->copyAudioFiles = 1;
    r->memorySizeKB.set(65536);
    r->downloadStamp.set(65535);
    unsigned start = 0;
    // The starts 0, 100, ... 600 are 0, 100, 200, 44, 144, 244 and 88 after the wrap, so the seven
    // texts differ and a mix-up of two fields shows.
    for (auto* t : {&r->title, &r->subject, &r->author, &r->manager, &r->company, &r->category, &r->keywords}) {
        t->assign(byteRun(start, 99));  // the windows' limit, as every door's
        start += 100;
    }
    r->comments.assign(byteRun(7, 254));
    r->summaryDate.assign("31/12/9999");
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        AudioFileEntry& a = r->audio(k);
        // The number in front keeps the 62 paths apart, which the import demands: two entries may
        // not name one file. With the slash and the number a path has 252 or 253 bytes, below the
        // limit of 255.
        a.path.assign("/" + std::to_string(k) + byteRun(static_cast<unsigned>(k), 250));
        // Odd and even slots take the two ends of the range while the bit rate follows a cycle of
        // three, so the fields do not change together: slot 3 has 65535 and 0, slot 4 has 0 and
        // 320.
        a.sampleRate.set(k % 2 ? 65535 : 0);
        a.bitRate.set(k % 3 ? 320 : 0);
        a.stereo = k % 2;
        a.fileKind = k == 62 ? 0 : 1;
    }
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        // Every fifth event plays nothing; the others name the audio slot of their own number,
        // which the loop above has filled. An index of an empty slot would make the import refuse
        // the document.
        const auto index = static_cast<std::uint8_t>(n % 5 ? n : 0);
        if (n <= kHardwareInputs) {
            HardwareTriggerEntry& h = r->hardware(n);
            h = {1, static_cast<std::uint8_t>(n % 2), static_cast<std::uint8_t>(n % 3 ? 250 : 0),
                 static_cast<std::uint8_t>(n % 2 ? 0 : 1), index, 0, {}};
            h.description.assign(byteRun(static_cast<unsigned>(n * 3), 254));
        }
        TimerEntry& t = r->timer(n);
        // Slot 1 has all seven day bits, 0x7F, and the others their own number as a pattern. Slot
        // 23 reaches hour 23 and slot 59 minute 59; slot 62 is put at 59 as well, where 62 % 60
        // would give 2.
        t = {1, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n == 1 ? 0x7F : n % 0x80),
             static_cast<std::uint8_t>(n % 24), static_cast<std::uint8_t>(n == 62 ? 59 : n % 60), index, 0, {}};
        t.description.assign(byteRun(static_cast<unsigned>(n * 5), n * 4 > 254 ? 254 : n * 4));
        Rs485TriggerEntry& s = r->rs485(n);
        s = {1, static_cast<std::uint8_t>(250 - n), 0, index, 0, {}};
    }
    return r;
}

TEST(ProjectJson, ReadingBackGivesTheSameRecord)
{
    auto empty = newRecord();

    // Free audio slots in both states: released by a rebinding (stereo 1,
    // as in a new project) and emptied by a clear operation (stereo 0).
    auto cleared = newRecord();
    ProjectDocument doc;
    doc.record = *cleared;  // not open: the clear operations do not save
    for (std::size_t k : {2, 5, 6}) {
        doc.record.audio(k).path.assign("/music/" + std::to_string(k) + ".mp3");
        doc.record.audio(k).fileKind = 1;
        doc.record.timer(k).programmed = 1;
        doc.record.timer(k).audioIndex = static_cast<std::uint8_t>(k);
    }
    doc.record.rs485(9) = {1, 4, 0, 6, 0, {}};
    // Timer 2 is the only event that plays audio slot 2, so clearing it also empties that slot;
    // the ASSERT below relies on it.
    clearEvent(doc, kKindTimer, 2);
    clearEvent(doc, kKindTimer, 6);  // audio slot 6 stays: RS-485 trigger 9 plays it
    releaseAudioFile(doc.record, 5);
    // Timer 5 stays programmed but silent; if it still named the freed slot 5, the import would
    // refuse it.
    doc.record.timer(5).audioIndex = 0;
    ASSERT_EQ(doc.record.audio(2).stereo, 0);
    *cleared = doc.record;

    auto full = fullRecord();

    // Trailing bytes of counted texts carry no meaning; they need not survive.
    auto tails = fullRecord();
    std::memset(tails->title.chars + 20, 0xAA, 10);
    tails->title.len = 20;

    for (const ProjectRecord* original : {empty.get(), cleared.get(), full.get(), tails.get()}) {
        const std::string json = toJson(*original);
        // Not passed through initProject: what the comparison looks at has to come from the import
        // alone.
        auto back = std::make_unique<ProjectRecord>();
        const ProjectImport result = importProjectJson(json, *back);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(test::recordDifference(*original, *back), "");
        EXPECT_EQ(toJson(*back), json);
    }
}

TEST(ProjectJson, RefusalsNameTheKeyAndTheRangeAndChangeNothing)
{
    // The values are chosen for the searches below, where the first match counts: 0x41 shows up as
    // days 65, and only the timer plays slot 3, so a search for audio index 3 finds the timer.
    auto base = newRecord();
    base->title.assign("School bells");
    base->audio(2).path.assign("/music/bell.mp3");
    base->audio(2).fileKind = 1;
    base->audio(3).path.assign("/music/gong.mp3");
    base->audio(3).fileKind = 1;
    base->hardware(4) = {1, 1, 7, 0, 2, 0, {}};
    base->timer(12) = {1, 2, 0x41, 7, 30, 3, 0, {}};
    base->rs485(62) = {1, 250, 0, 2, 0, {}};
    const std::string json = toJson(*base);
    // The untouched text has to pass; only then does a refusal below come from the one edit.
    ASSERT_TRUE(importProjectJson(json, *newRecord()).ok);

    struct Case {
        std::string from, to;  // json with from replaced by to
        // Only the start of the message; the case that renames title lists two of the known keys
        // and leaves the rest open.
        std::string error;
    };
    // A message names an entry by its slot, or by its place in the array, counted from 1, when the
    // slot itself is at fault. The slot written as a long row of nines does not fit 64 bits, yet
    // has to be refused and quoted in full. In the case with slot 62 twice the added entry becomes
    // item 1, so the original is reported as item 2.
    const Case cases[] = {
        // Types.
        {"\"title\": \"School bells\"", "\"title\": 12", "title: must be a string of at most 99 Windows-1252 characters, not 12"},
        {"\"hour\": 7", "\"hour\": \"7\"", "timers[slot 12].hour: must be a whole number 0..23, not a string"},
        {"\"hour\": 7", "\"hour\": 7.0", "timers[slot 12].hour: must be a whole number 0..23, not 7.0"},
        {"\"copyAudioFiles\": false", "\"copyAudioFiles\": 0", "copyAudioFiles: must be true or false, not 0"},
        {"\"stereo\": true", "\"stereo\": null", "audioFiles[slot 2].stereo: must be true or false, not null"},
        {"\"clearedAudioSlots\": []", "\"clearedAudioSlots\": {}", "clearedAudioSlots: must be an array, not an object"},
        {"\"rs485Triggers\": [\n    {", "\"rs485Triggers\": [\n    7, {", "rs485Triggers[item 1]: must be an object, not 7"},
        // Ranges.
        {"\"hour\": 7", "\"hour\": 24", "timers[slot 12].hour: must be a whole number 0..23, not 24"},
        {"\"minute\": 30", "\"minute\": 60", "timers[slot 12].minute: must be a whole number 0..59, not 60"},
        {"\"days\": 65", "\"days\": 128", "timers[slot 12].days: must be a whole number 0..127, not 128"},
        {"\"priority\": 7", "\"priority\": 251", "hardwareTriggers[slot 4].priority: must be a whole number 0..250, not 251"},
        {"\"priority\": 7", "\"priority\": -1", "hardwareTriggers[slot 4].priority: must be a whole number 0..250, not -1"},
        {"\"polarity\": 1", "\"polarity\": 2", "hardwareTriggers[slot 4].polarity: must be a whole number 0..1, not 2"},
        {"\"slot\": 4", "\"slot\": 17", "hardwareTriggers[item 1].slot: must be a whole number 1..16, not 17"},
        {"\"slot\": 62", "\"slot\": 63", "rs485Triggers[item 1].slot: must be a whole number 1..62, not 63"},
        {"\"slot\": 12", "\"slot\": 99999999999999999999", "timers[item 1].slot: must be a whole number 1..62, not 99999999999999999999"},
        {"\"memorySizeKB\": 8192", "\"memorySizeKB\": 0", "memorySizeKB: must be 8192, 16384, 32768 or 65536, not 0"},
        {"\"downloadStamp\": 0", "\"downloadStamp\": 65536", "downloadStamp: must be a whole number 0..65535, not 65536"},
        {"\"sampleRate\": 0", "\"sampleRate\": 70000", "audioFiles[slot 2].sampleRate: must be a whole number 0..65535, not 70000"},
        {"\"fileKind\": 1", "\"fileKind\": 2", "audioFiles[slot 2].fileKind: must be a whole number 0..1, not 2"},
        // Audio indexes that name an empty entry.
        {"\"audioIndex\": 3", "\"audioIndex\": 5", "timers[slot 12].audioIndex: must be 0 or a slot of audioFiles (2, 3), not 5"},
        {"\"audioIndex\": 3", "\"audioIndex\": 63", "timers[slot 12].audioIndex: must be 0 or a slot of audioFiles (2, 3), not 63"},
        // Texts and paths.
        {"School bells", "\\u0416", "title: must be a string of at most 99 Windows-1252 characters, not one with a character outside Windows-1252"},
        // The limits of the windows, for every door: 99 for a summary line,
        // 254 for the comments and a description (the file holds one more).
        {"School bells", std::string(100, 'x'), "title: must be a string of at most 99 Windows-1252 characters, not one of 100"},
        {"\"comments\": \"\"", "\"comments\": \"" + std::string(255, 'x') + "\"", "comments: must be a string of at most 254 Windows-1252 characters, not one of 255"},
        {"\"description\": \"\"", "\"description\": \"" + std::string(255, 'x') + "\"", "hardwareTriggers[slot 4].description: must be a string of at most 254 Windows-1252 characters, not one of 255"},
        {"\"summaryDate\": \"\"", "\"summaryDate\": \"16/12/20260\"", "summaryDate: must be a string of at most 10 Windows-1252 characters, not one of 11"},
        {"/music/bell.mp3", "", "audioFiles[slot 2].path: must be a string of 1 to 255 Windows-1252 characters, not an empty one"},
        {"/music/gong.mp3", "/music/bell.mp3", "audioFiles[slot 3].path: must name a file no other entry names, not the path of audioFiles[slot 2]"},
        {"/music/bell.mp3", "/" + std::string(255, 'p'), "audioFiles[slot 2].path: must be a string of 1 to 255 Windows-1252 characters, not one of 256"},
        // Keys: unknown, missing, twice; slots twice.
        {"\"minute\": 30", "\"minute\": 30, \"second\": 0", "timers[slot 12].second: unknown key; the keys here are slot, priority, days, hour, minute, audioIndex, description"},
        {"\"title\"", "\"name\"", "name: unknown key; the keys of the document are title, subject"},
        {"\"days\": 65,", "", "timers[slot 12].days: missing; must be a whole number 0..127"},
        {"\"clearedAudioSlots\": [],", "", "clearedAudioSlots: missing; must be an array"},
        {"\"clearedAudioSlots\": []", "\"clearedAudioSlots\": [3]", "clearedAudioSlots[item 1]: must be a whole number 1..62 that names a free audio slot once, not 3 (a slot of audioFiles)"},
        {"\"clearedAudioSlots\": []", "\"clearedAudioSlots\": [4, 4]", "clearedAudioSlots[item 2]: must be a whole number 1..62 that names a free audio slot once, not 4 again"},
        {"\"slot\": 62", "\"slot\": 62, \"slot\": 61", "not a JSON document: line 56, column 19: the key \"slot\" appears twice in one object"},
        {"\"rs485Triggers\": [\n    {", "\"rs485Triggers\": [\n    {\"slot\": 62, \"priority\": 1, \"audioIndex\": 0, \"description\": \"\"}, {", "rs485Triggers[item 2].slot: slot 62 appears twice in rs485Triggers; each slot once"},
        // Not the document that show --json writes.
        {"{\n  \"title\"", "[{\n  \"title\"", "not a JSON document: line 63, column 1: the document ends inside an array"},
    };
    for (const Case& c : cases) {
        std::string doc = json;
        const auto at = doc.find(c.from);
        // replace() throws for a position past the end, so a search text that is not found has to
        // stop the test here, with the text shown.
        ASSERT_NE(at, std::string::npos) << c.from;
        doc.replace(at, c.from.size(), c.to);
        auto record = newRecord();
        record->title.assign("kept");
        const ProjectImport result = importProjectJson(doc, *record);
        EXPECT_FALSE(result.ok) << c.to;
        EXPECT_EQ(result.error.substr(0, c.error.size()), c.error) << doc;
        EXPECT_EQ(record->title.str(), "kept") << c.to;
    }

    // A document cut short anywhere is refused.
    for (std::size_t length = 0; length < json.size(); length += 7) {
        const ProjectImport result = importProjectJson(json.substr(0, length), *newRecord());
        EXPECT_FALSE(result.ok) << length;
        // With 0 as the position rfind can match only at the front, so this is a starts-with test.
        // Length 0, the empty document, is included.
        EXPECT_EQ(result.error.rfind("not a JSON document: ", 0), 0u) << result.error;
    }
    // Valid JSON, so it gets past the parser and is refused for its outermost type alone.
    EXPECT_EQ(importProjectJson("[]", *newRecord()).error,
              "the document must be an object (as vornctl show --json writes it), not an array");
}

}  // namespace
}  // namespace vorn
