// A project downloaded to the simulated unit, ready to be verified: three
// audio files, the second one long enough to reach far past the setup file.
#pragma once

#include "download/downloadfixture.h"
#include "download/downloadworkflow.h"
#include "download/flashimage.h"
#include "link/link.h"
#include "base/messages.h"
#include "sim/flashmemory.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vorn::dltest {

class DownloadedUnit {
public:
    DownloadedUnit()
    {
        config.memoryMB = 8;
        doc.record = newRecord(8192);
        doc.projectPath = dir / "lobby.psf";
        doc.projectFolder = dir.path();
        doc.projectOpen = true;
        bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 1000, 1));
        bindAudio(doc.record, 2, makeFile(dir / "two.mp3", 70000, 2));  // blocks 8 to 144
        bindAudio(doc.record, 4, makeFile(dir / "four.mp3", 700, 4));
        doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
        doc.record.hardware(2) = {1, 1, 7, 1, 2, 0, {}};
        doc.record.hardware(3) = {1, 0, 3, 0, 4, 0, {}};
        createProjectFile(doc.projectPath, doc.record);
    }

    void plugIn()
    {
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        link = std::make_unique<Link>(*unit, clock, pump);
    }

    // Downloads the project with the designed workflow.
    void download()
    {
        if (!unit)
            plugIn();
        DownloadWorkflow flow(doc, *link, clock, pump, messages, report);
        ASSERT_TRUE(flow.prepare(dir.path()));
        DownloadResult r = flow.download();
        ASSERT_TRUE(r.successful()) << r.errorText;
    }

    // Start block of audio entry index, as the setup file written gives it.
    std::uint64_t startBlock(std::size_t index) const { return fileStartBlock(dir / kSetupFileName, index); }

    // Clears the lowest set bit of the flash byte at address (NOR programming
    // can only clear bits) and returns the byte as it was.
    std::uint8_t flipFlashBit(std::uint64_t address)
    {
        const auto at = static_cast<std::uint32_t>(address);
        const std::uint8_t old = unit->flashByte(at);
        EXPECT_NE(old, 0) << "no bit left to clear at " << address;
        unit->flashMemory().program(at, static_cast<std::uint8_t>(old & (old - 1)));
        return old;
    }

    TempFolder dir;
    test::FakeClock clock{50};
    test::CountingPump pump;
    sim::SimConfig config;
    ProjectDocument doc;
    RecordingReport report;
    test::RecordingMessages messages;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<Link> link;
};

}  // namespace vorn::dltest
