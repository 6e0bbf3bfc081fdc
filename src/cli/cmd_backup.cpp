// vornctl backup, restore and diff: reading a unit back into a folder,
// writing such a folder back, and what a download of a project would change.
#include "cli/commands.h"

#include "cli/unitnotes.h"
#include "backup/backup.h"
#include "backup/compare.h"
#include "link/statustext.h"
#include "cli/portoptions.h"
#include "cli/terminalprogress.h"
#include "download/progressrate.h"
#include "cli/projectcli.h"
#include "base/fileerror.h"
#include "base/interrupt.h"
#include "base/terminaltext.h"
#include "project/codepage.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

namespace vorn::cli {

namespace {

// Progress, rate and time left on standard error when it is a terminal;
// Ctrl+C asks the read to stop after its current block.
TerminalProgress unitProgress(Clock& clock, const char* what)
{
    // The rate lives inside the lambda from one call to the next, hence mutable. It starts empty
    // because the total is not known until the first report, while the start time is taken here,
    // when the progress is made.
    auto line = [&clock, what, start = clock.nowMs(), rate = std::optional<ProgressRate>()](
                    std::uint64_t done, std::uint64_t total) mutable {
        // A first report or a changed total builds a new rate in bytes. It keeps the original
        // start, so time already spent still counts.
        if (!rate || rate->total() != total * kBlockSize)
            rate.emplace(total * kBlockSize, start);
        rate->update(clock.nowMs(), done * kBlockSize);
        char text[160];
        // The percentage is cut, not rounded: 1 of 3 blocks shows 33%. total must not be 0. The
        // rate text is padded to 50 columns so that a shorter one covers what a longer one left on
        // the line.
        std::snprintf(text, sizeof text, "  %s %3d%%  %-50s", what, static_cast<int>(100 * done / total),
                      progressText(*rate).c_str());
        return std::string(text);
    };
    return TerminalProgress(line, {.every = 0, .stopOnCtrlC = true});
}

// Port options, then the command's words and its own options.
bool parseCommand(const Args& args, const std::vector<OptionDef>& known, PortOptions& options, CommandArgs& cmd,
                  std::size_t words, const char* usageLine, std::ostream& err)
{
    // parsePortOptions works on this copy and goes first: splitArgs knows just the command's own
    // options, so the port options have to be out of the list by then.
    Args rest = args;
    std::string error;
    if (!parsePortOptions(rest, options, error) || !splitArgs(rest, known, cmd, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return false;
    }
    // The count must match exactly. A false from here or above has already printed its message, so
    // the callers just return 2.
    if (cmd.words.size() != words) {
        err << "Usage: vornctl " << usageLine << "\n";
        return false;
    }
    return true;
}

// The folder with its trailing '/'.
std::string folderArg(const std::string& word)
{
    // A path that already ends in '/' gets no second one, so the root stays "/".
    std::string folder = absolutePath(word);
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

// Opens the session, runs body and saves the simulated unit's state;
// failure is the status when that goes wrong.
template <typename Body>
int withUnit(const PortOptions& options, std::ostream& out, std::ostream& err, Body body, int failure = 1)
{
    std::string error;
    try {
        // A null session leaves its reason in error, and body is not run.
        std::unique_ptr<LinkSession> session = LinkSession::open(options, error);
        if (!session) {
            err << "vornctl: " << terminalSafe(error) << "\n";
            return failure;
        }
        // A notice is shown but does not stop the command.
        if (!session->notice().empty())
            err << "vornctl: " << terminalSafe(session->notice()) << "\n";
        // Flushed so that the port is on the screen before body starts its long transfer and draws
        // progress on the other stream.
        out << "Port: " << terminalSafe(session->describe()) << "\n" << std::flush;
        int status = body(*session);
        // finish runs whatever status body returned, so the simulated unit's state is saved after
        // a failed command too.
        if (!session->finish(error)) {
            err << "vornctl: " << terminalSafe(error) << "\n";
            // Only a status of 0 is turned into failure; a body that already reported something
            // keeps its own status. Under cmdDiff, 0 becomes 2 while 1 stays 1.
            status = status == 0 ? failure : status;
        }
        return status;
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return failure;
    }
}

// "48.0 MB" of blocks.
std::string megabytes(std::uint64_t blocks)
{
    char s[32];
    // The conversion to double comes first, so the product is not an integer one. A megabyte is
    // 1,000,000 bytes here: blocks worth 48,000,000 bytes give "48.0 MB".
    std::snprintf(s, sizeof s, "%.1f MB", double(blocks) * kBlockSize / 1e6);
    return s;
}

}  // namespace

int cmdBackup(const Args& args, std::ostream& out, std::ostream& err)
{
    const char* usageLine = "backup [--force] DIR";
    PortOptions options;
    CommandArgs cmd;
    if (!parseCommand(args, {{"--force", false}}, options, cmd, 1, usageLine, err))
        return 2;
    const std::string folder = folderArg(cmd.words[0]);
    return withUnit(options, out, err, [&](LinkSession& s) {
        // The unit is judged before prepareBackupFolder is called, so a unit that cannot be backed
        // up returns without that step having run on the folder.
        BackupRun run(s.link(), folder);
        const UnitSetup& unit = run.unit();
        if (!unit.ok()) {
            err << "vornctl: " << terminalSafe(unit.message) << "\n";
            return 1;
        }
        // An empty text means the folder may be used. Otherwise the run is told of the refusal as
        // well as the user, and nothing is read.
        const std::string refused = prepareBackupFolder(folder, cmd.has("--force"));
        if (!refused.empty()) {
            run.refuse(refused);
            err << "vornctl: " << terminalSafe(refused) << "\n";
            return 1;
        }
        const std::uint64_t blocks = unit.layout.imageBlocks();
        out << "Unit: " << terminalSafe(serialText(unit.status)) << ", project "
            << terminalSafe(cp1252ToUtf8(unit.layout.projectName)) << ", " << unit.layout.files.size() << " files\n";
        printUnitNotes(s.link(), out, err);
        if (!unit.layout.emptyEntries.empty()) {
            // Builds the plural and the list piece by piece: entries 3 and 7 give "no file in
            // entries 3, 7", entry 3 alone gives "no file in entry 3".
            out << "File table: no file in entr" << (unit.layout.emptyEntries.size() > 1 ? "ies" : "y");
            for (std::size_t i = 0; i < unit.layout.emptyEntries.size(); ++i)
                out << (i ? ", " : " ") << unit.layout.emptyEntries[i];
            out << "\n";
        }
        // Two different counts: the size is that of the whole image, while the time is estimated
        // from the blocks that will be read.
        out << "Reading an image of " << blocks << " blocks (" << megabytes(blocks) << "): "
            << readTimeText(readSeconds(unit.layout.blocksToRead(), unit.msPerBlock)) << "\n" << std::flush;
        // Made just before the read, because its clock starts here; the setup and the lines above
        // would otherwise slow the shown rate.
        TerminalProgress progress = unitProgress(s.clock(), "reading");
        const BackupResult b = run.write(s.pump(), &progress);
        // What was written so far is not removed here. The second line tells the user how such a
        // folder can be told from a complete backup.
        if (!b.complete) {
            err << "vornctl: " << terminalSafe(b.message) << "\n"
                << "vornctl: the backup in " << terminalSafe(folder) << " is incomplete (it has no manifest)\n";
            return 1;
        }
        if (!b.recovery.placementNote.empty())
            out << terminalSafe(b.recovery.placementNote) << "\n";
        out << "Recovered project: " << terminalSafe(b.recovery.projectPath) << "\n"
            << "Backup complete: " << terminalSafe(folder) << " (" << b.blocks << " blocks)\n";
        return 0;
    });
}

int cmdRestore(const Args& args, std::ostream& out, std::ostream& err)
{
    const char* usageLine = "restore DIR";
    PortOptions options;
    CommandArgs cmd;
    if (!parseCommand(args, {}, options, cmd, 1, usageLine, err))
        return 2;
    const std::string folder = folderArg(cmd.words[0]);
    return withUnit(options, out, err, [&](LinkSession& s) {
        TerminalProgress progress = unitProgress(s.clock(), "restoring");
        // The folder is passed in the same form as for a backup, absolute and ending in '/'.
        // Success is reported only when the result is ok; a failure prints its message and gives
        // 1.
        const RestoreResult r = restoreBackup(s.link(), folder, s.pump(), &progress);
        if (!r.ok) {
            err << "vornctl: " << terminalSafe(r.message) << "\n";
            return 1;
        }
        out << "Restored and verified: " << r.blocksVerified << " blocks\n";
        return 0;
    });
}

int cmdDiff(const Args& args, std::ostream& out, std::ostream& err)
{
    const char* usageLine = "diff [--content] PROJECT.psf";
    PortOptions options;
    CommandArgs cmd;
    if (!parseCommand(args, {{"--content", false}}, options, cmd, 1, usageLine, err))
        return 2;
    ProjectDocument doc;
    // The project is opened before the unit, so a bad project file ends the command without
    // touching the port. The status is 2 because 1 already means "differs".
    if (!openProject(cmd.words[0], doc, err))
        return 2;
    // Statuses: 0 for equal, 1 for a difference, 2 for anything that kept the comparison from
    // being made. That is why withUnit gets 2 as its failure status at the end of this call
    // instead of the default 1.
    int status = withUnit(options, out, err, [&](LinkSession& s) {
        const UnitSetup unit = readUnitSetup(s.link());
        if (!unit.ok()) {
            err << "vornctl: " << terminalSafe(unit.message) << "\n";
            return 2;
        }
        TerminalProgress progress = unitProgress(s.clock(), "comparing");
        const Comparison c =
            compareWithUnit(doc.record, doc.projectPath, s.link(), unit, cmd.has("--content"), s.pump(), &progress);
        if (!c.ok) {
            err << "vornctl: " << terminalSafe(c.message) << "\n";
            return 2;
        }
        // The lines are printed whether or not there is a difference; the verdict and the status
        // below both come from c.differs, so they cannot disagree.
        for (const auto& line : c.lines)
            out << terminalSafe(line) << "\n";
        out << (c.differs ? "A download would change the unit." : "Unit and project are equal.") << "\n";
        return c.differs ? 1 : 0;
    }, 2);
    return status;
}

}  // namespace vorn::cli
