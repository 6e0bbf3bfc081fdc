// vornctl download --station: one project onto unit after unit, until Ctrl+C.
// The port is opened afresh for each look, so that a simulated unit's folder
// swapped between looks counts as a new unit, as a real unit on the cable does.
#include "cli/commands.h"

#include "base/interrupt.h"
#include "base/readabletext.h"
#include "base/terminaltext.h"
#include "cli/portoptions.h"
#include "cli/projectcli.h"
#include "download/station.h"
#include "link/linkhistory.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

namespace vorn::cli {

namespace {

// How long the station waits between looks at the port.
constexpr int kPollMs = 300;

// The workflow's report lines are kept back: the station prints one verdict
// per unit. Message boxes (a clock that differs) are printed as notes.
class QuietReport : public DownloadReport, public Messages {
public:
    explicit QuietReport(std::ostream& out) : out_(out) {}
    void addLine(const std::string&) override {}
    void setText(const std::vector<std::string>&) override {}
    void beep() override {}
    void show(MessageIcon, const std::string& text) override
    {
        out_ << "  note: " << terminalSafeLines(readableText(text)) << "\n" << std::flush;
    }
    bool ask(MessageIcon icon, const std::string& text) override
    {
        show(icon, text + " (No)");
        return false;
    }

private:
    std::ostream& out_;
};

// The link's waits call this: a Ctrl+C ends the run, a download under way
// after its current block.
class StationPump : public Pump {
public:
    void pump() override
    {
        if (station && interruptRequested() && !station->stopRequested())
            station->requestStop();
    }
    Station* station = nullptr;
};

// Sleeps ms, or less when Ctrl+C comes.
void pause(int ms)
{
    for (int waited = 0; waited < ms && !interruptRequested(); waited += 50)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace

int cmdStation(const Args& args, std::ostream& out, std::ostream& err)
{
    static constexpr const char* kUsage = "Usage: vornctl [--port PORT] download --station PROJECT.psf\n";
    Args rest = args;
    rest.erase(std::remove(rest.begin(), rest.end(), "--station"), rest.end());
    PortOptions options;
    std::string error;
    if (!parsePortOptions(rest, options, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 2;
    }
    if (rest.size() != 1 || rest[0].starts_with("-")) {
        err << kUsage;
        return 2;
    }
    ProjectDocument doc;
    if (!openProject(rest[0], doc, err))
        return 1;

    QuietReport report(out);
    StationPump pump;
    SystemClock clock;
    Station station(doc, doc.projectFolder, clock, pump, report, report);
    pump.station = &station;
    installInterruptHandler();
    out << "Station: programming " << terminalSafe(doc.projectPath)
        << " onto unit after unit. Connect a unit; Ctrl+C ends the run.\n"
        << std::flush;

    StationStep::Kind shown = StationStep::Kind::Passed;  // anything but the waits
    bool first = true;
    bool changed = false;
    while (!interruptRequested()) {
        std::unique_ptr<LinkSession> session = LinkSession::open(options, error, &pump);
        if (!session) {
            // Another program has the unit: wait for it, as for a unit.
            err << "vornctl: " << terminalSafe(error) << "\n";
            if (error.find("in use") == std::string::npos && error.find("busy") == std::string::npos)
                return 1;
            pause(kPollMs);
            continue;
        }
        if (first && !session->notice().empty())
            err << "vornctl: " << terminalSafe(session->notice()) << "\n";
        if (first)
            out << "Port: " << terminalSafe(session->describe()) << "\n" << std::flush;
        first = false;
        const StationStep step = station.poll(session->link());
        const std::string name = registeredUnitName(session->link(), step.serial);
        if (!session->finish(error))
            err << "vornctl: " << terminalSafe(error) << "\n";
        session.reset();
        const bool waiting = step.kind == StationStep::Kind::NoUnit || step.kind == StationStep::Kind::SameUnit;
        if (!waiting || step.kind != shown) {
            if (step.kind == StationStep::Kind::Passed)
                out << "\n  ==========  PASS  ==========\n";
            else if (step.kind == StationStep::Kind::Failed)
                out << "\n  ##########  FAIL  ##########\n";
            out << terminalSafe(stationStepText(step, name)) << "\n";
            if (!waiting)
                out << terminalSafe(stationCountsText(station.counts())) << "\n";
            out << std::flush;
        }
        shown = step.kind;
        if (step.kind == StationStep::Kind::ProjectChanged) {
            changed = true;
            break;
        }
        if (waiting)
            pause(kPollMs);
    }
    out << "\nStation ended. " << terminalSafe(stationCountsText(station.counts())) << ".\n" << std::flush;
    return station.counts().failed > 0 || changed ? 1 : 0;
}

}  // namespace vorn::cli
