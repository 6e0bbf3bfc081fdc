/*
 * Tests how the settings are stored: the bytes of console.ini, what reading and writing do with
 * missing, damaged or foreign files, the list of recent projects and the choice of the folder for
 * the file. The file tests give Settings a path in a temporary folder, then compare its record in
 * memory with the bytes on disk. The list tests work on the record in memory. The path tests steer
 * settingsFilePath through environment variables, folder rights and, under root, a child process
 * with another user id.
 */
#include "base/fileerror.h"
#include "project/settings.h"
#include "project/tempfolder.h"  // tests/project/
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorn;
using vorn::test::readBytes;
using vorn::test::RecordingMessages;
using vorn::test::TempFolder;
using vorn::test::writeBytes;

namespace {

// A text is stored as a length byte and then its characters: "/home/user/" at 1292 has 11 there
// and its characters at 1293 to 1303. The whole text must lie inside b, so the tests check the
// size first.
std::string textAt(const std::vector<unsigned char>& b, std::size_t off)
{
    return std::string(b.begin() + off + 1, b.begin() + off + 1 + b[off]);
}

// Low byte first: 0x78 followed by 0x03 gives 0x378.
unsigned wordAt(const std::vector<unsigned char>& b, std::size_t off)
{
    return b[off] | (b[off + 1] << 8);
}

// Empty entries are kept as empty strings, so an expected list names all five places.
std::vector<std::string> recentList(const Settings& s)
{
    std::vector<std::string> out;
    for (const auto& r : s.record.recent)
        out.push_back(r.str());
    return out;
}

}  // namespace

TEST(Settings, DefaultsFileHoldsPortsWelcomeAndHomeFolders)
{
    TempFolder dir;
    Settings s(dir.file("console.ini"), "/home/user");
    s.writeDefaultSettings();

    auto b = readBytes(s.path());
    ASSERT_EQ(b.size(), 1804u);
    EXPECT_EQ(wordAt(b, 0), 0x378u);
    EXPECT_EQ(wordAt(b, 2), 0x37Au);
    EXPECT_EQ(wordAt(b, 4), 0x379u);
    EXPECT_EQ(b[11], 1);
    for (std::size_t off : {12u, 268u, 524u, 780u, 1036u})
        EXPECT_EQ(b[off], 0) << "recent entry at " << off;
    EXPECT_EQ(textAt(b, 1292), "/home/user/");
    EXPECT_EQ(textAt(b, 1548), "/home/user/");
}

TEST(Settings, DefaultFolderFallsBackToRootWhenHomeCannotBeStored)
{
    struct Case {
        std::string home;
        std::string folder;
    };
    // The closing slash counts towards the 255 bytes a path can hold: "/" and 253 letters make
    // 254, and the slash fills the last one. With one letter more the root folder is stored rather
    // than a cut path, which would name another folder.
    const Case cases[] = {
        {"/home/u/", "/home/u/"},
        {"", "/"},
        {"/" + std::string(253, 'h'), "/" + std::string(253, 'h') + "/"},  // 255 bytes: fits
        {"/" + std::string(254, 'h'), "/"},                                // 256 bytes: does not
        {"/home/J\xC3\xB6rg", "/home/J\xF6rg/"},  // stored in the file's code page
        {"/home/\xE6\x9D\x8E", "/"},              // a character the code page has not
    };
    TempFolder dir;
    for (const auto& c : cases) {
        Settings s(dir.file("console.ini"), c.home);
        s.writeDefaultSettings();
        EXPECT_EQ(s.record.lastProjectFolder.str(), c.folder) << c.home.size();
        EXPECT_EQ(s.record.lastAudioFolder.str(), c.folder);
    }
}

TEST(Settings, WriteDefaultsIntoAMissingFolderThrows)
{
    TempFolder dir;
    Settings s(dir.file("no/such/console.ini"), "/home/u");
    EXPECT_THROW(s.writeDefaultSettings(), FileError);
}

TEST(Settings, ReadBackKeepsWhatWasWrittenIncludingUnlistedPorts)
{
    TempFolder dir;
    Settings a(dir.file("console.ini"), "/home/u");
    a.writeDefaultSettings();
    a.record.dataPort.set(0x1234);  // matches no port row: kept as it is
    a.record.showWelcome = 0;
    a.addRecentProject("/p/one.psf");
    ASSERT_TRUE(a.writeSettings());

    // Another home than the writer's, so the "/home/u/" below can only have come from the file.
    Settings b(dir.file("console.ini"), "/elsewhere");
    EXPECT_EQ(b.readSettings(), Settings::ReadResult::Ok);
    EXPECT_EQ(b.record.dataPort.get(), 0x1234);
    EXPECT_EQ(b.record.showWelcome, 0);
    EXPECT_EQ(b.record.recent[0].str(), "/p/one.psf");
    EXPECT_EQ(b.record.lastProjectFolder.str(), "/home/u/");
}

TEST(Settings, UnreadableFileLeavesMemoryAlone)
{
    TempFolder dir;
    const std::string fifo = dir.file("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening a pipe for reading normally waits for a writer, and there is none here, so
    // readSettings has to notice the pipe without waiting or the test would hang.
    for (const std::string& path : {dir.file("missing.ini"), dir.path(), fifo}) {  // absent; a folder; a pipe
        Settings s(path, "/home/u");
        // Neither 7 nor the port value 0 is a default (those are 1 and 0x378), so both checks show
        // that no defaults were put in.
        s.record.showWelcome = 7;
        EXPECT_EQ(s.readSettings(), Settings::ReadResult::Unreadable) << path;
        EXPECT_EQ(s.record.showWelcome, 7);
        EXPECT_EQ(s.record.dataPort.get(), 0);
    }
}

// The program's own file, damaged, is kept aside before the defaults take
// its place: nothing the user had is written over.
TEST(Settings, WrongSizeIsSetAsideAndReplacedByTheDefaults)
{
    TempFolder dir;
    // An empty file, one byte below and above the 1804 of a settings file, and the size of a
    // project. All passes share one path, so each also replaces the defaults and the .damaged copy
    // left by the pass before.
    for (std::size_t size : {0u, 1803u, 1805u, 66426u}) {
        const std::string path = dir.file("console.ini");
        std::vector<unsigned char> junk(size, 0xEE);
        writeBytes(path, junk.data(), junk.size());
        Settings s(path, "/home/u");
        EXPECT_EQ(s.readSettings(), Settings::ReadResult::Damaged) << size;
        EXPECT_EQ(s.record.dataPort.get(), 0x378);
        EXPECT_EQ(s.record.showWelcome, 1);
        auto b = readBytes(path);
        ASSERT_EQ(b.size(), 1804u);
        EXPECT_EQ(wordAt(b, 2), 0x37Au);
        EXPECT_EQ(textAt(b, 1548), "/home/u/");
        EXPECT_EQ(readBytes(path + ".damaged"), junk) << size;
        EXPECT_NE(s.problem().find(path + ".damaged"), std::string::npos) << s.problem();
    }
}

// A file named by the user (vornctl --settings) that is not a settings file
// is refused and left exactly as it was.
TEST(Settings, NamedFileThatIsNoSettingsFileIsRefusedAndKept)
{
    TempFolder dir;
    const std::string project = dir.file("demo.psf"), fifo = dir.file("fifo"), empty = dir.file("empty");
    std::vector<unsigned char> psf(66426, 0x07);
    writeBytes(project, psf.data(), psf.size());
    writeBytes(empty, "", 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& path : {project, empty, fifo, dir.path()}) {
        Settings s(path, "/home/u");
        // Has to be set before readSettings, for it decides the outcome: the empty file is
        // NotSettings here but Damaged in the test above, and a pipe or a folder is NotSettings
        // instead of Unreadable.
        s.setNamedByUser(true);
        EXPECT_EQ(s.readSettings(), Settings::ReadResult::NotSettings) << path;
        EXPECT_NE(s.problem().find(path), std::string::npos) << s.problem();
        EXPECT_EQ(s.record.dataPort.get(), 0) << "memory unchanged";
        EXPECT_FALSE(s.writeSettings()) << path;
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    }
    EXPECT_EQ(readBytes(project), psf);
    EXPECT_EQ(readBytes(empty).size(), 0u);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// Writes replace only a settings file (or create a missing one); every
// failure is told through writeError(), and the first one of the run in a box.
TEST(Settings, WriteFailuresAreToldAndTheFirstIsShownOnce)
{
    TempFolder dir;
    const std::string aFile = dir.file("file"), fifo = dir.file("fifo");
    writeBytes(aFile, "x", 1);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    RecordingMessages messages;
    for (const std::string& path : {aFile + "/console.ini", fifo, aFile, dir.path()}) {
        Settings s(path, "/home/u");
        s.reportWriteFailuresTo(&messages);
        s.record.showWelcome = 1;
        EXPECT_FALSE(s.writeSettings()) << path;
        // The second failure must add no box: eight failed writes in this loop give four boxes.
        EXPECT_FALSE(s.writeSettings()) << path;
        EXPECT_NE(s.writeError().find(path), std::string::npos) << s.writeError();
        EXPECT_EQ(s.record.showWelcome, 1);
    }
    EXPECT_EQ(readBytes(aFile).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    ASSERT_EQ(messages.boxes.size(), 4u) << "one box per run, that is per Settings";
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(messages.boxes[0].text.starts_with(kSettingsNotSavedStart + aFile + "/console.ini"))
        << messages.boxes[0].text;

    Settings good(dir.file("console.ini"), "/home/u");
    good.reportWriteFailuresTo(&messages);
    EXPECT_TRUE(good.writeSettings());
    EXPECT_TRUE(good.writeError().empty());
    EXPECT_EQ(messages.boxes.size(), 4u);
}

struct RecentCase {
    const char* name;
    std::vector<std::string> start;   // the list before, most recent first
    std::string added;
    std::vector<std::string> expected;
    // What addRecentProject returns: true if the path was not in the list and was put in front,
    // false if it was found.
    bool newAtHead;
};

class RecentList : public ::testing::TestWithParam<RecentCase> {};

TEST_P(RecentList, ExchangesThenShifts)
{
    const auto& c = GetParam();
    Settings s("/nonexistent/console.ini", "/home/u");
    for (std::size_t i = 0; i < c.start.size(); ++i)
        s.record.recent[i].assign(c.start[i]);
    // A known path changes places with the head, so D at index 3 of A B C D E gives D B C A E; a
    // new one pushes the others down and the last falls out.
    EXPECT_EQ(s.addRecentProject(c.added), c.newAtHead);
    EXPECT_EQ(recentList(s), c.expected);
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentList,
    ::testing::Values(
        RecentCase{"foundMovesUpByExchange", {"A", "B", "C", "D", "E"}, "D", {"D", "B", "C", "A", "E"}, false},
        RecentCase{"newShiftsInDroppingTheOldest", {"D", "B", "C", "A", "E"}, "F", {"F", "D", "B", "C", "A"}, true},
        RecentCase{"sixthOpenThenReopen", {"P6", "P5", "P4", "P3", "P2"}, "P4", {"P4", "P5", "P6", "P3", "P2"}, false},
        RecentCase{"headAgainChangesNothing", {"A", "B", "", "", ""}, "A", {"A", "B", "", "", ""}, false},
        RecentCase{"caseMatters", {"/p/a.psf", "", "", "", ""}, "/P/A.psf", {"/P/A.psf", "/p/a.psf", "", "", ""}, true},
        RecentCase{"intoEmptyList", {}, "X", {"X", "", "", "", ""}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecentListOrder, OpeningSixProjectsKeepsTheLastFive)
{
    Settings s("/nonexistent/console.ini", "/home/u");
    for (const char* p : {"P1", "P2", "P3", "P4", "P5", "P6"})
        EXPECT_TRUE(s.addRecentProject(p));
    EXPECT_EQ(recentList(s), (std::vector<std::string>{"P6", "P5", "P4", "P3", "P2"}));
}

TEST(RecentListOrder, LongPathIsCutAndFoundAgain)
{
    Settings s("/nonexistent/console.ini", "/home/u");
    // 1 + 300 + 6 = 307 bytes. The entry keeps the first 255, so the search has to compare the cut
    // form; with the full path it would find no match and add a second entry.
    const std::string longPath = "/" + std::string(300, 'd') + "/p.psf";
    EXPECT_TRUE(s.addRecentProject(longPath));
    EXPECT_EQ(s.record.recent[0].str(), longPath.substr(0, 255));
    EXPECT_FALSE(s.addRecentProject(longPath)) << "the same path again must not fill the list";
    EXPECT_TRUE(s.record.recent[1].empty());
}

// Sets or unsets an environment variable for one test and restores it.
class EnvVar {
public:
    // No value unsets the variable, while an empty string sets it to nothing. The old value is
    // copied first because setenv may overwrite the memory getenv points to.
    EnvVar(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Has no value if the variable did not exist, which the destructor must tell from one set to
    // an empty string.
    std::optional<std::string> old_;
};

TEST(SettingsFilePath, BesideAWritableProgramFolder)
{
    TempFolder dir;
    EXPECT_EQ(settingsFilePath(dir.path()), dir.path() + "/console.ini");
    EXPECT_EQ(settingsFilePath(dir.path() + "/"), dir.path() + "/console.ini");
}

TEST(SettingsFilePath, ConfigFolderWhenTheProgramFolderIsNotWritable)
{
    TempFolder dir;
    const std::string config = dir.file("config");
    // /proc/self refuses writes even for root and holds no console.ini.
    const std::string programFolder = "/proc/self";
    ASSERT_NE(::access(programFolder.c_str(), W_OK), 0);
    {
        EnvVar xdg("XDG_CONFIG_HOME", config);
        EXPECT_EQ(settingsFilePath(programFolder), config + "/vorn-console/console.ini");
        EXPECT_TRUE(std::filesystem::is_directory(config + "/vorn-console"));
    }
    // Unset, empty and relative all count as not given, and HOME takes over; it points at the
    // temporary folder, so nothing is created in the real home.
    for (std::optional<std::string> unusable : {std::optional<std::string>(), std::optional<std::string>(""),
                                                std::optional<std::string>("relative/dir")}) {
        EnvVar xdg("XDG_CONFIG_HOME", unusable);
        EnvVar home("HOME", dir.path());
        EXPECT_EQ(settingsFilePath(programFolder), dir.path() + "/.config/vorn-console/console.ini");
    }
}

// settingsFilePath as seen by an ordinary user: root may write into every
// folder, so a root test asks from a child process that gave up root.
std::string settingsFilePathAsUser(const std::string& programFolder)
{
    if (::geteuid() != 0)
        return settingsFilePath(programFolder);
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    // Done in a child because a process that gives up root this way cannot get it back, and later
    // tests would run without it.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The group goes first: after setuid the process may no longer change it. _exit leaves
        // without running the exit handlers or flushing the buffered output inherited from the
        // test program.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(1);
        const std::string result = settingsFilePath(programFolder);
        ssize_t n = ::write(fds[1], result.data(), result.size());
        ::_exit(n == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string result;
    char buf[256];
    ssize_t n;
    // The read ends only when all write ends are closed, so the parent has closed its own first;
    // otherwise it would wait for ever.
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        result.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Empty if the child failed, which matches no expected path, so the caller's check fails.
    return result;
}

// A portable copy that its user made read-only keeps the console.ini it
// has; a copy in someone else's folder uses the user's own settings.
TEST(SettingsFilePath, ExistingFileBesideTheProgramOnlyInTheUsersOwnFolder)
{
    TempFolder dir;
    ::chmod(dir.path().c_str(), 0755);
    EnvVar xdg("XDG_CONFIG_HOME", dir.file("config"));
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    for (bool own : {true, false}) {
        const std::string programFolder = dir.file(own ? "own" : "foreign");
        std::filesystem::create_directory(programFolder);
        // Empty on purpose: the choice depends on the file being there, not on its content. It is
        // written before the folder loses its write permission.
        writeBytes(programFolder + "/console.ini", "", 0);
        if (::geteuid() == 0 && own) {
            ASSERT_EQ(::chown(programFolder.c_str(), user, user), 0);
        }
        ::chmod(programFolder.c_str(), 0555);
        if (!own && ::geteuid() != 0)
            continue;  // only root can make a folder that is not the user's
        EXPECT_EQ(settingsFilePathAsUser(programFolder),
                  own ? programFolder + "/console.ini" : dir.file("config") + "/vorn-console/console.ini")
            << programFolder;
    }
}

// The settings of an installed program are the user's, wherever it is
// installed and whoever runs it: never a console.ini in a system folder.
TEST(SettingsFilePath, InstalledProgramUsesTheConfigFolderEvenAsRoot)
{
    TempFolder dir;
    const std::string config = dir.file("config");
    EnvVar xdg("XDG_CONFIG_HOME", config);
    const std::string prefix = dir.file("prefix");
    std::filesystem::create_directories(prefix + "/bin");
    std::filesystem::create_directories(prefix + "/share/vorn-console");
    std::filesystem::create_directories(dir.file("build/bin"));  // a bin without share/vorn-console
    struct Case {
        std::string programFolder;
        bool beside;
    };
    // The prefix counts as installed because share/vorn-console lies beside its bin; build/bin
    // lacks that, can be written to and so keeps its file beside the program.
    const Case cases[] = {
        {"/usr/bin", false},
        {"/usr/local/bin/", false},
        {"/bin", false},
        {prefix + "/bin", false},
        {dir.file("build/bin"), true},
        {dir.path(), true},
    };
    for (const auto& c : cases) {
        const std::string got = settingsFilePath(c.programFolder);
        std::string folder = c.programFolder;
        if (folder.back() != '/')
            folder += '/';
        EXPECT_EQ(got, c.beside ? folder + "console.ini" : config + "/vorn-console/console.ini") << c.programFolder;
    }
    EXPECT_FALSE(std::filesystem::exists("/usr/bin/console.ini"));
}
