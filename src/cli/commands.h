// vornctl's commands. Each gets the arguments after its own name (global
// options such as --port included, wherever they stand) and returns the exit
// status: 0 done, 1 the unit or a file did not do it, 2 bad usage.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vorn::cli {

using Args = std::vector<std::string>;

int cmdShow(const Args& args, std::ostream& out, std::ostream& err);
int cmdMp3Info(const Args& args, std::ostream& out, std::ostream& err);
int cmdConvert(const Args& args, std::ostream& out, std::ostream& err);
// A text spoken into an MP3, and the list of voices.
int cmdSpeak(const Args& args, std::ostream& out, std::ostream& err);

// Unit commands (status, detect, clock, erase, dump, play, stop, init-decoder).
int cmdStatus(const Args& args, std::ostream& out, std::ostream& err);
int cmdDetect(const Args& args, std::ostream& out, std::ostream& err);
int cmdClock(const Args& args, std::ostream& out, std::ostream& err);
int cmdErase(const Args& args, std::ostream& out, std::ostream& err);
int cmdDump(const Args& args, std::ostream& out, std::ostream& err);
int cmdPlay(const Args& args, std::ostream& out, std::ostream& err);
int cmdStop(const Args& args, std::ostream& out, std::ostream& err);
int cmdInitDecoder(const Args& args, std::ostream& out, std::ostream& err);
// The port check: every port of this PC and whether the program can use it.
int cmdPorts(const Args& args, std::ostream& out, std::ostream& err);

int cmdCheck(const Args& args, std::ostream& out, std::ostream& err);
int cmdCompile(const Args& args, std::ostream& out, std::ostream& err);
int cmdDownload(const Args& args, std::ostream& out, std::ostream& err);
int cmdDemo(const Args& args, std::ostream& out, std::ostream& err);
int cmdVerify(const Args& args, std::ostream& out, std::ostream& err);
// download --station: one project onto unit after unit.
int cmdStation(const Args& args, std::ostream& out, std::ostream& err);

// The programming history.
int cmdLog(const Args& args, std::ostream& out, std::ostream& err);
// The history file's path; empty after saying on err that there is none.
std::string historyPathOrSay(std::ostream& err);
// The units the history names, with their names from the registry; units set.
int cmdUnits(const Args& args, std::ostream& out, std::ostream& err);

// Editing projects (new, set, assign, clear, move, import) and the details
// view's checks (usage, complete).
int cmdNew(const Args& args, std::ostream& out, std::ostream& err);
int cmdSet(const Args& args, std::ostream& out, std::ostream& err);
int cmdAssign(const Args& args, std::ostream& out, std::ostream& err);
int cmdClear(const Args& args, std::ostream& out, std::ostream& err);
int cmdMove(const Args& args, std::ostream& out, std::ostream& err);
int cmdUsage(const Args& args, std::ostream& out, std::ostream& err);
int cmdComplete(const Args& args, std::ostream& out, std::ostream& err);
int cmdImport(const Args& args, std::ostream& out, std::ostream& err);

// Backups: a unit read into a folder, written back, compared with a project.
int cmdBackup(const Args& args, std::ostream& out, std::ostream& err);
int cmdRestore(const Args& args, std::ostream& out, std::ostream& err);
int cmdDiff(const Args& args, std::ostream& out, std::ostream& err);
// The week plan of the timers: day by day, next firings, findings, iCalendar file.
int cmdSchedule(const Args& args, std::ostream& out, std::ostream& err);

// The project report as PDF (only in a build with Qt).
int cmdReport(const Args& args, std::ostream& out, std::ostream& err);

// Help text of the global port options and the simulated unit's options.
const char* portOptionsHelp();

}  // namespace vorn::cli
