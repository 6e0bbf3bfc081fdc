// vornctl's editing commands run as a script runs them, checked through
// show --json: new, set, assign, clear, move, usage, complete and import.
#include "base/jsonreader.h"
#include "edit/edittexts.h"
#include "project/eventtime.h"
#include "project/project.h"
#include "project/projectmessages.h"
#include "project/projectops.h"
#include "project/summarytext.h"
#include "support/runprogram.h"
#include "support/samerecord.h"
#include "edit/soundbinding.h"
#include "wizard/wizardfixture.h"
#include "edit/wizardrules.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace vorn {
namespace {

namespace fs = std::filesystem;
using dltest::TempFolder;
using wiztest::readBytes;
using wiztest::writeMp3;
using wiztest::writeNoise;

using test::vornctl;

// The project as show --json gives it (its values live as long as the parse).
JsonParse shown(const std::string& project)
{
    // Checks here are EXPECT because the fatal ASSERT forms need a function that returns void.
    // After a failure the parse is still returned, and the caller's own checks then fail as well.
    const test::ProgramRun run = vornctl({"show", "--json", project});
    EXPECT_EQ(run.status, 0) << run.err;
    JsonParse p = parseJson(run.out);
    EXPECT_TRUE(p.ok) << p.message();
    return p;
}

// A value of the shown project by a short path: "title", "timers.12.hour";
// "timers.12" is "listed" or "absent". Numbers, texts and true/false as
// written; "missing" when there is no such value.
std::string valueAt(const JsonValue& doc, const std::string& path)
{
    // The path is cut at its dots: "timers.12.hour" gives "timers", "12" and "hour", and "title"
    // gives one part. When no dot is left, dot becomes the path's size, so the next start lies
    // beyond the end and the loop stops after the last part. Even an empty path yields one part,
    // so parts[0] exists.
    std::vector<std::string> parts;
    for (std::size_t start = 0, dot; start <= path.size(); start = dot + 1) {
        dot = path.find('.', start);
        if (dot == std::string::npos)
            dot = path.size();
        parts.push_back(path.substr(start, dot - start));
    }
    const JsonValue* v = doc.find(parts[0]);
    if (v && parts.size() > 1) {
        // Items are found by their slot member and not by their position in the array, because the
        // list leaves out events that are not set up. The slot is compared as text, which works
        // because the reader keeps a number's text as written.
        const JsonValue* item = nullptr;
        for (const JsonValue& i : v->items)
            if (const JsonValue* s = i.find("slot"); s && s->text == parts[1])
                item = &i;
        // Two parts ask only whether the slot is there. A wrong list name does not get this far: v
        // is null then, and the answer is "missing" and not "absent", so a misspelt path cannot
        // pass as an absent event.
        if (parts.size() == 2)
            return item ? "listed" : "absent";
        v = item ? item->find(parts[2]) : nullptr;
    }
    if (!v)
        return "missing";
    // A true/false value is held in boolean and not in text, so it needs its own words. Numbers
    // and strings both come from text, which is why the expected values in the tables are strings
    // such as "65".
    if (v->type == JsonValue::Type::Bool)
        return v->boolean ? "true" : "false";
    return v->text;
}

// The result is a string of its own, so a temporary parse may be passed, as in valueAt(shown(p),
// "title"). The parse lives until the call has returned.
std::string valueAt(const JsonParse& doc, const std::string& path)
{
    return valueAt(doc.value, path);
}

// The stream is a temporary that closes at the end of the statement, so the whole text is in the
// file before a following vornctl run opens it. Binary mode keeps line ends as given.
void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// An empty part is found in every text. Rows that leave the expected message empty therefore check
// the exit status and the values only.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Texts as the terminal shows them: line breaks as "\n", the next line indented.
std::string printed(std::string text)
{
    // The dialog texts hold CR LF line ends, while vornctl prints a newline and two spaces. Each
    // pass takes one carriage return away, so the loop ends: "a\r\nb" becomes "a\n  b".
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, "\n  ");
    return text;
}

// One vornctl run on the project and what it must leave behind.
struct EditStep {
    std::vector<std::string> args;  // after the project: vornctl ARGS[0] PROJECT ARGS[1...]
    // 0 means done, 1 that the command was understood but refused or found a problem, 2 that the
    // command line itself was wrong. It also decides which stream is searched for said.
    int status;
    std::string said;                                       // part of standard error (or output, for status 0)
    std::vector<std::pair<std::string, std::string>> then;  // values of show --json afterwards
};

// A new project "Bells" of 16 MByte, as vornctl new makes it.
std::string newBells(const TempFolder& dir)
{
    // 16 MByte shows up later as 16384 kByte, and the comment "a\nb" as "a\r\nb", since line
    // breaks are stored as CR LF. The title and comments are there so that a refused command has
    // something to leave untouched.
    const std::string p = dir / "bells.psf";
    EXPECT_EQ(vornctl({"new", p, "--memory", "16", "--title", "Bells", "--comments", "a\nb"}).status, 0);
    return p;
}

// Steps run in order on one project file, so each starts from what the ones before it left, and
// moving a row can change what later rows must expect. Failures are reported with the full command
// line and do not stop the remaining steps.
void runSteps(const std::string& p, const std::vector<EditStep>& steps)
{
    for (const EditStep& s : steps) {
        std::vector<std::string> args = s.args;
        // The project goes in behind the command name: {"set", "hw", "3"} runs as set PROJECT hw
        // 3. A step therefore needs at least the command in args.
        args.insert(args.begin() + 1, p);
        const test::ProgramRun run = vornctl(args);
        std::string line;
        for (const auto& a : args)
            line += a + " ";
        EXPECT_EQ(run.status, s.status) << line << "\n" << run.out << run.err;
        EXPECT_TRUE(contains(s.status == 0 ? run.out : run.err, s.said)) << line << "\n" << run.out << run.err;
        // Showing the project takes another vornctl run, so it is left out when there is nothing
        // to compare.
        if (s.then.empty())
            continue;
        const JsonParse doc = shown(p);
        for (const auto& [path, value] : s.then)
            EXPECT_EQ(valueAt(doc, path), value) << line << ": " << path;
    }
}

// All five commands name a project that exists already, and all must fail, so the values of
// newBells are expected after each one. The failures differ in kind: an existing file, a text that
// cannot be stored, and a wrong or absent memory size.
TEST(VornctlEdit, NewRefusesWhatTheFileCannotHold)
{
    TempFolder dir;
    const std::string p = newBells(dir);
    const JsonParse fresh = shown(p);
    // The date depends on the day the test runs, so only its form is checked: two digits, two
    // digits and four digits between slashes.
    EXPECT_TRUE(std::regex_match(valueAt(fresh, "summaryDate"), std::regex(R"(\d\d/\d\d/\d\d\d\d)")));
    // The second row gives no --force and still gets the message about the character, so the texts
    // are checked before the existing file is. The title of 100 letters is one over the limit. The
    // last two rows use --force, which leaves the memory option as the only reason to refuse.
    runSteps(p, {
        {{"new", "--memory", "8"}, 1, "give --force to replace it", {{"memorySizeKB", "16384"}, {"title", "Bells"}, {"comments", "a\r\nb"}}},
        {{"new", "--memory", "8", "--title", "\u0416"}, 1, printed(kNotStorableText), {{"title", "Bells"}}},
        {{"new", "--memory", "8", "--title", std::string(100, 't'), "--force"}, 1, "at most 99 characters", {{"title", "Bells"}}},
        {{"new", "--memory", "12", "--force"}, 2, "--memory wants 8, 16, 32 or 64", {{"memorySizeKB", "16384"}}},
        {{"new", "--title", "x", "--force"}, 2, "--memory", {{"memorySizeKB", "16384"}}},
    });
}

// Each kind on its own event; a refusal leaves the event as it was.
TEST(VornctlEdit, SetChangesTheNamedFieldsOnly)
{
    TempFolder dir;
    const std::string p = newBells(dir);
    // Rows build on each other: the second one sets only the polarity, and priority 5 from the
    // first must survive. Days are bits from Monday up, so Mo,su is 1 + 64 = 65, and an empty list
    // is accepted as 0. Priorities 0 and 251 lie just outside 1 to 250. Trigger 62 stays absent
    // through two refused descriptions, which shows that a failed set does not create the event,
    // and appears with the third.
    runSteps(p, {
        {{"set", "hw", "3", "--priority", "5", "--polarity", "inverted", "--input", "loop", "--description", "door"}, 0,
         "Hardware trigger 3: INVERTED, LOOP, priority 5",
         {{"hardwareTriggers.3.priority", "5"}, {"hardwareTriggers.3.polarity", "1"}, {"hardwareTriggers.3.inputType", "1"},
          {"hardwareTriggers.3.description", "door"}}},
        {{"set", "hw", "3", "--polarity", "normal"}, 0, "", {{"hardwareTriggers.3.polarity", "0"}, {"hardwareTriggers.3.priority", "5"}}},
        {{"set", "timer", "12", "--time", "7:30", "--days", "Mo,su", "--priority", "250"}, 0, "Timer 12: 07:30 Mon Sun",
         {{"timers.12.hour", "7"}, {"timers.12.minute", "30"}, {"timers.12.days", "65"}, {"timers.12.priority", "250"}}},
        {{"set", "timer", "12", "--time", "24:00"}, 1, kInvalidTimeText, {{"timers.12.hour", "7"}}},
        {{"set", "timer", "12", "--time", "7:5"}, 1, kInvalidTimeText, {{"timers.12.minute", "30"}}},
        {{"set", "timer", "12", "--days", ""}, 0, "no days", {{"timers.12.days", "0"}}},
        {{"set", "timer", "12", "--days", "Mo,Xy"}, 2, "not 'Xy'", {{"timers.12.days", "0"}}},
        {{"set", "timer", "12", "--priority", "0"}, 1, kPriorityRangeText, {{"timers.12.priority", "250"}}},
        {{"set", "timer", "12", "--priority", "251"}, 1, kPriorityRangeText, {{"timers.12.priority", "250"}}},
        {{"set", "rs485", "62", "--description", "\u0416"}, 1, printed(kDescriptionNotStorableText), {{"rs485Triggers.62", "absent"}}},
        {{"set", "rs485", "62", "--description", std::string(255, 'd')}, 1, kDescriptionTooLongText, {{"rs485Triggers.62", "absent"}}},
        {{"set", "rs485", "62", "--description", "two\nlines"}, 0, "", {{"rs485Triggers.62.description", "two\r\nlines"}, {"rs485Triggers.62.priority", "0"}}},
    });
}

TEST(VornctlEdit, ClearAndMoveAsTheReassignDialogsDo)
{
    TempFolder dir;
    const std::string p = newBells(dir);
    // These three events are the starting point of the steps below, so a failure here ends the
    // test at once instead of producing a row of misleading ones.
    for (const auto& args : std::vector<std::vector<std::string>>{{"set", p, "hw", "3", "--priority", "5"},
                                                                  {"set", p, "timer", "12", "--time", "7:30"},
                                                                  {"set", p, "rs485", "62", "--description", "two\nlines"}})
        ASSERT_EQ(vornctl(args).status, 0);
    // One event is followed through the rows: trigger 3 with priority 5 moves to 5 and then to 6.
    // The first try at 6 is refused because an event is there, and both keep their priorities;
    // --overwrite then replaces it. Targets 17 and 0 lie on either side of the range 1 to 16. A
    // move from trigger 7, which was not set up, must not create trigger 8. At the end trigger 6
    // is still incomplete, as no sound was assigned to it.
    runSteps(p, {
        {{"set", "hw", "4"}, 0, "", {{"hardwareTriggers.4.priority", "0"}}},  // set up, as picking it does
        {{"clear", "hw", "4"}, 0, "Hardware trigger 4 cleared", {{"hardwareTriggers.4", "absent"}}},
        {{"move", "hw", "3", "5"}, 0, "Hardware trigger 3 moved to 5", {{"hardwareTriggers.3", "absent"}, {"hardwareTriggers.5.priority", "5"}}},
        {{"set", "hw", "6", "--priority", "1"}, 0, "", {}},
        {{"move", "hw", "5", "6"}, 1, std::string(kOverwriteTriggerText) + " No", {{"hardwareTriggers.5.priority", "5"}, {"hardwareTriggers.6.priority", "1"}}},
        {{"move", "hw", "5", "6", "--overwrite"}, 0, "the event it held there was replaced", {{"hardwareTriggers.5", "absent"}, {"hardwareTriggers.6.priority", "5"}}},
        {{"move", "hw", "6", "17"}, 1, kHardwareTargetRangeText, {{"hardwareTriggers.6", "listed"}}},
        {{"move", "hw", "6", "0"}, 1, kHardwareTargetRangeText, {{"hardwareTriggers.6", "listed"}}},
        {{"move", "hw", "7", "8"}, 1, "Trigger 7 is not set up", {{"hardwareTriggers.8", "absent"}}},
        {{"move", "timer", "12", "13"}, 2, "timers have no reassign dialog", {{"timers.12", "listed"}}},
        {{"move", "rs485", "62", "1"}, 0, "", {{"rs485Triggers.62", "absent"}, {"rs485Triggers.1.description", "two\r\nlines"}}},
        {{"complete"}, 1, "Trigger 6 is incomplete", {}},
    });
}

TEST(VornctlEdit, UsageErrorsChangeNothing)
{
    TempFolder dir;
    const std::string p = newBells(dir);
    // Timer 12 is set up first so that the last row, a clear with one argument too many, has an
    // event it could wrongly remove.
    ASSERT_EQ(vornctl({"set", p, "timer", "12", "--time", "7:30"}).status, 0);
    // Wrong numbers, options of another kind of event, unknown, repeated or valueless options and
    // surplus arguments all give status 2. Hardware triggers end at 16, timers and rs485 triggers
    // at 62. The usage row in the middle shows that the project can still be read and holds no
    // audio.
    runSteps(p, {
        {{"set", "hw", "17"}, 2, "hw wants an event number 1..16", {{"hardwareTriggers.17", "absent"}}},
        {{"set", "rs485", "63"}, 2, "rs485 wants an event number 1..62", {}},
        {{"set", "timer", "0"}, 2, "timer wants an event number 1..62", {}},
        {{"set", "timer", "1", "--polarity", "normal"}, 2, "for hardware triggers (hw) only", {{"timers.1", "absent"}}},
        {{"set", "hw", "1", "--days", "Mo"}, 2, "for timers only", {{"hardwareTriggers.1", "absent"}}},
        {{"usage"}, 0, "0kB used, 0%", {}},
        {{"set", "hw"}, 2, "Usage: vornctl set", {}},
        {{"set", "disk", "1"}, 2, "hw, timer or rs485, not 'disk'", {}},
        {{"set", "hw", "1", "--colour", "red"}, 2, "unknown option '--colour'", {{"hardwareTriggers.1", "absent"}}},
        {{"set", "hw", "1", "--priority"}, 2, "--priority needs a value", {}},
        {{"set", "hw", "1", "--priority", "1", "--priority", "2"}, 2, "--priority is given twice", {}},
        {{"clear", "timer", "12", "extra"}, 2, "Usage: vornctl clear", {{"timers.12", "listed"}}},
    });
}

TEST(VornctlEdit, AReadOnlyProjectIsRefusedAndForceReplacesAProject)
{
    TempFolder dir;
    const std::string p = newBells(dir);
    ASSERT_EQ(vornctl({"set", p, "hw", "6", "--priority", "1"}).status, 0);

    // A read-only project is shown, and every edit refuses it.
    const auto before = readBytes(p);
    // The bytes are read before the mode changes and compared once after all edits, so a change by
    // any of the five commands would show.
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
    // A real MP3 file, so that the assign below has no reason to fail other than the read-only
    // project.
    const std::string mp3 = writeMp3(dir / "bell.mp3");
    // The last command has --force and must fail too: the option permits replacing an existing
    // project, but not a read-only one.
    const std::vector<std::vector<std::string>> edits = {
        {"set", p, "hw", "6", "--priority", "9"}, {"clear", p, "hw", "6"},          {"move", p, "hw", "6", "7"},
        {"assign", p, "hw", "6", mp3},           {"new", p, "--memory", "8", "--force"},
    };
    for (const auto& args : edits) {
        const test::ProgramRun run = vornctl(args);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_TRUE(contains(run.err, kReadOnlyProjectText)) << args[0] << ": " << run.err;
    }
    EXPECT_EQ(readBytes(p), before);
    // Reading needs no write permission, so usage still succeeds on the read-only file.
    EXPECT_EQ(vornctl({"usage", p}).status, 0);
    EXPECT_EQ(vornctl({"set", dir / "missing.psf", "hw", "1"}).err,
              "vornctl: " + (dir / "missing.psf") + ": " + kProjectNotFoundText + "\n");

    // --force replaces a project with a new one.
    ASSERT_EQ(::chmod(p.c_str(), 0644), 0);
    // The project still holds trigger 6 and the title "Bells" here. Both must be gone afterwards,
    // which shows that --force starts a new project and carries nothing over. 64 MByte is 65536
    // kByte.
    const test::ProgramRun again = vornctl({"new", p, "--memory", "64", "--copy-audio", "--force"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "Created " + p + ": 64 MByte, audio files copied into the project folder\n");
    const JsonParse replaced = shown(p);
    EXPECT_EQ(valueAt(replaced, "memorySizeKB"), "65536");
    EXPECT_EQ(valueAt(replaced, "copyAudioFiles"), "true");
    EXPECT_EQ(valueAt(replaced, "hardwareTriggers.6"), "absent");
    EXPECT_EQ(valueAt(replaced, "title"), "");
}

// The steps follow the table of audio files: a file already listed is shared, a new one takes a
// free entry, and an entry is freed when its last event leaves it. Refused files leave the event's
// binding as it was.
TEST(VornctlEdit, AssignBindsAsTheSoundPageDoes)
{
    TempFolder dir;
    const std::string p = dir / "place.psf";
    ASSERT_EQ(vornctl({"new", p, "--memory", "8"}).status, 0);
    // Only triggers 1 and 2 are set up. Trigger 3 is left out on purpose, for the step that must
    // be refused because its event is not enabled.
    for (const char* hw : {"1", "2"})
        ASSERT_EQ(vornctl({"set", p, "hw", hw, "--priority", "1"}).status, 0);
    const std::string a = writeMp3(dir / "a.mp3", 12, 1), b = writeMp3(dir / "b.mp3", 12, 2);
    const std::string mono = writeMp3(dir / "mono.mp3", 12, 3, testing::kMpeg1L3_128k_44k_Mono);

    struct Step {
        std::string event, file;
        int status;
        std::string said;
        std::vector<std::pair<std::string, std::string>> then;
    };
    // Traced through: triggers 1 and 2 share entry 1 for a; trigger 1 then takes entry 2 for b;
    // trigger 2 follows to b and entry 1 becomes free. The mono file goes into entry 1, because
    // trigger 2 still plays entry 2. From there on trigger 1 must keep entry 1 through the
    // refusals: an event not set up, a file that is no MP3, one that is missing, a folder, and
    // noise under an .mp3 name.
    const Step steps[] = {
        {"1", a, 0, "Hardware trigger 1 plays audio file 1: " + a + " (44100 Hz, 128 kbit/s, Joint Stereo)",
         {{"hardwareTriggers.1.audioIndex", "1"}, {"audioFiles.1.path", a}, {"audioFiles.1.sampleRate", "44100"},
          {"audioFiles.1.bitRate", "128"}, {"audioFiles.1.stereo", "true"}, {"audioFiles.1.fileKind", "1"}}},
        // Sharing: the same file, the same entry.
        {"2", a, 0, "plays audio file 1", {{"hardwareTriggers.2.audioIndex", "1"}, {"audioFiles.2", "absent"}}},
        // Rebinding one of two: the shared entry stays.
        {"1", b, 0, "plays audio file 2", {{"hardwareTriggers.1.audioIndex", "2"}, {"audioFiles.1.path", a}}},
        // Rebinding the last user: its entry is freed.
        {"2", b, 0, "Audio file 1 is no longer used", {{"hardwareTriggers.2.audioIndex", "2"}, {"audioFiles.1", "absent"}}},
        // A file taken over the event's own entry, when no other event plays it.
        {"1", mono, 0, "(44100 Hz, 128 kbit/s, Mono)", {{"hardwareTriggers.1.audioIndex", "1"}, {"audioFiles.1.stereo", "false"}}},
        {"3", a, 1, "The trigger Is Not enabled!", {{"hardwareTriggers.3", "absent"}, {"audioFiles.3", "absent"}}},
        {"1", writeNoise(dir / "noise.wav"), 1, "not an MP3 file", {{"hardwareTriggers.1.audioIndex", "1"}}},
        {"1", dir / "missing.mp3", 1, "No such file or directory", {{"hardwareTriggers.1.audioIndex", "1"}}},
        {"1", dir.path(), 1, "not a regular file", {{"hardwareTriggers.1.audioIndex", "1"}}},
        // Not MPEG audio: refused, the unit could not play it.
        {"1", writeNoise(dir / "noise.mp3"), 1, "noise.mp3 is not MPEG audio (MP3): the VORN Hardware cannot play it",
         {{"hardwareTriggers.1.audioIndex", "1"}, {"audioFiles.1.sampleRate", "44100"}}},
    };
    for (const Step& s : steps) {
        const test::ProgramRun run = vornctl({"assign", p, "hw", s.event, s.file});
        EXPECT_EQ(run.status, s.status) << s.file << "\n" << run.out << run.err;
        // Both streams are searched together, since successes speak on standard output and
        // refusals on standard error.
        EXPECT_TRUE(contains(run.out + run.err, s.said)) << s.file << "\n" << run.out << run.err;
        const JsonParse doc = shown(p);
        for (const auto& [path, value] : s.then)
            EXPECT_EQ(valueAt(doc, path), value) << s.file << ": " << path;
    }
}

// A full table is built directly in the record, which is quicker than 62 assigns and needs no
// audio files, only their paths. What happens next depends on whether the event shares its entry
// or is its only user.
TEST(VornctlEdit, AssignKeepsTheSixtyTwoFileLimit)
{
    TempFolder dir;
    const std::string p = dir / "full.psf";
    auto r = std::make_unique<ProjectRecord>();
    initProject(*r);
    r->memorySizeKB.set(65536);
    // Timer n plays entry n, so all 62 entries are filled and in use, and none can be taken for a
    // new file.
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        ASSERT_TRUE(r->audio(n).path.assign(dir / ("f" + std::to_string(n) + ".mp3")));
        r->audio(n).fileKind = 1;
        r->timer(n) = {1, 1, 1, 0, 0, static_cast<std::uint8_t>(n), 0, {}};
    }
    r->hardware(1) = {1, 0, 1, 0, 1, 0, {}};  // shares entry 1 with timer 1
    createProjectFile(p, *r);
    const std::string extra = writeMp3(dir / "extra.mp3");

    // Trigger 1 leaving entry 1 would not free it, because timer 1 plays it too. With no free
    // entry for the new file, the command must fail and keep the binding.
    test::ProgramRun run = vornctl({"assign", p, "hw", "1", extra});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vornctl: " + printed(kTableFullText) + "\n");
    EXPECT_EQ(valueAt(shown(p), "hardwareTriggers.1.audioIndex"), "1");  // keeps its file

    // A file the table holds is shared; an event that alone plays its file
    // lets it go for the new one.
    run = vornctl({"assign", p, "hw", "1", dir / "f9.mp3"});
    // Being listed in the table is not enough: the file itself must exist to be assigned. Once it
    // does, trigger 1 shares entry 9 with timer 9 and no new entry is needed.
    EXPECT_EQ(run.status, 1) << "f9.mp3 does not exist: " << run.out;
    writeMp3(dir / "f9.mp3");
    EXPECT_EQ(vornctl({"assign", p, "hw", "1", dir / "f9.mp3"}).status, 0);
    EXPECT_EQ(valueAt(shown(p), "hardwareTriggers.1.audioIndex"), "9");
    // Timer 62 is the only user of entry 62, so the entry can be given to the new file although
    // the table is full.
    run = vornctl({"assign", p, "timer", "62", extra});
    EXPECT_EQ(run.status, 0) << run.err;
    const JsonParse doc = shown(p);
    EXPECT_EQ(valueAt(doc, "timers.62.audioIndex"), "62");
    EXPECT_EQ(valueAt(doc, "audioFiles.62.path"), extra);
}

TEST(VornctlEdit, AssignCopiesIntoTheProjectFolder)
{
    TempFolder dir;
    fs::create_directories(dir / "proj");
    fs::create_directories(dir / "one");
    fs::create_directories(dir / "two");
    // Both source files are called bell.mp3, so their copies in the project folder share this one
    // path. That clash is what the steps are about.
    const std::string p = dir / "proj/copy.psf", target = dir / "proj/bell.mp3";
    ASSERT_EQ(vornctl({"new", p, "--memory", "8", "--copy-audio"}).status, 0);
    for (const char* hw : {"1", "2"})
        ASSERT_EQ(vornctl({"set", p, "hw", hw, "--priority", "1"}).status, 0);
    const std::string one = writeMp3(dir / "one/bell.mp3", 12, 1), two = writeMp3(dir / "two/bell.mp3", 12, 2);

    // A step names the message that must appear, the word that must not, and the source whose
    // bytes the copy must equal afterwards. The bytes matter because the path in the project is
    // the same in every step.
    struct Step {
        std::vector<std::string> args;
        std::string said;
        std::string absent;       // not in the output
        std::string targetLike;   // the file whose bytes the copy in the project folder holds
    };
    // The copy holds the first file after steps one and two, and the second file from step three
    // on, when --replace overwrites it. In the last step the picked file is the copy itself, so it
    // must be neither copied nor changed.
    const Step steps[] = {
        {{"1", one}, "Copied " + one + " to " + target, "Kept", one},
        // Two files of one name map to one copy: without --replace the copy
        // already in the project folder is used as it is.
        {{"2", two}, "Kept the file already in the project folder: " + target, "Copied", one},
        {{"2", two, "--replace"}, "Copied " + two + " to " + target, "Kept", two},
        // A file picked from the project folder is not copied.
        {{"1", target}, "Hardware trigger 1 plays audio file 1: " + target, "Copied", two},
    };
    for (const Step& s : steps) {
        std::vector<std::string> args = {"assign", p, "hw"};
        args.insert(args.end(), s.args.begin(), s.args.end());
        const test::ProgramRun run = vornctl(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(contains(run.out, s.said)) << run.out;
        EXPECT_FALSE(contains(run.out, s.absent)) << run.out;
        EXPECT_EQ(readBytes(target), readBytes(s.targetLike)) << s.args[1];
        const JsonParse doc = shown(p);
        // Since the path is the same for both triggers, they share entry 1 throughout, whichever
        // source file was given.
        EXPECT_EQ(valueAt(doc, "audioFiles.1.path"), target);
        EXPECT_EQ(valueAt(doc, "hardwareTriggers." + s.args[0] + ".audioIndex"), "1");
    }

    // A copy that cannot be made keeps the event's file.
    fs::create_directories(dir / "proj/gong.mp3");
    // A folder already has the name the copy would get, so copying fails. Trigger 2 must then stay
    // on entry 1 and not point at a file that was never made.
    const test::ProgramRun run = vornctl({"assign", p, "hw", "2", writeMp3(dir / "one/gong.mp3")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, kCopyFailedText)) << run.err;
    EXPECT_EQ(valueAt(shown(p), "hardwareTriggers.2.audioIndex"), "1");
}

TEST(VornctlEdit, UsageAndCompleteExitAsTheDetailsViewDecides)
{
    TempFolder dir;
    // 4u << 20 is 4194304 bytes, or 4096 kByte: half of the smallest memory of 8192. The one-byte
    // file has its extension in capitals, which must be accepted as well.
    const std::string big = dltest::makeFile(dir / "big.mp3", 4u << 20), small = dltest::makeFile(dir / "small.MP3", 1);
    struct Case {
        std::vector<std::string> files;  // audio slots 1, 2, ...
        int memoryKB;
        int status;
        std::string out, err;
    };
    // One big file gives 50%. Two give 8192 of 8192 kByte, and that already counts as not fitting,
    // with status 1. One byte rounds down to 0kB but shows as <1% and not 0%. A missing file
    // prints no sum at all, an .mp2 file is refused by its kind, and a memory size of 0 leaves no
    // percentage to work out.
    const Case cases[] = {
        {{}, 8192, 0, "0kB used, 0%\n", ""},
        {{small}, 8192, 0, "0kB used, <1%\n", ""},
        {{big}, 8192, 0, "4096kB used, 50%\n", ""},
        {{big, dltest::makeFile(dir / "big2.mp3", 4u << 20)}, 8192, 1, "8192kB used, 100%\n", "do not fit"},
        {{big, dir / "gone.mp3"}, 8192, 1, "", "Audio file 2 is missing: " + (dir / "gone.mp3")},
        {{dltest::makeFile(dir / "song.mp2", 10)}, 8192, 1, "One or more files are not compatible audio files!\n",
         "audio file 1 is neither a .wav nor an .mp3 file"},
        {{big}, 0, 1, "4096kB used; memory size unknown: set it in the Properties\n", "The memory size of this project (0 kByte)"},
    };
    for (const Case& c : cases) {
        auto r = std::make_unique<ProjectRecord>();
        initProject(*r);
        r->memorySizeKB.set(c.memoryKB);
        for (std::size_t k = 0; k < c.files.size(); ++k) {
            // Slots count from 1, so the first file of a row lands in audio slot 1; the messages
            // about file 1 and file 2 rely on this.
            ASSERT_TRUE(r->audio(k + 1).path.assign(c.files[k]));
            r->audio(k + 1).fileKind = 1;
        }
        createProjectFile(dir / "p.psf", *r);
        const test::ProgramRun run = vornctl({"usage", dir / "p.psf"});
        EXPECT_EQ(run.status, c.status) << c.out;
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(contains(run.err, c.err)) << run.err;
        // Standard error must be empty exactly when the status is 0. The line above cannot tell,
        // because an empty expected text is found in any output.
        EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
    }

    // complete names the first incomplete event, hardware before timers.
    auto r = std::make_unique<ProjectRecord>();
    initProject(*r);
    r->memorySizeKB.set(8192);
    r->audio(1).path.assign(big);
    // Timer 1 has priority 5, the time 7:00 and audio file 1, but no day, so the missing day is
    // the one thing to report.
    r->timer(1) = {1, 5, 0, 7, 0, 1, 0, {}};
    createProjectFile(dir / "c.psf", *r);
    test::ProgramRun run = vornctl({"complete", dir / "c.psf"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              std::string("vornctl: Schedule 1") + edittext::kIncompleteScheduleSuffix + "\n  Timer 1: no active day\n");
    // Timer 1 is still without a day here, yet the message must name trigger 3 alone: hardware
    // triggers come first, and only the first incomplete event is reported.
    r->hardware(3) = {1, 0, 0, 0, 1, 0, {}};
    createProjectFile(dir / "c.psf", *r);
    run = vornctl({"complete", dir / "c.psf"});
    EXPECT_EQ(run.err,
              std::string("vornctl: Trigger 3") + edittext::kIncompleteTriggerSuffix + "\n  Trigger 3: no priority\n");
    // Both gaps are closed before the last run, the trigger's priority and the timer's day (bit 0,
    // Monday), so that nothing incomplete is left.
    r->hardware(3).priority = 1;
    r->timer(1).days = 0x01;
    createProjectFile(dir / "c.psf", *r);
    run = vornctl({"complete", dir / "c.psf"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Every event in use is complete\n");
}

// Every project file the tests have, and those the commands write: show
// --json, then import, gives back the same record.
TEST(VornctlImport, RoundTripGivesBackTheSameRecord)
{
    TempFolder dir;
    std::vector<std::string> projects;
    // The folder also may hold files that do not load as projects; those are passed over. The
    // check after the loop makes sure that at least two remain, so the test cannot pass on an
    // empty list.
    for (const auto& f : fs::directory_iterator(std::string(VORN_SOURCE_DIR) + "/tests/fuzz/corpus/project")) {
        auto r = std::make_unique<ProjectRecord>();
        if (loadProjectFile(f.path().string(), *r) == LoadResult::Ok)
            projects.push_back(f.path().string());
    }
    ASSERT_GE(projects.size(), 2u);
    ASSERT_EQ(vornctl({"demo", dir / "demo"}).status, 0);
    projects.push_back(dir / "demo/demo.psf");

    // One built by the commands, with a slot that a clear emptied.
    const std::string built = dir / "built.psf";
    const std::string a = writeMp3(dir / "a.mp3", 12, 1), b = writeMp3(dir / "b.mp3", 12, 2);
    // File a gets entry 1 and b entry 2, which timer 62 and rs485 trigger 1 share. Clearing
    // trigger 2 empties entry 1 in front of a used one, and the move leaves a gap among the rs485
    // triggers. The title has letters outside ASCII that the project can store, and the comments
    // have a line break.
    const std::vector<std::vector<std::string>> script = {
        {"new", built, "--memory", "32", "--title", "Caf\u00e9 \u20ac", "--comments", "one\ntwo"},
        {"set", built, "hw", "2", "--priority", "3", "--polarity", "inverted", "--description", "tab\there"},
        {"set", built, "timer", "62", "--priority", "250", "--time", "23:59", "--days", "Mo,Tu,We,Th,Fr,Sa,Su"},
        {"set", built, "rs485", "1", "--priority", "1"},
        {"assign", built, "hw", "2", a},
        {"assign", built, "timer", "62", b},
        {"assign", built, "rs485", "1", b},
        {"clear", built, "hw", "2"},
        {"move", built, "rs485", "1", "40"},
    };
    for (const auto& args : script)
        ASSERT_EQ(vornctl(args).status, 0) << args[0];
    projects.push_back(built);

    for (const std::string& project : projects) {
        const test::ProgramRun json = vornctl({"show", "--json", project});
        ASSERT_EQ(json.status, 0) << project;
        writeText(dir / "p.json", json.out);
        const std::string copy = dir / "copy.psf";
        // Import refuses an existing target without --force, so the copy of the previous round has
        // to go first.
        fs::remove(copy);
        const test::ProgramRun run = vornctl({"import", dir / "p.json", copy});
        ASSERT_EQ(run.status, 0) << project << "\n" << run.err;
        auto original = std::make_unique<ProjectRecord>(), back = std::make_unique<ProjectRecord>();
        ASSERT_EQ(loadProjectFile(project, *original), LoadResult::Ok);
        ASSERT_EQ(loadProjectFile(copy, *back), LoadResult::Ok);
        // The records are compared field by field and not only through the JSON text, which would
        // miss a value that show leaves out and import therefore loses. Showing the copy again
        // then checks the text itself.
        EXPECT_EQ(test::recordDifference(*original, *back), "") << project;
        EXPECT_EQ(vornctl({"show", "--json", copy}).out, json.out) << project;
    }
    // The emptied slot came back as it was: stereo 0, not a new project's 1.
    auto r = std::make_unique<ProjectRecord>();
    ASSERT_EQ(loadProjectFile(built, *r), LoadResult::Ok);
    EXPECT_TRUE(r->audio(1).path.empty());
    EXPECT_EQ(r->audio(1).stereo, 0);
}

TEST(VornctlImport, RefusesBadDocumentsAndWritesNothing)
{
    TempFolder dir;
    const std::string p = dir / "p.psf", existing = dir / "existing.psf";
    // The project needs a complete timer with a sound, because the cases below replace pieces of
    // its JSON: the hour, day, priority, slot and audio index must all be there to be found.
    ASSERT_EQ(vornctl({"new", existing, "--memory", "8"}).status, 0);
    ASSERT_EQ(vornctl({"set", existing, "timer", "3", "--time", "7:00", "--days", "Mo", "--priority", "2"}).status, 0);
    ASSERT_EQ(vornctl({"assign", existing, "timer", "3", writeMp3(dir / "a.mp3")}).status, 0);
    const std::string json = vornctl({"show", "--json", existing}).out;
    const auto kept = readBytes(existing);

    struct Case {
        std::string from, to;
        std::string said;
    };
    // Each case spoils one place of a good document, and the message must name that place. Days
    // are seven bits, so 127 is the highest value and 200 is refused. A bad slot number cannot
    // name its item, so the item is named by its position, as "item 1". Audio index 2 is within
    // the range of slots, but the document lists only slot 1. The last three cases are refused as
    // JSON, before any field is looked at.
    const Case cases[] = {
        {"\"hour\": 7", "\"hour\": \"7\"", "timers[slot 3].hour: must be a whole number 0..23, not a string"},
        {"\"hour\": 7", "\"hour\": 24", "timers[slot 3].hour: must be a whole number 0..23, not 24"},
        {"\"days\": 1", "\"days\": 200", "timers[slot 3].days: must be a whole number 0..127, not 200"},
        {"\"priority\": 2", "\"priority\": 300", "timers[slot 3].priority: must be a whole number 0..250, not 300"},
        {"\"slot\": 3", "\"slot\": 63", "timers[item 1].slot: must be a whole number 1..62, not 63"},
        {"\"days\": 1", "\"days\": 1, \"colour\": \"red\"", "timers[slot 3].colour: unknown key"},
        {"\"audioIndex\": 1", "\"audioIndex\": 2", "timers[slot 3].audioIndex: must be 0 or a slot of audioFiles (1), not 2"},
        {"\"memorySizeKB\": 8192", "\"memorySizeKB\": 8000", "memorySizeKB: must be 8192, 16384, 32768 or 65536, not 8000"},
        {"\"title\": \"\"", "\"title\": \"\\u0416\"", "title: must be a string of at most 99 Windows-1252 characters, not one with a character outside"},
        {"\"minute\": 0", "\"minute\": 0, \"minute\": 1", "the key \"minute\" appears twice in one object"},
        {"\n}\n", "\n", "the document ends inside an object"},
        {"\"timers\": [", "\"timers\": [}", "not a JSON value"},
    };
    for (const Case& c : cases) {
        std::string doc = json;
        const auto at = doc.find(c.from);
        // If the layout of show --json changes, the piece to replace is not found; the test then
        // stops here instead of importing an unspoilt document.
        ASSERT_NE(at, std::string::npos) << c.from;
        doc.replace(at, c.from.size(), c.to);
        writeText(dir / "bad.json", doc);
        // One target does not exist and the other does. With --force an existing file is no reason
        // to refuse, so the failure must come from the document, and neither target may be created
        // or changed.
        for (const std::string& target : {p, existing}) {
            const test::ProgramRun run = vornctl({"import", dir / "bad.json", target, "--force"});
            EXPECT_EQ(run.status, 1) << c.to;
            // rfind with position 0 can match only at the start, so this requires the message to
            // begin with the name of the document.
            EXPECT_EQ(run.err.rfind("vornctl: " + (dir / "bad.json") + ": ", 0), 0u) << run.err;
            EXPECT_TRUE(contains(run.err, c.said)) << run.err;
        }
        EXPECT_FALSE(fs::exists(p)) << c.to;
        EXPECT_EQ(readBytes(existing), kept) << c.to;
    }
    // No temporary file is left behind.
    for (const auto& f : fs::directory_iterator(dir.path()))
        EXPECT_FALSE(contains(f.path().filename().string(), ".tmp")) << f.path();

    // The document itself is fine: an existing file needs --force, a
    // read-only one is never replaced, and the document may come on
    // standard input.
    writeText(dir / "good.json", json);
    test::ProgramRun run = vornctl({"import", dir / "good.json", existing});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, "give --force to replace it")) << run.err;
    ASSERT_EQ(::chmod(existing.c_str(), 0444), 0);
    run = vornctl({"import", dir / "good.json", existing, "--force"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, kReadOnlyProjectText)) << run.err;
    // /dev/zero has no end, so it has to be turned away by its kind before reading starts.
    EXPECT_EQ(vornctl({"import", "/dev/zero", p}).err, "vornctl: /dev/zero: not a regular file\n");
    EXPECT_EQ(vornctl({"import", dir / "good.json"}).status, 2);
    // The name "-" stands for standard input, which the run takes from good.json here.
    test::RunOptions fromInput;
    fromInput.input = dir / "good.json";
    EXPECT_EQ(vornctl({"import", "-", p}, fromInput).status, 0);
    auto a = std::make_unique<ProjectRecord>(), b = std::make_unique<ProjectRecord>();
    // The document came from the existing project, whose file the refused imports left alone, so
    // the project read from standard input must equal it field by field.
    ASSERT_EQ(loadProjectFile(existing, *a), LoadResult::Ok);
    ASSERT_EQ(loadProjectFile(p, *b), LoadResult::Ok);
    EXPECT_EQ(test::recordDifference(*a, *b), "");
}

}  // namespace
}  // namespace vorn
