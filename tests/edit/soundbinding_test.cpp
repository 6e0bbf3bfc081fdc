/*
 * Binds sounds to events through bindAudioFile, on real files in a temporary folder, and checks
 * the record, the project file and the message boxes afterwards. The fixture holds the document, a
 * recorder of messages with prepared answers and a copier that notes its calls, and hands them to
 * each binding. A test calls open() first: it makes the folders and the project and decides
 * whether picked files are copied into it. A refused binding must leave record and file untouched,
 * while a failed save leaves the binding in the record. Further tests cover the clicked file's
 * figures, the sound page's start and the remembered audio folder.
 */
#include "edit/soundbinding.h"

#include "audio/audiosummary.h"
#include "support/recordingmessages.h"
#include "wizard/wizardfixture.h"
#include "edit/wizardrules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {
namespace {

using test::RecordingMessages;
using wiztest::readBytes;
using wiztest::TempFolder;
using wiztest::writeMp3;
namespace fs = std::filesystem;

// Copies at once and remembers what it was asked to copy; can be told to fail.
class CountingCopier : public AudioCopier {
public:
    CopyResult copy(const std::string& source, const std::string& target) override
    {
        // Noted before the outcome is decided, so a copy told to fail is counted as well.
        copies.push_back(source + " -> " + target);
        if (failWith.empty())
            return copyFileSafely(source, target);
        // The path and the reason come back to the user: the failed-copy test expects them in the
        // box as the file, a colon and this text.
        return CopyResult{false, false, source, failWith};
    }
    std::vector<std::string> copies;
    // While this is empty, copies are really made.
    std::string failWith;
};

class SoundBinding : public ::testing::Test {
protected:
    // Must come before any binding, since it creates the project that the bindings save to. There
    // are two source folders so that two files can share one name.
    void open(bool copyFiles)
    {
        fs::create_directory(dir / "project");
        fs::create_directory(dir / "music");
        fs::create_directory(dir / "other");
        wiztest::openNewProject(doc, dir / "project/", copyFiles);
    }
    // Marks the event as set up, as the wizard's earlier steps would. Several tests bind without
    // it, so a binding does not depend on the flag.
    void program(EventKind kind, std::size_t n)
    {
        programmedFlag(doc.record, kind, n) = 1;
        priorityOf(doc.record, kind, n) = 1;
    }
    // Leaves the request's replace answer and playability at their defaults, so the binding asks
    // through the messages and looks into the file itself. Tests that need either one decided
    // beforehand fill a BindRequest of their own.
    BindResult bind(EventKind kind, std::size_t n, const std::string& file, AudioFigures figures = {44100, 128, true})
    {
        BindRequest request;
        request.kind = kind;
        request.event = n;
        request.file = file;
        request.figures = figures;
        return bindAudioFile(doc, request, messages, copier);
    }
    // The path as the file system knows it. The record stores it in a code page, so its raw text
    // differs as soon as a letter is not ASCII.
    std::string path(std::size_t k) const { return entryPath(doc.record.audio(k)); }
    std::vector<std::uint8_t> projectFile() const { return readBytes(doc.projectPath); }

    TempFolder dir;
    ProjectDocument doc;
    RecordingMessages messages;
    CountingCopier copier;
};

// Entries are shared by path and released when the last event leaves them. Two events take file a
// in entry 1; the trigger moves to b in entry 2, then the timer to c and at last to b as well.
TEST_F(SoundBinding, ASharedFileKeepsItsEntryUntilItsLastEventLetsGo)
{
    open(false);
    const std::string a = writeMp3(dir / "music/a.mp3");
    const std::string b = writeMp3(dir / "music/b.mp3");
    const std::string c = writeMp3(dir / "music/c.mp3");
    program(kKindHardwareTrigger, 1);
    program(kKindTimer, 2);

    ASSERT_EQ(bind(kKindHardwareTrigger, 1, a).outcome, BindOutcome::Bound);
    ASSERT_EQ(bind(kKindTimer, 2, a).outcome, BindOutcome::Bound);
    EXPECT_EQ(doc.record.hardware(1).audioIndex, 1);
    EXPECT_EQ(doc.record.timer(2).audioIndex, 1);
    EXPECT_EQ(path(1), a);
    EXPECT_EQ(doc.record.audio(1).sampleRate.get(), 44100);
    EXPECT_EQ(doc.record.audio(1).bitRate.get(), 128);
    EXPECT_EQ(doc.record.audio(1).stereo, 1);
    EXPECT_EQ(doc.record.audio(1).fileKind, 1);

    // The timer still holds entry 1, so b has to take the next free one.
    ASSERT_EQ(bind(kKindHardwareTrigger, 1, b).outcome, BindOutcome::Bound);
    EXPECT_EQ(path(1), a);  // still played by the timer
    EXPECT_EQ(doc.record.hardware(1).audioIndex, 2);
    EXPECT_EQ(path(2), b);

    ASSERT_EQ(bind(kKindTimer, 2, c).outcome, BindOutcome::Bound);
    // a's entry was freed first and is the first free one for c.
    EXPECT_EQ(doc.record.timer(2).audioIndex, 1);
    EXPECT_EQ(path(1), c);
    // Entry 2 is found by its path and shared again, while entry 1, with c, loses its only user
    // and is freed.
    ASSERT_EQ(bind(kKindTimer, 2, b, {22050, 128, false}).outcome, BindOutcome::Bound);
    EXPECT_EQ(doc.record.timer(2).audioIndex, 2);
    EXPECT_TRUE(doc.record.audio(1).path.empty());
    // A freed entry is not all zeros: stereo reads 1 although path and kind are empty.
    EXPECT_EQ(doc.record.audio(1).stereo, 1);
    EXPECT_EQ(doc.record.audio(1).fileKind, 0);
    // The entry takes the figures of the latest binding.
    EXPECT_EQ(doc.record.audio(2).sampleRate.get(), 22050);
    EXPECT_EQ(doc.record.audio(2).stereo, 0);

    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(copier.copies.empty());
    // The bindings save by themselves: the file is compared without any save called here.
    ProjectRecord onDisk{};
    ASSERT_EQ(loadProjectFile(doc.projectPath, onDisk), LoadResult::Ok);
    EXPECT_EQ(std::memcmp(&onDisk, &doc.record, sizeof onDisk), 0);
}

// In copy mode the entry holds the path of the copy, so two sources with the same name compete for
// one target. The user's answer decides only which bytes lie there; the event is bound either way.
TEST_F(SoundBinding, CopyModeCopiesIntoTheProjectFolderAndAsksBeforeReplacing)
{
    open(true);
    const std::string first = writeMp3(dir / "music/song.mp3", 12, 1);
    // Same name as the first, with a different last argument, so that the byte comparisons below
    // can tell which of the two lies in the project folder.
    const std::string second = writeMp3(dir / "other/song.mp3", 12, 2);
    const std::string target = dir / "project/song.mp3";

    BindResult r = bind(kKindHardwareTrigger, 1, first);
    ASSERT_EQ(r.outcome, BindOutcome::Bound);
    EXPECT_TRUE(r.copied);
    EXPECT_FALSE(r.asked);
    EXPECT_EQ(r.boundPath, target);
    EXPECT_EQ(path(1), target);
    EXPECT_EQ(readBytes(target), readBytes(first));

    // The same name from another folder: one target, one entry, a question.
    messages.answers = {false};
    r = bind(kKindHardwareTrigger, 2, second);
    ASSERT_EQ(r.outcome, BindOutcome::Bound);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(messages.boxes[0].question);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.boxes[0].text,
              target + " already exists.\r\n This project's option was set to copy all audio files to the project  "
                       "directory from the source directory. The audio file shown above already exist in the "
                       "project directory. Do you want to replace it?");
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_FALSE(r.copied);
    EXPECT_EQ(readBytes(target), readBytes(first));  // No: the file there is used as it is
    // The target path is already in entry 1, so the second trigger shares it instead of taking a
    // new one.
    EXPECT_EQ(doc.record.hardware(2).audioIndex, 1);

    messages.answers = {true};
    r = bind(kKindHardwareTrigger, 3, second);
    ASSERT_EQ(r.outcome, BindOutcome::Bound);
    EXPECT_TRUE(r.copied);
    EXPECT_EQ(readBytes(target), readBytes(second));
    EXPECT_EQ(doc.record.hardware(3).audioIndex, 1);
    // One copy for the first file and one for the Yes; the No made none.
    EXPECT_EQ(copier.copies.size(), 2u);

    // The caller can answer the question itself (no box then).
    BindRequest request;
    request.kind = kKindTimer;
    request.event = 4;
    request.file = first;
    // With the answer already in the request, the recorded messages are not used: the boxes stay
    // at the two questions from above.
    request.replace = ReplaceAnswer::Yes;
    r = bindAudioFile(doc, request, messages, copier);
    EXPECT_TRUE(r.copied);
    EXPECT_FALSE(r.asked);
    EXPECT_EQ(readBytes(target), readBytes(first));
    // Still the two questions answered above, none for this binding.
    EXPECT_EQ(messages.boxes.size(), 2u);
}

// Whether source and target are the same file has to be decided by the file itself, not by the
// spelling of its path. Copying a file onto itself would empty it before it is read.
TEST_F(SoundBinding, AFileAlreadyInTheProjectFolderIsNeitherCopiedNorAskedAbout)
{
    open(true);
    const std::string inside = writeMp3(dir / "project/here.mp3");
    const auto bytes = readBytes(inside);
    // The same file through a symbolic link and through "..": never truncated.
    ASSERT_EQ(::symlink(inside.c_str(), (dir / "music/here.mp3").c_str()), 0);
    // All three spellings must end in the same entry with the plain path in the project folder, so
    // entry 1 is checked each time.
    for (const std::string& pick : {inside, dir / "music/here.mp3", dir / "music/../project/here.mp3"}) {
        const BindResult r = bind(kKindRs485Trigger, 7, pick);
        ASSERT_EQ(r.outcome, BindOutcome::Bound) << pick;
        EXPECT_FALSE(r.copied) << pick;
        EXPECT_EQ(path(1), inside) << pick;
    }
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(copier.copies.empty());
    EXPECT_EQ(readBytes(inside), bytes);
}

// The order matters: the table is checked before the copy, so a binding that finds no entry leaves
// no stray file in the project folder.
TEST_F(SoundBinding, AFullTableKeepsThePreviousFileAndCopiesNothing)
{
    open(true);
    // Each entry gets exactly one timer as its user. The paths need not exist, as only the entries
    // are to be occupied.
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        ASSERT_TRUE(doc.record.audio(k).path.assign(dir / ("project/f" + std::to_string(k) + ".mp3")));
        doc.record.audio(k).fileKind = 1;
        doc.record.timer(k).audioIndex = static_cast<std::uint8_t>(k);
    }
    doc.record.hardware(1).audioIndex = 5;  // shares timer 5's file
    // Saved first, so that the file on disk matches the record and an unwanted change to either
    // shows below.
    saveProject(doc);
    const ProjectRecord before = doc.record;
    const auto fileBefore = projectFile();
    const std::string extra = writeMp3(dir / "music/extra.mp3");

    const BindResult r = bind(kKindHardwareTrigger, 1, extra);
    EXPECT_EQ(r.outcome, BindOutcome::TableFull);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text,
              "There are already 62 Audio files assigned to triggers!\r\n"
              "The VORN Hardware can only accomodate 62 downloaded files");
    EXPECT_EQ(messages.beeps, 1);
    // Leaving entry 5 would not free it, as timer 5 still plays it, so the trigger must keep it
    // rather than lose its sound.
    EXPECT_EQ(std::memcmp(&before, &doc.record, sizeof before), 0);
    EXPECT_EQ(projectFile(), fileBefore);
    EXPECT_TRUE(copier.copies.empty());
    EXPECT_FALSE(fs::exists(dir / "project/extra.mp3"));

    // An event alone on its file frees that entry for the new one.
    const BindResult own = bind(kKindTimer, 9, extra);
    ASSERT_EQ(own.outcome, BindOutcome::Bound);
    EXPECT_EQ(own.entry, 9u);
    EXPECT_EQ(path(9), dir / "project/extra.mp3");
}

// A path that does not fit or has letters outside the code page is refused, never shortened or
// altered, since the entry would then name another file or none.
TEST_F(SoundBinding, PathsTheProjectCannotHoldWholeAreRefused)
{
    open(false);
    const std::string good = writeMp3(dir / "music/good.mp3");
    // The event starts with a valid file, so the refusals can be seen to leave it in place.
    ASSERT_EQ(bind(kKindHardwareTrigger, 2, good).outcome, BindOutcome::Bound);
    const ProjectRecord before = doc.record;

    std::string longFolder = dir / "music/";
    // The folder part alone reaches 250 characters, and the file name comes on top.
    while (longFolder.size() < 250)
        longFolder += "deep_folder_name/";
    fs::create_directories(longFolder);
    const std::string tooLong = writeMp3(longFolder + "song.mp3");
    // Two letters that the code page does not have; the file itself exists, so only the storing
    // can fail.
    const std::string foreign = writeMp3(dir / "music/\xE6\x97\xA5\xE6\x9C\xAC.mp3");
    const std::string fits = dir / "music/caf\xC3\xA9.mp3";  // é is in the code page
    writeMp3(fits);

    const struct {
        std::string file;
        const char* text;
    } refused[] = {{tooLong, kAudioPathTooLongText}, {foreign, kAudioPathNotStorableText}};
    for (const auto& c : refused) {
        // Emptied each turn, so that exactly one box belongs to each refusal.
        messages.boxes.clear();
        const BindResult r = bind(kKindHardwareTrigger, 2, c.file);
        EXPECT_EQ(r.outcome, BindOutcome::PathRefused);
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, c.file + "\r\n" + c.text);
        EXPECT_EQ(std::memcmp(&before, &doc.record, sizeof before), 0);
    }
    // The trigger was the only user of entry 1, which is freed and taken again. The two UTF-8
    // bytes C3 A9 are stored as the single byte E9, and path() turns them back.
    ASSERT_EQ(bind(kKindHardwareTrigger, 2, fits).outcome, BindOutcome::Bound);
    EXPECT_EQ(doc.record.audio(1).path.str(), (dir / "music/caf") + "\xE9.mp3");
    EXPECT_EQ(path(1), fits);

    // In copy mode the project folder decides: a long source name is fine
    // as long as the copy's path fits.
    doc.record.copyAudioFiles = 1;
    // The same source was refused a moment ago. Now only project/song.mp3 goes into the entry, and
    // that is short enough.
    EXPECT_EQ(bind(kKindHardwareTrigger, 3, tooLong).outcome, BindOutcome::Bound);
    EXPECT_EQ(path(doc.record.hardware(3).audioIndex), dir / "project/song.mp3");
}

// A copy can fail after the new file has been accepted, and the event must then still play the old
// one. If a's entry had been given up before the copy, the record compared below would differ.
TEST_F(SoundBinding, AFailedCopyKeepsThePreviousFile)
{
    open(true);
    const std::string a = writeMp3(dir / "music/a.mp3");
    const std::string b = writeMp3(dir / "music/b.mp3");
    ASSERT_EQ(bind(kKindHardwareTrigger, 1, a).outcome, BindOutcome::Bound);
    const ProjectRecord before = doc.record;
    const auto fileBefore = projectFile();

    copier.failWith = "Input/output error";
    BindResult r = bind(kKindHardwareTrigger, 1, b);
    EXPECT_EQ(r.outcome, BindOutcome::CopyFailed);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, std::string(kCopyFailedText) + "\r\n" + b + ": Input/output error");
    EXPECT_EQ(std::memcmp(&before, &doc.record, sizeof before), 0);
    EXPECT_EQ(projectFile(), fileBefore);

    // A folder where the copy should go is refused before anything is asked.
    copier.failWith.clear();
    // The copy of b.mp3 would have to go to this very name.
    fs::create_directory(dir / "project/b.mp3");
    messages.boxes.clear();
    r = bind(kKindHardwareTrigger, 1, b);
    EXPECT_EQ(r.outcome, BindOutcome::CopyFailed);
    ASSERT_EQ(messages.boxes.size(), 1u);
    // A question would be pointless here, since neither answer could lead to a usable file.
    EXPECT_FALSE(messages.boxes[0].question);
    // The box names the target in the project folder, where the obstacle is, not the source.
    EXPECT_NE(messages.boxes[0].text.find(dir / "project/b.mp3"), std::string::npos);
    EXPECT_EQ(std::memcmp(&before, &doc.record, sizeof before), 0);
}

// In a project that copies its files, anything but a regular file at the
// name the copy would take (a folder, a FIFO) is refused, whether the user
// would keep it or replace it, and left as it is.
TEST_F(SoundBinding, WhatIsNoFileAtTheCopysNameIsRefusedAndLeftAlone)
{
    open(true);
    program(kKindHardwareTrigger, 1);
    const std::string song = writeMp3(dir / "music/song.mp3");
    const std::string folder = writeMp3(dir / "music/folder.mp3");
    // Opening a FIFO blocks until the other end is opened, so a copy that tried to write or read
    // it would hang instead of failing.
    ASSERT_EQ(::mkfifo((dir / "project/song.mp3").c_str(), 0644), 0);
    fs::create_directory(dir / "project/folder.mp3");
    const auto before = projectFile();
    // The answer is given in the request, so both replies are tried without a question box.
    for (ReplaceAnswer answer : {ReplaceAnswer::No, ReplaceAnswer::Yes}) {
        for (const std::string& file : {song, folder}) {
            SCOPED_TRACE(file);
            BindRequest request;
            request.kind = kKindHardwareTrigger;
            request.event = 1;
            request.file = file;
            request.replace = answer;
            const BindResult r = bindAudioFile(doc, request, messages, copier);
            EXPECT_EQ(r.outcome, BindOutcome::CopyFailed);
            EXPECT_NE(r.message.find(kNotRegularFileReason), std::string::npos) << r.message;
        }
    }
    EXPECT_TRUE(fs::is_fifo(dir / "project/song.mp3"));
    EXPECT_TRUE(fs::is_directory(dir / "project/folder.mp3"));
    EXPECT_TRUE(copier.copies.empty());
    // The event had no sound before and still has none; index 0 means no file.
    EXPECT_EQ(doc.record.hardware(1).audioIndex, 0);
    EXPECT_EQ(projectFile(), before);
}

// The analysis of a clicked file is passed on to the binding, which then
// does not read the file again: it decides by what the click found.
TEST_F(SoundBinding, TheClickAnalysisDecidesTheBinding)
{
    open(false);
    program(kKindHardwareTrigger, 1);
    TAudioInfo info;
    const std::string mp3 = writeMp3(dir / "music/a.mp3");
    const std::string noise = wiztest::writeNoise(dir / "music/noise.mp3");
    const SoundClick mp3Click = soundFileClicked(info, mp3);
    const SoundClick noiseClick = soundFileClicked(info, noise);
    SoundClick unreadable;
    // isMp3 goes by the name alone, so a file can count as MP3 and still fail to be read.
    // playabilityOf has to keep that apart from a file that was read and is not MPEG.
    unreadable.isMp3 = unreadable.readFailed = true;
    EXPECT_EQ(playabilityOf(mp3Click), Playability::Mpeg);
    EXPECT_EQ(playabilityOf(noiseClick), Playability::NotMpeg);
    EXPECT_EQ(playabilityOf(unreadable), Playability::Unreadable);

    // Both files swap contents after the click: the click's findings stand.
    fs::rename(mp3, dir / "music/swap");
    fs::rename(noise, mp3);
    fs::rename(dir / "music/swap", noise);
    // Holds references, which is fine because the paths and clicks outlive the loop.
    struct Case {
        const std::string& file;
        const SoundClick& click;
        BindOutcome outcome;
    } const cases[] = {
        {mp3, mp3Click, BindOutcome::Bound},
        {noise, noiseClick, BindOutcome::NotMpeg},
    };
    for (const Case& c : cases) {
        BindRequest request;
        request.kind = kKindHardwareTrigger;
        request.event = 1;
        request.file = c.file;
        request.figures = c.click.figures;
        request.playable = playabilityOf(c.click);
        EXPECT_EQ(bindAudioFile(doc, request, messages, copier).outcome, c.outcome) << c.file;
    }
    // The noise was refused after the first case had been bound, so the trigger still has the
    // first file.
    EXPECT_EQ(path(1), mp3);
}

// A file that is not MPEG audio shows no figures and is refused: the unit
// could not play it. The event keeps its file; nothing is saved.
TEST_F(SoundBinding, AFileThatIsNotMpegAudioIsRefused)
{
    open(false);
    TAudioInfo info;
    const std::string noise = wiztest::writeNoise(dir / "music/noise.mp3");
    const SoundClick click = soundFileClicked(info, noise);
    ASSERT_TRUE(click.isMp3);
    EXPECT_FALSE(click.readFailed);
    EXPECT_EQ(click.boxes.sampleRate, "0");
    EXPECT_EQ(click.boxes.bitRate, "0");
    EXPECT_EQ(click.boxes.duration, "0");
    EXPECT_EQ(click.boxes.channel, "");
    EXPECT_EQ(click.boxes.fileSize, "5 Kbyte");

    program(kKindHardwareTrigger, 1);
    const std::string a = writeMp3(dir / "music/a.mp3");
    ASSERT_EQ(bind(kKindHardwareTrigger, 1, a).outcome, BindOutcome::Bound);
    const auto saved = projectFile();
    messages.boxes.clear();
    // The helper passes no playability, so here the binding itself finds out what the file
    // contains.
    const BindResult r = bind(kKindHardwareTrigger, 1, noise, click.figures);
    EXPECT_EQ(r.outcome, BindOutcome::NotMpeg);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text, noise + " is not MPEG audio (MP3): the VORN Hardware cannot play it. Please "
                                              "choose an MP3 file, or convert this one to MP3 first.");
    EXPECT_EQ(doc.record.hardware(1).audioIndex, 1);
    EXPECT_EQ(path(1), a);
    // The refused file must not have taken an entry of its own either.
    EXPECT_TRUE(doc.record.audio(2).path.empty());
    EXPECT_EQ(projectFile(), saved);
}

TEST(SoundClick, ShowsTheSummaryOfMp3FilesInAnyLetterCase)
{
    TempFolder dir;
    TAudioInfo info;
    const std::string upper = writeMp3(dir / "LOUD.MP3", 100);
    const SoundClick c = soundFileClicked(info, upper);
    EXPECT_TRUE(c.isMp3);
    EXPECT_EQ(c.boxes.sampleRate, "44100");
    EXPECT_EQ(c.boxes.bitRate, "128");
    EXPECT_EQ(c.boxes.channel, "Joint Stereo");
    EXPECT_EQ(c.boxes.duration, "0:00:02");
    // The same figures as numbers, as the entry keeps them.
    EXPECT_TRUE(c.validMpeg);
    EXPECT_EQ(c.figures.sampleRate, 44100);
    EXPECT_EQ(c.figures.bitRate, 128);
    EXPECT_TRUE(c.figures.stereo);
    EXPECT_EQ(c.boxes.fileSize, fileSizeText(100 * 417));
    // The name decides, not the content: the same helper wrote this file too.
    EXPECT_FALSE(soundFileClicked(info, writeMp3(dir / "song.wav")).isMp3);
    // A bare "mp3" without a dot is no MP3 here, although the memory usage accepts that name.
    EXPECT_FALSE(soundFileClicked(info, dir / "mp3").isMp3);
}

// Size and duration come from the file, the other figures from the entry. Entry 1 is given values
// unlike the file's to show this: at its 96 kbit/s the 41700 bytes would last 3 seconds, but the
// page shows the file's own 2.
TEST(SoundPageStart, ShowsTheEventsFileOrSaysItHasGone)
{
    TempFolder dir;
    TAudioInfo info;
    ProjectDocument doc;
    wiztest::openNewProject(doc, dir.path(), false);
    ProjectRecord& r = doc.record;
    const std::string present = writeMp3(dir / "present.mp3", 100);
    ASSERT_TRUE(r.audio(1).path.assign(present));
    r.audio(1).sampleRate.set(32000);
    r.audio(1).bitRate.set(96);
    r.audio(1).stereo = 0;
    ASSERT_TRUE(r.audio(2).path.assign(dir / "gone.mp3"));
    r.audio(2).sampleRate.set(22050);
    r.audio(2).bitRate.set(64);
    r.audio(2).stereo = 1;
    r.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    r.hardware(2) = {1, 0, 1, 0, 2, 0, {}};
    // Shares the missing file with the hardware trigger above, yet the page treats it differently:
    // for a timer the stored figures and path stay visible and no change of location is reported.
    r.timer(3) = {1, 1, 1, 0, 0, 2, 0, {}};
    r.rs485(4) = {1, 1, 0, 2, 0, {}};
    r.rs485(5) = {0, 0, 0, 1, 0, {}};  // not programmed: its index is not looked at

    // The boxes are filled by position: size, duration, sample rate, bit rate, channel. An event
    // without a sound has them blank except for the channel, which reads Stereo.
    const struct {
        EventKind kind;
        std::size_t n;
        bool gone, preview;
        SoundBoxes boxes;
        std::string path;
    } cases[] = {
        {kKindHardwareTrigger, 1, false, true, {fileSizeText(41700), "0:00:02", "32000", "96", "Mono"}, present},
        {kKindHardwareTrigger, 2, true, false, {}, ""},
        {kKindRs485Trigger, 4, true, false, {}, ""},
        {kKindTimer, 3, false, false, {"", "", "22050", "64", "Stereo"}, dir / "gone.mp3"},
        {kKindRs485Trigger, 5, false, false, {"", "", "", "", "Stereo"}, ""},
        {kKindTimer, 9, false, false, {"", "", "", "", "Stereo"}, ""},
    };
    for (const auto& c : cases) {
        const SoundPageStart s = soundPageStart(r, c.kind, c.n, info);
        // Kind and number of the event, so that a failure tells which row it belongs to.
        const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.n);
        EXPECT_EQ(s.locationChanged, c.gone) << what;
        EXPECT_EQ(s.preview, c.preview) << what;
        EXPECT_EQ(s.path, c.path) << what;
        EXPECT_EQ(s.boxes.fileSize, c.boxes.fileSize) << what;
        EXPECT_EQ(s.boxes.duration, c.boxes.duration) << what;
        EXPECT_EQ(s.boxes.sampleRate, c.boxes.sampleRate) << what;
        EXPECT_EQ(s.boxes.bitRate, c.boxes.bitRate) << what;
        EXPECT_EQ(s.boxes.channel, c.boxes.channel) << what;
    }
}

// The folder is stored with a separator at its end and written to the settings file at once. One
// that is too long or has letters outside the code page is refused, and the earlier folder stays.
TEST(AudioFolder, IsRememberedWithATrailingSeparatorWhenItFits)
{
    TempFolder dir;
    Settings settings(dir / "console.ini", dir.path());
    settings.writeDefaultSettings();
    EXPECT_TRUE(rememberAudioFolder(settings, "/home/user/Music"));
    EXPECT_EQ(settings.record.lastAudioFolder.str(), "/home/user/Music/");
    // A second object on the same file proves that the folder was written and not just kept in
    // memory.
    Settings reread(dir / "console.ini", dir.path());
    ASSERT_EQ(reread.readSettings(), Settings::ReadResult::Ok);
    EXPECT_EQ(reread.record.lastAudioFolder.str(), "/home/user/Music/");

    // The first is too long for the field, the second cannot be written in its code page.
    EXPECT_FALSE(rememberAudioFolder(settings, "/" + std::string(300, 'x')));
    EXPECT_FALSE(rememberAudioFolder(settings, "/\xE6\x97\xA5"));
    EXPECT_EQ(settings.record.lastAudioFolder.str(), "/home/user/Music/");
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// A project file that cannot be written (its folder is gone) ends the binding
// with SaveFailed and the reason, not with a throw; the record holds it.
TEST_F(SoundBinding, AFailedSaveIsAnOutcomeAndTheRecordHoldsTheBinding)
{
    open(false);
    const std::string a = writeMp3(dir / "music/a.mp3");
    program(kKindTimer, 3);
    // Changed only after open(), which needs a folder it can write to. The folder "gone" is never
    // created, so the save at the end of the binding is the step that fails.
    doc.projectPath = dir / "gone/project.psf";

    const BindResult r = bind(kKindTimer, 3, a);
    EXPECT_EQ(r.outcome, BindOutcome::SaveFailed);
    EXPECT_NE(r.message.find("gone"), std::string::npos) << r.message;
    EXPECT_EQ(r.boundPath, a);
    // The event already points to the new entry, so saving later under a path that works would
    // keep the binding.
    EXPECT_EQ(audioIndexOf(doc.record, kKindTimer, 3), r.entry);
    EXPECT_TRUE(messages.boxes.empty());  // the caller says it, as after any other operation
}

}  // namespace
}  // namespace vorn
