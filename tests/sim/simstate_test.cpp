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
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / (std::string("vorn-sim-state-") + info->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> sectorFiles() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir / "flash"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    test::FakeClock clock;
};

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

std::string readText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeText(const fs::path& p, const std::string& s)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << s;
}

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
    flash.program(1000u * 65536 + 65535, 0x00);
    Wire wa(a, 0x3BC);
    ASSERT_TRUE(wa.send(command('U', 0, {31, 12, 0, 0, 0, 1, 7, 0, 0, 0})));
    ASSERT_TRUE(wa.replyFrame());
    ASSERT_TRUE(wa.send(command('T', 5)));
    ASSERT_TRUE(wa.replyFrame());
    std::string error;
    ASSERT_TRUE(a.saveState(dir.string(), error)) << error;
    EXPECT_EQ(sectorFiles(), (std::vector<std::string>{"sector-0000.bin", "sector-1000.bin"}));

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
    EXPECT_NE(b.clockOffsetSeconds(), 0);
    EXPECT_EQ(b.playing(), 5);
    const auto& fa = a.flashMemory();
    const auto& fb = b.flashMemory();
    for (std::uint32_t n = 0; n < sim::FlashMemory::kSectors; ++n) {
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
    unit.flashMemory().program(8192, 0x00);
    std::string error;
    ASSERT_TRUE(unit.saveState(dir.string(), error)) << error;
    Wire wire(unit, 0x378);
    ASSERT_TRUE(wire.send(command('C', 0, {0, 0})));
    ASSERT_TRUE(wire.replyFrame());
    unit.flashMemory().program(3 * 8192 + 5, 0x7F);
    ASSERT_TRUE(unit.saveState(dir.string(), error)) << error;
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
    ASSERT_TRUE(other.saveState(dir.string(), error)) << error;
    EXPECT_EQ(sectorFiles(), (std::vector<std::string>{"sector-0005.bin"}));
}

TEST_F(SimState, UnitFileWithWindowsLineEndsIsRead)
{
    SimulatedUnit unit(identity(), clock);
    std::string error;
    ASSERT_TRUE(unit.saveState(dir.string(), error)) << error;
    std::string text = readText(dir / "unit.txt"), crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    writeText(dir / "unit.txt", crlf);
    SimulatedUnit again(SimConfig{}, clock);
    ASSERT_TRUE(again.loadState(dir.string(), error)) << error;
    EXPECT_EQ(again.config().lpt, 3);
}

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
        source.flashMemory().program(2 * 8192, 0x00);
        std::string error;
        ASSERT_TRUE(source.saveState(dir.string(), error)) << error;
        c.damage(dir);

        SimulatedUnit unit(identity(), clock);
        unit.flashMemory().program(5, 0x55);
        error.clear();
        EXPECT_FALSE(unit.loadState(dir.string(), error));
        EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
        EXPECT_EQ(unit.config().memoryMB, 64);
        EXPECT_EQ(unit.config().lpt, 3);
        EXPECT_EQ(unit.flashByte(5), 0x55);
        EXPECT_EQ(unit.flashByte(2 * 8192), 0xFF);
    }
}

TEST_F(SimState, UnwritableFolderIsReported)
{
    writeText(dir, "a file, not a folder");
    SimulatedUnit unit(SimConfig{}, clock);
    std::string error;
    EXPECT_FALSE(unit.saveState(dir.string(), error));
    EXPECT_FALSE(error.empty());
    fs::remove(dir);
}
