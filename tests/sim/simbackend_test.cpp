// The simulated unit's factory for the port session: a new unit takes the
// set-up it is given; a unit kept in a folder keeps its memory and takes only
// the options and port it is given.
#include "sim/simbackend.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace vorn::sim {
namespace {

namespace fs = std::filesystem;

// Builds simulated units through the factory and reads back the configuration they ended up with.
// Each test process works in a temporary folder named after its process id, emptied before and
// removed after every test, so runs side by side do not meet.
struct SimBackendTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("vorn-simbackend-" + std::to_string(::getpid()));
    test::FakeClock clock{1000};
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The cast to a reference throws if the port is not a simulated unit, so a wrong type cannot
    // go unnoticed.
    static const SimConfig& configOf(SimulatedPort& p) { return dynamic_cast<SimulatedUnit&>(p.port()).config(); }
};

TEST_F(SimBackendTest, AKeptUnitKeepsItsMemoryAndTakesTheOptionsAndPortGiven)
{
    struct Case {
        const char* what;
        std::optional<std::uint8_t> options;
        std::optional<int> lpt;
        std::uint8_t wantOptions;
        int wantLpt;
    };
    // An absent value leaves the kept one: with only port 5 given, options stay 0x01 and the port
    // changes from 2 to 5.
    const Case cases[] = {
        {"nothing given: as kept", std::nullopt, std::nullopt, 0x01, 2},
        {"options given", 0x06, std::nullopt, 0x06, 2},
        {"port given", std::nullopt, 5, 0x01, 5},
    };
    for (const Case& c : cases) {
        // Without this, a case would find the unit that the case before it had kept.
        fs::remove_all(dir / "unit");
        const std::string folder = (dir / "unit").string();
        std::string error;
        SimConfig first;
        first.memoryMB = 8;
        first.options = 0x01;
        first.lpt = 2;
        auto made = simulatedUnitFactory(first)(clock);
        ASSERT_TRUE(made->keepIn(folder, error)) << error;
        ASSERT_TRUE(made->save(folder, error)) << error;

        SimConfig later;
        // Differs from the 8 MB saved, so reading 8 below proves that the size came from the
        // folder.
        later.memoryMB = 64;
        auto kept = simulatedUnitFactory(later, c.options, c.lpt)(clock);
        ASSERT_TRUE(kept->keepIn(folder, error)) << error;
        EXPECT_EQ(configOf(*kept).memoryMB, 8) << c.what;
        EXPECT_EQ(configOf(*kept).options, c.wantOptions) << c.what;
        EXPECT_EQ(configOf(*kept).lpt, c.wantLpt) << c.what;
    }
}

TEST_F(SimBackendTest, ANewUnitTakesTheSetUpGivenAndHangsWhereItIsTold)
{
    SimConfig config;
    config.memoryMB = 16;
    auto unit = simulatedUnitFactory(config, std::uint8_t{0x02}, 4)(clock);
    EXPECT_EQ(configOf(*unit).memoryMB, 16);
    EXPECT_EQ(configOf(*unit).options, 0x02);
    EXPECT_EQ(configOf(*unit).lpt, 4);
    // Moves a finished unit from port 4 to 6, which must show in its configuration and raise no
    // problem.
    unit->hangOn(6);
    EXPECT_EQ(configOf(*unit).lpt, 6);
    EXPECT_TRUE(unit->problem().empty());
}

}  // namespace
}  // namespace vorn::sim
