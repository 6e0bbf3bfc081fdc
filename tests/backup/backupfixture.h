// A project downloaded to a simulated unit, for the backup tests: three
// files (one a real MP3 of mono frames), an event of each kind.
#pragma once

#include "audio/mp3fixture.h"
#include "download/downloadfixture.h"
#include "download/downloadworkflow.h"
#include "link/link.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vorn::bktest {

// A simulated unit with its link.
struct SimUnit {
    explicit SimUnit(test::FakeClock& clock, int memoryMB = 8)
    {
        sim::SimConfig config;
        config.memoryMB = memoryMB;
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        link = std::make_unique<Link>(*unit, clock, pump);
    }
    test::CountingPump pump;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<Link> link;
};

// Downloads doc (saved at doc.projectPath) to unit; the outcome.
inline DownloadOutcome downloadTo(ProjectDocument& doc, SimUnit& unit, test::FakeClock& clock)
{
    test::RecordingMessages messages;
    dltest::RecordingReport report;
    DownloadWorkflow flow(doc, *unit.link, clock, unit.pump, messages, report);
    if (!flow.prepare(doc.projectFolder))
        return DownloadOutcome::NotOffered;
    return flow.download().outcome;
}

// The project: file 1 an MP3 of 20 mono frames (44100 Hz, 128 kbit/s), files
// 2 and 4 plain bytes; hardware trigger 1 (inverted, loop), timer 3 at 7:55
// Monday to Friday, RS-485 trigger 5.
inline void makeProject(const dltest::TempFolder& dir, ProjectDocument& doc, const std::string& name = "show.psf")
{
    doc.record = dltest::newRecord(8192);
    doc.projectPath = dir / name;
    doc.projectFolder = dir.path();
    doc.projectOpen = true;
    testing::Bytes mp3;
    for (int i = 0; i < 20; ++i)
        testing::frame(mp3, testing::kMpeg1L3_128k_44k_Mono, testing::kLen128k44k);
    {
        std::ofstream out(dir / "song.mp3", std::ios::binary);
        out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
    }
    dltest::bindAudio(doc.record, 1, dir / "song.mp3");
    dltest::bindAudio(doc.record, 2, dltest::makeFile(dir / "two.mp3", 5000, 2));
    dltest::bindAudio(doc.record, 4, dltest::makeFile(dir / "four.mp3", 700, 4));
    doc.record.hardware(1) = {1, 1, 7, 1, 1, 0, {}};
    doc.record.timer(3) = {1, 2, 0x1F, 7, 55, 2, 0, {}};
    doc.record.rs485(5) = {1, 3, 0, 4, 0, {}};
    createProjectFile(doc.projectPath, doc.record);
}

}  // namespace vorn::bktest
