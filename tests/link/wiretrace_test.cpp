// What goes over the cable: a download (erase, setup file, audio files,
// read-back) to the simulated unit leaves a trace of every byte each way.
// That trace is pinned by its length and hash, taken when every control
// write still went out to the port: fewer register writes must not change a
// single byte on the wire, nor its order. And no control write repeats the
// value the register already holds.
#include "download/downloadfixture.h"
#include "download/downloadworkflow.h"
#include "link/link.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;

namespace {

// Counts control-register writes that leave the register as it was.
class ControlWatch : public PortIo {
public:
    explicit ControlWatch(PortIo& inner) : inner_(inner) {}
    std::uint8_t in(std::uint16_t a) override
    {
        ++accesses;
        return inner_.in(a);
    }
    void out(std::uint16_t a, std::uint8_t v) override
    {
        ++accesses;
        if (a == kLptTable[0].controlPort) {
            if (written_ && v == last_)
                ++repeatedWrites;
            written_ = true;
            last_ = v;
        }
        inner_.out(a, v);
    }
    bool requestAccess() override { return inner_.requestAccess(); }
    std::string describe() const override { return inner_.describe(); }
    long long accesses = 0;
    long long repeatedWrites = 0;

private:
    PortIo& inner_;
    bool written_ = false;
    std::uint8_t last_ = 0;
};

// 64-bit FNV-1a: a fingerprint of the trace, not a security measure.
std::uint64_t fingerprint(const std::vector<std::uint8_t>& bytes)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace

TEST(WireTrace, DownloadSendsTheSameBytesInTheSameOrder)
{
    TempFolder dir;
    FakeClock clock{50};
    CountingPump pump;
    RecordingMessages messages;
    RecordingReport report;
    ProjectDocument doc;
    doc.record = newRecord(8192);
    doc.projectPath = dir / "project.psf";
    doc.projectFolder = dir.path();
    doc.projectOpen = true;
    bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 1000, 1));
    bindAudio(doc.record, 2, makeFile(dir / "two.mp3", 5000, 2));
    doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    doc.record.timer(3) = {1, 2, 0x7F, 6, 0, 2, 0, {}};
    createProjectFile(doc.projectPath, doc.record);

    sim::SimConfig config;
    config.memoryMB = 8;
    config.tracePath = dir / "trace.txt";
    DownloadResult r;
    long long repeated = 0;
    {
        sim::SimulatedUnit unit(config, clock);
        ControlWatch watch(unit);
        Link link(watch, clock, pump);
        DownloadWorkflow flow(doc, link, clock, pump, messages, report);
        ASSERT_TRUE(flow.prepare(dir.path()));
        r = flow.download();
        repeated = watch.repeatedWrites;
    }
    ASSERT_EQ(r.outcome, DownloadOutcome::Success) << r.errorText;
    const std::vector<std::uint8_t> trace = readBytes(dir / "trace.txt");
    EXPECT_EQ(trace.size(), 159273u);
    EXPECT_EQ(fingerprint(trace), 1589408840648055882ull);  // the fixture's MP3 files begin with two frame headers
    EXPECT_EQ(repeated, 0);
}
