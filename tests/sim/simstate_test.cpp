/*
 * Checks how a simulated unit is kept in a folder: unit.txt holds its settings, clock offset and
 * playing file, and the flash folder holds one file for each sector that is not erased. saveState
 * writes that folder in one go, loadState takes it over whole or refuses it, and persistTo makes
 * the folder follow each change as it happens. Commands reach the units through a Wire, while
 * program() puts bytes straight into the flash memory. SimState supplies a folder for each test
 * and a clock that its units share.
 */
#include "sim/flashmemory.h"
#include "sim/simulatedunit.h"
#include "sim/wire.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace vorn;
using namespace vorn::simtest;
using vorn::sim::SimConfig;
using vorn::sim::SimulatedUnit;
namespace fs = std::filesystem;

namespace {

class SimState : public ::testing::Test {
protected:
    // The folder is named after the test, so tests do not share one. What an aborted run left
    // behind is removed, but the folder is not created: that is up to the code under test.
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / (std::string("vorn-sim-state-") + info->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A directory iterator promises no order, hence the sorting. The flash folder must exist, or
    // the iterator throws.
    std::vector<std::string> sectorFiles() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir / "flash"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    // One clock for all units of a test, so that their clock offsets can be compared.
    test::FakeClock clock;
};

// A unit that loads or keeps its own values can be told from a default one by these. The product
// code holds a space, a control byte and 0xFF, which survive in the text file because it is
// written as hex digits.
SimConfig identity()
{
    SimConfig c;
    c.memoryMB = 64;
    c.lpt = 3;
    c.options = 0x03;
    c.firmwareMajor = 4;
    c.firmwareMinor = 2;
    const std::uint8_t serial[8] = {9, 8, 7, 6, 5, 4, 3, 255};
    std::copy(serial, serial + 8, c.serial);
    c.productCode = "AB CD\x01\xFFZ";
    return c;
}

// Binary mode keeps line ends as they are, which the Windows line end test depends on. A file that
// cannot be opened reads as empty text.
std::string readText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeText(const fs::path& p, const std::string& s)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << s;
}

// Replaces the first match. The ASSERT reports a text that is not there, since a damage case that
// changes nothing would test nothing.
void replaceIn(const fs::path& p, const std::string& from, const std::string& to)
{
    std::string s = readText(p);
    const auto at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
    writeText(p, s);
}

}  // namespace

TEST_F(SimState, RoundTripKeepsTheUnitButNotItsFaults)
{
    SimulatedUnit a(identity(), clock);
    auto& flash = a.flashMemory();
    flash.program(0, 0x12);
    // The last byte of sector 1000: with 64 MB a sector has 65536 bytes.
    flash.program(1000u * 65536 + 65535, 0x00);
    // The address belongs to LPT3, the port that identity() sets.
    Wire wa(a, 0x3BC);
    ASSERT_TRUE(wa.send(command('U', 0, {31, 12, 0, 0, 0, 1, 7, 0, 0, 0})));
    ASSERT_TRUE(wa.replyFrame());
    ASSERT_TRUE(wa.send(command('T', 5)));
    ASSERT_TRUE(wa.replyFrame());
    std::string error;
    ASSERT_TRUE(a.saveState(dir.string(), error)) << error;
    EXPECT_EQ(sectorFiles(), (std::vector<std::string>{"sector-0000.bin", "sector-1000.bin"}));

    // The loading unit has a fault of its own and otherwise default settings. Loading must replace
    // the settings and leave the fault alone.
    SimConfig faults;
    faults.badReplyEcho = true;
    SimulatedUnit b(faults, clock);
    ASSERT_TRUE(b.loadState(dir.string(), error)) << error;
    const SimConfig& c = b.config();
    EXPECT_EQ(c.memoryMB, 64);
    EXPECT_EQ(c.lpt, 3);
    EXPECT_EQ(c.options, 0x03);
    EXPECT_EQ(c.firmwareMajor, 4);
    EXPECT_EQ(c.firmwareMinor, 2);
    EXPECT_TRUE(std::equal(c.serial, c.serial + 8, identity().serial));
    EXPECT_EQ(c.productCode, identity().productCode);
    EXPECT_TRUE(c.badReplyEcho);
    EXPECT_EQ(b.clockOffsetSeconds(), a.clockOffsetSeconds());
    // Without this the comparison above would also hold if neither clock had been set.
    EXPECT_NE(b.clockOffsetSeconds(), 0);
    EXPECT_EQ(b.playing(), 5);
    const auto& fa = a.flashMemory();
    const auto& fb = b.flashMemory();
    for (std::uint32_t n = 0; n < sim::FlashMemory::kSectors; ++n) {
        // A sector without data has a null pointer. Both units must agree on which sectors those
        // are before any bytes are compared.
        ASSERT_EQ(fa.sectorData(n) == nullptr, fb.sectorData(n) == nullptr) << n;
        if (fa.sectorData(n)) {
            EXPECT_TRUE(std::equal(fa.sectorData(n), fa.sectorData(n) + fa.sectorSize(), fb.sectorData(n))) << n;
        }
    }
    EXPECT_NE(b.describe().find("LPT3"), std::string::npos);
}

// A second save writes only what changed: an erased sector loses its file.
TEST_F(SimState, SaveFollowsErasesAndWrites)
{
    SimConfig cfg;
    cfg.memoryMB = 8;
    SimulatedUnit unit(cfg, clock);
    unit.flashMemory().program(0, 0x00);
    // With 8 MB a sector has 8192 bytes, so this is the first byte of sector 1.
    unit.flashMemory().program(8192, 0x00);
    std::string error;
    ASSERT_TRUE(unit.saveState(dir.string(), error)) << error;
    Wire wire(unit, 0x378);
    ASSERT_TRUE(wire.send(command('C', 0, {0, 0})));
    ASSERT_TRUE(wire.replyFrame());
    unit.flashMemory().program(3 * 8192 + 5, 0x7F);
    ASSERT_TRUE(unit.saveState(dir.string(), error)) << error;
    // Sector 0 was erased and lost its file, sector 1 stayed, and sector 3 is new.
    EXPECT_EQ(sectorFiles(), (std::vector<std::string>{"sector-0001.bin", "sector-0003.bin"}));

    SimulatedUnit again(SimConfig{}, clock);
    ASSERT_TRUE(again.loadState(dir.string(), error)) << error;
    EXPECT_EQ(again.config().memoryMB, 8);
    EXPECT_EQ(again.flashByte(0), 0xFF);
    EXPECT_EQ(again.flashByte(8192), 0x00);
    EXPECT_EQ(again.flashByte(3 * 8192 + 5), 0x7F);

    // Another unit saved into the same folder replaces it whole.
    SimulatedUnit other(cfg, clock);
    other.flashMemory().program(5 * 8192, 0x00);
    // This unit never erased sectors 1 and 3 itself, so a save must clear out files it knows
    // nothing about.
    ASSERT_TRUE(other.saveState(dir.string(), error)) << error;
    EXPECT_EQ(sectorFiles(), (std::vector<std::string>{"sector-0005.bin"}));
}

TEST_F(SimState, UnitFileWithWindowsLineEndsIsRead)
{
    SimulatedUnit unit(identity(), clock);
    std::string error;
    ASSERT_TRUE(unit.saveState(dir.string(), error)) << error;
    std::string text = readText(dir / "unit.txt"), crlf;
    // Turns each line feed into a carriage return and a line feed.
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    writeText(dir / "unit.txt", crlf);
    SimulatedUnit again(SimConfig{}, clock);
    ASSERT_TRUE(again.loadState(dir.string(), error)) << error;
    EXPECT_EQ(again.config().lpt, 3);
}

// Neither a folder that does not exist nor an empty one is an error: loadState returns true and
// the unit keeps the settings it was built with.
TEST_F(SimState, FolderWithoutStateLeavesTheUnitNew)
{
    SimulatedUnit unit(identity(), clock);
    std::string error;
    EXPECT_TRUE(unit.loadState(dir.string(), error)) << error;
    fs::create_directories(dir);
    EXPECT_TRUE(unit.loadState(dir.string(), error)) << error;
    EXPECT_EQ(unit.config().lpt, 3);
    EXPECT_EQ(unit.config().memoryMB, 64);
}

TEST_F(SimState, DamagedFolderIsRefusedAndTheUnitKept)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    // Each case breaks one thing in an otherwise good folder. With memoryMB 16 a sector would have
    // 16384 bytes, so the saved file of 8192 no longer fits. Dropping "0 " from the serial leaves
    // seven numbers, "1e9" is not a plain whole number, and 63 is past the last audio file. Sector
    // 1024 is one past the last, 1023.
    const Case cases[] = {
        {"first line", [](const fs::path& d) { replaceIn(d / "unit.txt", "vorn-simulated-unit 1", "something 1"); }},
        {"memory size", [](const fs::path& d) { replaceIn(d / "unit.txt", "memoryMB 8", "memoryMB 12"); }},
        {"memory size of the sector files",
         [](const fs::path& d) { replaceIn(d / "unit.txt", "memoryMB 8", "memoryMB 16"); }},
        {"port", [](const fs::path& d) { replaceIn(d / "unit.txt", "lpt 1", "lpt 7"); }},
        {"options", [](const fs::path& d) { replaceIn(d / "unit.txt", "options 7", "options 256"); }},
        {"serial too short", [](const fs::path& d) { replaceIn(d / "unit.txt", "serial 0 ", "serial "); }},
        {"serial not a number", [](const fs::path& d) { replaceIn(d / "unit.txt", "serial 0 ", "serial x "); }},
        {"product code",
         [](const fs::path& d) { replaceIn(d / "unit.txt", "productCode 564F524E2D4D5033", "productCode 56"); }},
        {"product code hex",
         [](const fs::path& d) { replaceIn(d / "unit.txt", "productCode 564F", "productCode 5G4F"); }},
        {"clock", [](const fs::path& d) { replaceIn(d / "unit.txt", "clockOffsetSeconds 0", "clockOffsetSeconds 1e9"); }},
        {"clock range",
         [](const fs::path& d) {
             replaceIn(d / "unit.txt", "clockOffsetSeconds 0", "clockOffsetSeconds 99999999999999");
         }},
        {"playing", [](const fs::path& d) { replaceIn(d / "unit.txt", "playing 0", "playing 63"); }},
        {"missing entry", [](const fs::path& d) { replaceIn(d / "unit.txt", "playing 0\n", ""); }},
        {"entry twice", [](const fs::path& d) { replaceIn(d / "unit.txt", "lpt 1\n", "lpt 1\nlpt 2\n"); }},
        {"unknown entry", [](const fs::path& d) { replaceIn(d / "unit.txt", "lpt 1\n", "lpt 1\ncolour red\n"); }},
        {"huge unit file", [](const fs::path& d) { writeText(d / "unit.txt", std::string(100000, 'x')); }},
        {"binary unit file", [](const fs::path& d) { writeText(d / "unit.txt", std::string("\0\xFF\n\x01", 4)); }},
        {"unit file missing", [](const fs::path& d) { fs::remove(d / "unit.txt"); }},
        {"short sector", [](const fs::path& d) { fs::resize_file(d / "flash" / "sector-0002.bin", 100); }},
        {"sector number", [](const fs::path& d) { writeText(d / "flash" / "sector-1024.bin", std::string(8192, 0)); }},
        {"stray file", [](const fs::path& d) { writeText(d / "flash" / "notes.txt", "hello"); }},
        {"sector is a folder", [](const fs::path& d) { fs::create_directory(d / "flash" / "sector-0009.bin"); }},
        {"flash is a file",
         [](const fs::path& d) {
             // The folder has to go first, because a file cannot be written where a folder of that
             // name stands.
             fs::remove_all(d / "flash");
             writeText(d / "flash", "x");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        SimConfig saved;
        saved.memoryMB = 8;
        SimulatedUnit source(saved, clock);
        // Gives the folder a file for sector 2, which the short sector case needs.
        source.flashMemory().program(2 * 8192, 0x00);
        std::string error;
        ASSERT_TRUE(source.saveState(dir.string(), error)) << error;
        c.damage(dir);

        // Differs from the saved unit in memory size, port and flash content, so anything taken
        // over from the folder would show.
        SimulatedUnit unit(identity(), clock);
        unit.flashMemory().program(5, 0x55);
        // Cleared so that the message checked below must come from loadState.
        error.clear();
        EXPECT_FALSE(unit.loadState(dir.string(), error));
        EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
        EXPECT_EQ(unit.config().memoryMB, 64);
        EXPECT_EQ(unit.config().lpt, 3);
        EXPECT_EQ(unit.flashByte(5), 0x55);
        // The saved unit has 0x00 here. Finding 0xFF shows that a refused folder is not loaded in
        // part either.
        EXPECT_EQ(unit.flashByte(2 * 8192), 0xFF);
    }
}

TEST_F(SimState, UnwritableFolderIsReported)
{
    // A plain file takes the place of the folder, so nothing can be created inside it.
    writeText(dir, "a file, not a folder");
    SimulatedUnit unit(SimConfig{}, clock);
    std::string error;
    EXPECT_FALSE(unit.saveState(dir.string(), error));
    EXPECT_FALSE(error.empty());
    fs::remove(dir);
}

namespace {

// Writes data from block start through the write command; the end-of-file
// reply's status byte, or 0 when the unit did not answer.
std::uint8_t writeFile(Wire& wire, std::uint16_t start, const Bytes& data)
{
    const std::uint32_t size = std::uint32_t(data.size());
    // Rounds up to whole blocks: 1300 bytes give (1300 + 511) / 512 = 3.
    const std::uint16_t blocks = std::uint16_t((size + 511) / 512);
    if (!wire.send(command('W', 0,
                           {std::uint8_t(start >> 8), std::uint8_t(start), std::uint8_t(size >> 16),
                            std::uint8_t(size >> 8), std::uint8_t(size), std::uint8_t(blocks),
                            std::uint8_t(blocks >> 8), 0}))
        || !wire.replyFrame())
        return 0;
    for (std::uint16_t k = 0; k < blocks; ++k) {
        // The rest of the last block is filled with 0xFF, the value of erased flash. Of 1300 bytes
        // the third block holds 276, and byte 1300 reads 0xFF afterwards.
        Bytes chunk(512, 0xFF);
        for (std::size_t i = 0; i < 512 && k * 512u + i < size; ++i)
            chunk[i] = data[k * 512u + i];
        // Each acknowledgement must be taken off the cable before the next block. Its status is
        // not looked at here, since the end-of-file reply covers the whole file.
        if (!wire.send(dataBlock(chunk)) || !wire.receive(5))
            return 0;
    }
    auto eof = wire.receive(5);
    return eof ? (*eof)[2] : 0;
}

// The status byte of a command's reply, or 0 when none came.
std::uint8_t replyStatus(Wire& wire, const Bytes& frame)
{
    if (!wire.send(frame))
        return 0;
    auto r = wire.replyFrame();
    return r ? (*r)[2] : 0;
}

}  // namespace

// A unit kept in a folder is there as it changes, not only when the program
// ends: a program killed half-way leaves the folder as a real unit's flash
// would be. Here the unit is simply never saved; a second unit loads the
// folder after each step.
TEST_F(SimState, KeptFolderFollowsEveryEraseAndStoredBlockAtOnce)
{
    SimConfig cfg;
    cfg.memoryMB = 8;  // sectors of 8192 bytes, 16 blocks
    std::string error;
    {
        SimulatedUnit before(cfg, clock);  // the old project in sectors 0, 1 and 2
        for (std::uint32_t a : {0u, 8192u, 16384u})
            before.flashMemory().program(a + 100, 0x00);
        ASSERT_TRUE(before.saveState(dir.string(), error)) << error;
    }
    SimulatedUnit unit(SimConfig{}, clock);
    ASSERT_TRUE(unit.loadState(dir.string(), error)) << error;
    // Loading alone does not tie the unit to the folder; from this call on, changes are written
    // there.
    ASSERT_TRUE(unit.persistTo(dir.string(), error)) << error;
    Wire wire(unit, 0x378);
    // Builds a new unit from the folder as it is on disk now, so the checks do not depend on
    // anything the running unit holds in memory.
    auto kept = [&] {
        auto u = std::make_unique<SimulatedUnit>(SimConfig{}, clock);
        std::string e;
        EXPECT_TRUE(u->loadState(dir.string(), e)) << e;
        return u;
    };

    // Erase sectors 0 and 1 (erase addresses 0 and 16).
    EXPECT_EQ(replyStatus(wire, command('C', 0, {0, 0})), 'O');
    // The erase address counts blocks, low byte first: 16 blocks of 512 bytes are 8192, the start
    // of sector 1.
    EXPECT_EQ(replyStatus(wire, command('C', 0, {16, 0})), 'O');
    // The files are gone as soon as the replies are in, without a save.
    EXPECT_EQ(sectorFiles(), std::vector<std::string>{"sector-0002.bin"});
    EXPECT_EQ(kept()->flashByte(100), 0xFF);
    EXPECT_EQ(kept()->flashByte(16384 + 100), 0x00);

    // Blocks into an erased sector, then more into the same sector's file.
    Bytes first(1300), second(512);
    for (std::size_t i = 0; i < first.size(); ++i)
        first[i] = std::uint8_t(i * 7 + 1);
    for (std::size_t i = 0; i < second.size(); ++i)
        second[i] = std::uint8_t(i * 3 + 2);
    EXPECT_EQ(writeFile(wire, 0, first), 'O');
    {
        auto u = kept();
        for (std::size_t i = 0; i < first.size(); ++i)
            ASSERT_EQ(u->flashByte(std::uint32_t(i)), first[i]) << i;
        EXPECT_EQ(u->flashByte(1300), 0xFF);
    }
    // Block 5 covers bytes 2560 to 3071, still in sector 0. Its file already exists, so the
    // earlier blocks in it must survive, as the check of byte 0 shows.
    EXPECT_EQ(writeFile(wire, 5, second), 'O');
    {
        auto u = kept();
        EXPECT_EQ(u->flashByte(0), first[0]);
        for (std::size_t i = 0; i < second.size(); ++i)
            ASSERT_EQ(u->flashByte(std::uint32_t(5 * 512 + i)), second[i]) << i;
    }

    // The clock goes to unit.txt at once too.
    EXPECT_EQ(replyStatus(wire, command('U', 0, {31, 12, 0, 0, 0, 1, 7, 0, 0, 0})), 'O');
    EXPECT_EQ(kept()->clockOffsetSeconds(), unit.clockOffsetSeconds());
    // Makes sure the clock was really set, so that the line above did not compare two zeros.
    EXPECT_NE(unit.clockOffsetSeconds(), 0);
}

// When the folder cannot follow, the unit fails the command as a flash
// failure would, and the save at the end says why.
TEST_F(SimState, KeptFolderThatCannotBeWrittenFailsTheCommand)
{
    SimConfig cfg;
    cfg.memoryMB = 8;
    SimulatedUnit unit(cfg, clock);
    unit.flashMemory().program(100, 0x00);
    std::string error;
    ASSERT_TRUE(unit.persistTo(dir.string(), error)) << error;
    // Swapping the flash folder for a file of the same name makes each later write of a sector
    // file fail.
    fs::remove_all(dir / "flash");
    writeText(dir / "flash", "a file where the sectors' folder was");
    Wire wire(unit, 0x378);
    EXPECT_EQ(replyStatus(wire, command('C', 0, {0, 0})), 'E');
    // Ten bytes make one block, number 20, which lies in sector 1. The failure must therefore show
    // in a sector other than the one just erased.
    EXPECT_EQ(writeFile(wire, 20, Bytes(10, 0x11)), 'E');
    EXPECT_FALSE(unit.saveState(dir.string(), error));
    // The message has to point at the part of the folder that could not be written.
    EXPECT_NE(error.find("flash"), std::string::npos) << error;
}
