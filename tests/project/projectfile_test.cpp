/*
 * Checks the project file byte by byte: what a fresh record holds, which files load, how a save
 * replaces the file, and what clearing an event does to the audio slot it names. The file is the
 * record's memory image, so most tests compare bytesOf() with the bytes on disk. The OpenProject
 * fixture supplies a document whose file already exists, and ClearEvents adds events that share
 * one audio slot. Loading reports trouble as a LoadResult, saving throws FileError, and the
 * operations on an open project return an OpOutcome.
 */
#include "base/fileerror.h"
#include "project/project.h"
#include "project/projectmessages.h"
#include "project/projectops.h"
#include "project/tempfolder.h"  // tests/project/

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorn;
using vorn::test::readBytes;
using vorn::test::TempFolder;
using vorn::test::writeBytes;

namespace {

std::unique_ptr<ProjectRecord> newRecord()
{
    // make_unique zeroes the record first. initProject() does not touch audio slot 0, so without
    // that two new records could differ there.
    auto r = std::make_unique<ProjectRecord>();
    initProject(*r);
    return r;
}

std::vector<unsigned char> bytesOf(const ProjectRecord& r)
{
    // Any object may be read through unsigned char pointers, so this view of the record is allowed
    // by the language.
    auto p = reinterpret_cast<const unsigned char*>(&r);
    return std::vector<unsigned char>(p, p + sizeof r);
}

}  // namespace

TEST(InitProject, ResetsEverythingButAudioSlotZero)
{
    auto r = std::make_unique<ProjectRecord>();
    // A pattern that is neither 0 nor 1, so every byte that initProject() leaves alone can be
    // seen.
    std::memset(r.get(), 0xAA, sizeof *r);
    initProject(*r);

    auto b = bytesOf(*r);
    // A length byte of 7 and seven letters. The literal is split because the A after \x07 is a hex
    // digit and would be read as part of the escape.
    EXPECT_EQ(std::string(b.begin(), b.begin() + 8), std::string("\x07" "APATSD1"));
    EXPECT_EQ(std::string(b.begin() + 991, b.begin() + 999), std::string("\x07" "APATSD2"));
    EXPECT_EQ(b[8], 0);                          // copyAudioFiles
    EXPECT_EQ(r->memorySizeKB.get(), 0);
    EXPECT_EQ(b[13], 0);
    EXPECT_EQ(b[14], 0);
    // The first eight offsets lie 101 apart, one length byte and 100 characters. The text at 722
    // takes 256 bytes, which leads to 978. Only the lengths are looked at, as they alone make a
    // text empty.
    for (std::size_t off : {15u, 116u, 217u, 318u, 419u, 520u, 621u, 722u, 978u})
        EXPECT_EQ(b[off], 0) << "text length at " << off;
    EXPECT_EQ(r->downloadStamp.get(), 0);

    // Audio slot 0 is left as it was.
    for (std::size_t i = 999; i < 999 + 265; ++i)
        ASSERT_EQ(b[i], 0xAA) << i;
    // Slots count from 1, with the unused slot 0 in front: slot 1 starts at 999 + 265 = 1264, and
    // slot 62 ends at 999 + 265 * 63 = 17694, where the event tables begin.
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        const std::size_t base = 999 + 265 * k;
        // The single 1 in a new slot, at byte 260, is the stereo flag.
        for (std::size_t i = 0; i < 265; ++i)
            ASSERT_EQ(b[base + i], i == 260 ? 1 : 0) << "audio slot " << k << " byte " << i;
    }
    for (std::size_t i = 17694; i < kProjectFileSize; ++i)
        ASSERT_EQ(b[i], 0) << "event tables, byte " << i;
}

TEST(ProjectFile, SavedRecordLoadsBackByteIdentical)
{
    TempFolder dir;
    const std::string path = dir.file("p.psf");
    auto r = newRecord();
    // A byte above 0x7F must pass through without any conversion.
    r->title.assign("Title \x80");
    r->comments.assign("line 1\r\nline 2");
    r->memorySizeKB.set(32768);
    r->downloadStamp.set(0xBEEF);
    // The highest slot numbers are used here and below, so an offset that drifts over the tables
    // would show.
    r->audio(62).path.assign("/music/x.mp3");
    r->audio(62).sampleRate.set(44100);
    r->hardware(16).programmed = 1;
    r->timer(62).minute = 59;
    // The longest text in the last entry fills the record to its final byte.
    r->rs485(62).description.assign(std::string(255, 'z'));
    createProjectFile(path, *r);
    ASSERT_EQ(readBytes(path), bytesOf(*r));

    auto loaded = std::make_unique<ProjectRecord>();
    ASSERT_EQ(loadProjectFile(path, *loaded), LoadResult::Ok);
    EXPECT_EQ(bytesOf(*loaded), bytesOf(*r));

    // saveProject() works on a document and needs both the open flag and the path.
    ProjectDocument doc;
    doc.record = *loaded;
    doc.projectOpen = true;
    doc.projectPath = path;
    doc.record.timer(1).hour = 23;
    saveProject(doc);
    EXPECT_EQ(readBytes(path), bytesOf(doc.record));
}

// One file to try: a fresh record cut or padded with zeros to the given size, then changed in at
// most one byte.
struct ValidityCase {
    const char* name;
    std::size_t size;
    std::size_t patchOffset;  // byte to change; SIZE_MAX for none
    unsigned char patchValue;
    LoadResult expected;
};

class ProjectFileValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(ProjectFileValidity, OnlyExactSizeAndBothMagicsAreAccepted)
{
    const auto& c = GetParam();
    TempFolder dir;
    const std::string path = dir.file("p.psf");
    auto good = newRecord();
    std::vector<unsigned char> bytes = bytesOf(*good);
    // Shortens the image or adds zero bytes; a patch offset has to lie within the resulting size.
    bytes.resize(c.size, 0);
    if (c.patchOffset != SIZE_MAX)
        bytes[c.patchOffset] = c.patchValue;
    writeBytes(path, bytes.data(), bytes.size());

    auto target = std::make_unique<ProjectRecord>();
    // A known pattern in the target shows whether a rejected load wrote even a part of the file
    // into it.
    std::memset(target.get(), 0x5C, sizeof *target);
    const auto before = bytesOf(*target);
    EXPECT_EQ(loadProjectFile(path, *target), c.expected);
    if (c.expected != LoadResult::Ok) {
        EXPECT_EQ(bytesOf(*target), before) << "a rejected file must leave the record alone";
    }
}

// The sizes stand one byte either side of 66426. Byte 7 is the last character of the first mark:
// changing it to '2' turns that mark into the second one, which must not pass in the first place.
// Likewise byte 998 with '1'.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectFileValidity,
    ::testing::Values(ValidityCase{"exact", 66426, SIZE_MAX, 0, LoadResult::Ok},
                      ValidityCase{"oneShort", 66425, SIZE_MAX, 0, LoadResult::WrongSize},
                      ValidityCase{"oneLong", 66427, SIZE_MAX, 0, LoadResult::WrongSize},
                      ValidityCase{"empty", 0, SIZE_MAX, 0, LoadResult::WrongSize},
                      ValidityCase{"lengthByte6", 66426, 0, 6, LoadResult::BadMagic},
                      ValidityCase{"lengthByte8", 66426, 0, 8, LoadResult::BadMagic},
                      ValidityCase{"magic1Letter", 66426, 7, '2', LoadResult::BadMagic},
                      ValidityCase{"magic2LengthByte", 66426, 991, 0, LoadResult::BadMagic},
                      ValidityCase{"magic2Letter", 66426, 998, '1', LoadResult::BadMagic},
                      ValidityCase{"lowerCase", 66426, 1, 'a', LoadResult::BadMagic}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFile, MissingFileFolderAndPipeAreTold)
{
    TempFolder dir;
    auto r = newRecord();
    EXPECT_EQ(loadProjectFile(dir.file("none.psf"), *r), LoadResult::NotFound);
    // A missing folder on the way counts as a missing file.
    EXPECT_EQ(loadProjectFile(dir.file("none/x.psf"), *r), LoadResult::NotFound);
    EXPECT_EQ(loadProjectFile(dir.path(), *r), LoadResult::WrongSize);  // a folder is no project file
    const std::string fifo = dir.file("fifo.psf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening a pipe for reading normally waits for a writer, and there is none here.
    EXPECT_EQ(loadProjectFile(fifo, *r), LoadResult::WrongSize);  // and a pipe must not hang the open
}

TEST(ProjectFile, LengthByteAboveCapacityIsReadAsTheCapacity)
{
    TempFolder dir;
    const std::string path = dir.file("p.psf");
    auto r = newRecord();
    // Fills the whole array, so the text read back can be compared over its full capacity.
    std::memset(r->title.chars, 'T', sizeof r->title.chars);
    r->title.len = 255;                       // capacity is 100
    r->summaryDate.len = 200;                 // capacity is 10
    r->rs485(62).description.len = 255;       // at capacity: ends exactly at the record's end
    createProjectFile(path, *r);

    auto loaded = std::make_unique<ProjectRecord>();
    // An overlong length is not a reason to reject the file.
    ASSERT_EQ(loadProjectFile(path, *loaded), LoadResult::Ok);
    // The length byte says 255, but the text has room for 100, so 100 is what callers see.
    EXPECT_EQ(loaded->title.length(), 100u);
    EXPECT_EQ(loaded->title.view(), std::string(100, 'T'));
    EXPECT_EQ(loaded->summaryDate.view().size(), 10u);
    EXPECT_EQ(loaded->rs485(62).description.view().size(), 255u);
}

// Root may write to a 0444 file, so trying the access would give the wrong answer; the result has
// to come from the mode bits. One write bit, whoever it belongs to, is enough to make the file
// writable.
TEST(IsReadOnlyFile, FollowsTheWriteBitsEvenForRoot)
{
    TempFolder dir;
    const std::string path = dir.file("p.psf");
    writeBytes(path, "x", 1);
    ::chmod(path.c_str(), 0644);
    EXPECT_FALSE(isReadOnlyFile(path));
    ::chmod(path.c_str(), 0464);  // group may write: not read-only
    EXPECT_FALSE(isReadOnlyFile(path));
    ::chmod(path.c_str(), 0444);
    EXPECT_TRUE(isReadOnlyFile(path));
}

TEST(PathParts, FolderKeepsItsSeparator)
{
    EXPECT_EQ(folderOf("/home/u/p.psf"), "/home/u/");
    EXPECT_EQ(fileNameOf("/home/u/p.psf"), "p.psf");
    EXPECT_EQ(folderOf("/p.psf"), "/");
    // A bare name has an empty folder, so folder and file name joined give the path again in each
    // of these cases.
    EXPECT_EQ(folderOf("p.psf"), "");
    EXPECT_EQ(fileNameOf("p.psf"), "p.psf");
}

// An open project on disk; tests change the record and look at the file.
class OpenProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.file("p.psf");
        initProject(doc.record);
        doc.projectOpen = true;
        doc.projectPath = path;
        // createProjectFile() is needed for the first write, because saveProject() does not create
        // a file that is missing.
        createProjectFile(path, doc.record);
    }
    std::vector<unsigned char> file() const { return readBytes(path); }

    TempFolder dir;
    std::string path;
    ProjectDocument doc;
};

TEST_F(OpenProject, SaveReplacesTheWholeFileKeepingItsModeAndOwner)
{
    // Bytes past the record show that the file is replaced whole.
    {
        // Opened to append: the file is now four bytes longer than a record, and writing over its
        // start alone would leave them.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << "TAIL";
    }
    // An unusual mode, so that one the system hands out by default is not taken for the kept one.
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    const bool root = ::geteuid() == 0;
    // Only root can give a file away, so the owner is checked only then.
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    doc.record.title.assign("changed");
    saveProject(doc);

    EXPECT_EQ(file(), bytesOf(doc.record));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask removes the file type bits and leaves the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    // A save that goes through a second file in this folder has to have cleared it away by now.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"p.psf"}) << "no scratch file may stay behind";
}

// While one process saves again and again, another that reads the file sees
// one whole project or the other, never a mixture of the two.
TEST_F(OpenProject, ReaderSeesTheOldOrTheNewProjectNeverAMixture)
{
    auto a = newRecord(), b = newRecord();
    // The two projects differ near the start and at the very end, so a file made of parts of both
    // equals neither.
    a->title.assign(std::string(100, 'a'));
    a->rs485(62).description.assign(std::string(255, 'a'));
    b->title.assign(std::string(100, 'b'));
    b->rs485(62).description.assign(std::string(255, 'b'));
    // The file holds project a before the fork, so the first read already finds one of the two.
    doc.record = *a;
    saveProject(doc);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child works on its own copy of the document and leaves through _exit(), so it neither
    // runs the rest of the test nor removes the shared folder in a destructor.
    if (child == 0) {
        try {
            for (int i = 0; i < 100; ++i) {
                // Starts with b, since the file already holds a: each save then changes the
                // content.
                doc.record = i % 2 ? *a : *b;
                saveProject(doc);
            }
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    const auto wantA = bytesOf(*a), wantB = bytesOf(*b);
    int reads = 0, torn = 0, status = 0;
    // WNOHANG makes waitpid() return 0 at once while the child is running, so the parent keeps
    // reading for as long as saves go on. The call that ends the loop also fills in status.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        const auto got = file();
        ++reads;
        if (got != wantA && got != wantB)
            ++torn;
    }
    // Without this check a child that failed at its first save would leave nothing torn and the
    // test would pass.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saving process failed";
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
}

TEST_F(OpenProject, FifoInThePlaceOfTheProjectIsRefusedNotWaitedFor)
{
    // mkfifo() fails on a name that is taken, so the project file has to go first.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    try {
        saveProject(doc);
        FAIL() << "no FileError";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
    // The refusal must leave the pipe where it is, not put a project file in its place.
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST_F(OpenProject, SaveDoesNothingWithoutAWritableOpenProject)
{
    const auto before = file();
    // The record now differs from the file, so a save that went through would show.
    doc.record.title.assign("changed");
    doc.readOnly = true;
    saveProject(doc);
    EXPECT_EQ(file(), before);
    // Made writable again, so that the closed project is the only thing left to stop the save.
    doc.readOnly = false;
    doc.projectOpen = false;
    saveProject(doc);
    EXPECT_EQ(file(), before);
}

TEST_F(OpenProject, SaveOfADeletedFileThrowsAndCreatesNothing)
{
    ASSERT_EQ(std::remove(path.c_str()), 0);
    try {
        saveProject(doc);
        FAIL() << "no FileError";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
        // This is the system's own text for the error, so the reason reaches the user along with
        // the path.
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Audio slot 5 is used by timer 3 and RS-485 trigger 7; hardware trigger 2
// is not programmed but still names it.
class ClearEvents : public OpenProject {
protected:
    void SetUp() override
    {
        // The base creates the file and the document first; the events are then added to that
        // record.
        OpenProject::SetUp();
        auto& a = doc.record.audio(5);
        a.path.assign("/music/bell.mp3");
        a.sampleRate.set(44100);
        a.bitRate.set(128);
        a.stereo = 1;
        a.fileKind = 1;
        auto& t = doc.record.timer(3);
        t.programmed = 1;
        t.priority = 4;
        // Sets the five lowest day bits: 0x1F is 1 + 2 + 4 + 8 + 16.
        t.days = 0x1F;
        t.hour = 8;
        t.audioIndex = 5;
        t.description.assign("morning bell");
        auto& s = doc.record.rs485(7);
        s.programmed = 1;
        s.priority = 2;
        s.audioIndex = 5;
        s.description.assign("remote");
        doc.record.hardware(2).audioIndex = 5;
        // File and record start out equal, so later differences come from the call under test.
        saveProject(doc);
    }
};

TEST_F(ClearEvents, SharedAudioSlotStaysUntilItsLastUserIsCleared)
{
    EXPECT_EQ(clearEvent(doc, kKindTimer, 3).status, OpStatus::Done);
    EXPECT_EQ(bytesOf(doc.record), file()) << "a clear saves";
    const auto& t = doc.record.timer(3);
    EXPECT_EQ(t.programmed, 0);
    EXPECT_EQ(t.audioIndex, 0);
    EXPECT_TRUE(t.description.empty());
    // RS-485 trigger 7 and hardware trigger 2 still name slot 5.
    EXPECT_EQ(doc.record.audio(5).path.view(), "/music/bell.mp3");

    clearEvent(doc, kKindRs485Trigger, 7);
    EXPECT_EQ(doc.record.audio(5).fileKind, 1) << "hardware trigger 2 names the slot, though not programmed";

    // The last reference goes, and the slot is emptied with it.
    clearEvent(doc, kKindHardwareTrigger, 2);
    const auto& a = doc.record.audio(5);
    EXPECT_TRUE(a.path.empty());
    EXPECT_EQ(a.sampleRate.get(), 0);
    EXPECT_EQ(a.bitRate.get(), 0);
    EXPECT_EQ(a.stereo, 0) << "an emptied slot reads mono, unlike a never-used one";
    EXPECT_EQ(a.fileKind, 0);
    // The neighbouring slot was never used and keeps its value from initProject().
    EXPECT_EQ(doc.record.audio(6).stereo, 1);
    EXPECT_EQ(bytesOf(doc.record), file());
}

TEST_F(ClearEvents, SlotWithoutAudioFileIsClearedAndSaved)
{
    // Timer 9 names no audio slot, so there is only the event itself to clear.
    auto& t = doc.record.timer(9);
    t.programmed = 1;
    t.description.assign("no file yet");
    saveProject(doc);

    EXPECT_EQ(clearEvent(doc, kKindTimer, 9).status, OpStatus::Done);
    EXPECT_EQ(doc.record.timer(9).programmed, 0);
    EXPECT_TRUE(doc.record.timer(9).description.empty());
    EXPECT_EQ(file(), bytesOf(doc.record));
}

TEST_F(ClearEvents, ReadOnlyProjectIsRefusedAndLeftAlone)
{
    const auto before = file();
    // The record is compared as well as the file: a refusal has to come before anything is changed
    // in memory.
    const auto record = bytesOf(doc.record);
    doc.readOnly = true;
    const OpOutcome o = clearEvent(doc, kKindTimer, 3);
    EXPECT_EQ(o.status, OpStatus::Refused);
    EXPECT_EQ(o.message, kReadOnlyProjectText);
    EXPECT_EQ(bytesOf(doc.record), record);
    EXPECT_EQ(file(), before);
}

TEST_F(ClearEvents, DamagedAudioIndexOrSlotNumberTouchesNothingOutside)
{
    doc.record.rs485(1).programmed = 1;
    // Slots end at 62. Clearing must set the index back to 0 without following it past the audio
    // table.
    doc.record.rs485(1).audioIndex = 200;  // no such audio slot
    clearEvent(doc, kKindRs485Trigger, 1);
    EXPECT_EQ(doc.record.rs485(1).audioIndex, 0);
    EXPECT_EQ(bytesOf(doc.record), file());

    const auto before = bytesOf(doc.record);
    // Timers run from 1 to 62, so 0 and 63 are the nearest wrong numbers on either side.
    EXPECT_EQ(clearEvent(doc, kKindTimer, 0).status, OpStatus::Refused);
    EXPECT_EQ(clearEvent(doc, kKindTimer, 63).status, OpStatus::Refused);
    // Has no result to check; a slot number out of range is simply ignored.
    releaseAudioFile(doc.record, 63);
    EXPECT_EQ(bytesOf(doc.record), before);
}

TEST(ReleaseAudioFile, ReturnsTheSlotToItsNewProjectState)
{
    auto r = newRecord();
    auto& a = r->audio(9);
    a.path.assign("/m.mp3");
    a.sampleRate.set(22050);
    a.bitRate.set(64);
    a.stereo = 0;
    a.fileKind = 1;
    // A reserved byte is set too, because the comparison below covers the whole record.
    a.reserved[2] = 7;
    releaseAudioFile(*r, 9);
    auto fresh = newRecord();
    EXPECT_EQ(bytesOf(*r), bytesOf(*fresh));
}

// Opening a project, as both programs do: what is opened and what is said.
TEST(OpenProjectFile, OpensAProjectAndSaysWhyAnythingElseIsNot)
{
    TempFolder dir;
    const std::string good = dir.file("good.psf");
    createProjectFile(good, *newRecord());
    const std::string shortFile = dir.file("short.psf");
    const unsigned char byte = 0;
    // A single byte is enough to make the size wrong.
    writeBytes(shortFile, &byte, 1);
    const std::string missing = dir.file("missing.psf");
    struct Case {
        const char* what;
        std::string path;
        // Chooses the message for a file that is not there: false says that it was not found, true
        // says that it is no valid project.
        bool missingIsInvalid;
        const char* message;  // nullptr: opened
    };
    const Case cases[] = {
        {"a project", good, false, nullptr},
        {"a file of the wrong size", shortFile, false, kInvalidProjectFileText},
        {"a missing file", missing, false, kProjectNotFoundText},
        {"a missing file, said as not a project", missing, true, kInvalidProjectFileText},
    };
    for (const Case& c : cases) {
        // A new document for each case, so an earlier success cannot leave projectOpen set.
        ProjectDocument doc;
        const OpOutcome opened = openProjectFile(doc, c.path, c.missingIsInvalid);
        EXPECT_EQ(opened.ok(), c.message == nullptr) << c.what;
        EXPECT_EQ(doc.projectOpen, c.message == nullptr) << c.what;
        if (c.message) {
            EXPECT_EQ(opened.message, c.message) << c.what;
            // The path, folder and read-only flag are checked only for a project that was opened.
            continue;
        }
        EXPECT_EQ(doc.projectPath, c.path);
        // The folder keeps its closing separator, as folderOf() returns it.
        EXPECT_EQ(doc.projectFolder, dir.path() + "/");
        EXPECT_FALSE(doc.readOnly);
    }
}
