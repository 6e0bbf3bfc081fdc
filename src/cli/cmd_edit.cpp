// vornctl's project editing commands: new, set, assign, clear, move, usage,
// complete and import. Each runs the core operation that the windows run
// (the summary dialog, the set-up pages, the sound page, the details view and
// its reassign dialogs) and prints what came of it.
#include "cli/commands.h"

#include "audio/audioinfo.h"
#include "audio/audiosummary.h"
#include "base/fileerror.h"
#include "base/jsonreader.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "base/terminaltext.h"
#include "cli/numbers.h"
#include "cli/convertcli.h"
#include "cli/projectcli.h"
#include "edit/completeness.h"
#include "edit/memoryusage.h"
#include "base/systemclock.h"
#include "project/codepage.h"
#include "project/eventtime.h"
#include "project/memorysize.h"
#include "project/eventkinds.h"
#include "project/projectjson.h"
#include "project/project.h"
#include "project/projectmessages.h"
#include "project/projectops.h"
#include "project/summarytext.h"
#include "edit/soundbinding.h"
#include "edit/wizardrules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>

namespace vorn::cli {

namespace {

// Each usage text ends in its own newline, because usageError writes it out as it stands.
constexpr const char* kNewUsage =
    "Usage: vornctl new PROJECT.psf --memory 8|16|32|64 [--title T] [--subject S] [--author A] [--manager M]\n"
    "                   [--company C] [--category C] [--keywords K] [--comments TEXT] [--copy-audio] [--force]\n";
constexpr const char* kSetUsage =
    "Usage: vornctl set PROJECT.psf hw|timer|rs485 N [--priority 1..250] [--description TEXT]\n"
    "                   (hardware and rs-485 are taken too)\n"
    "                   hw:    [--polarity normal|inverted] [--input pulse|loop]\n"
    "                   timer: [--time H:MM] [--days Mo,Tu,We,Th,Fr,Sa,Su]\n";
constexpr const char* kAssignUsage = "Usage: vornctl assign PROJECT.psf hw|timer|rs485 N FILE.mp3 [--replace]\n"
                                    "       vornctl assign PROJECT.psf hw|timer|rs485 N FILE --convert [--replace]\n"
                                    "                      [--preset speech|music|hq] [--rate HZ] [--bitrate KBPS]\n"
                                    "                      [--mono] [--trim DBFS] [--loudness LUFS] [--lead-in SECONDS]\n";
constexpr const char* kClearUsage = "Usage: vornctl clear PROJECT.psf hw|timer|rs485 N\n";
constexpr const char* kMoveUsage = "Usage: vornctl move PROJECT.psf hw|rs485 FROM TO [--overwrite]\n";
constexpr const char* kUsageUsage = "Usage: vornctl usage PROJECT.psf\n";
constexpr const char* kCompleteUsage = "Usage: vornctl complete PROJECT.psf\n";
constexpr const char* kImportUsage = "Usage: vornctl import FILE.json|- PROJECT.psf [--force]\n";

// The two-letter day names of --days, Monday first (the order of kDayBits).
constexpr const char* kDayWords[7] = {"mo", "tu", "we", "th", "fr", "sa", "su"};

// Ends a command with status 2, which marks a wrong command line, while failure gives 1 for an
// operation that did not go through. The callers pass the error text of splitArgs or parseEvent;
// when splitArgs accepts the options but the count of words is wrong, that text is still empty and
// the usage is printed alone.
int usageError(std::ostream& err, const std::string& what, const char* usage)
{
    if (!what.empty())
        err << "vornctl: " << terminalSafe(what) << "\n";
    err << usage;
    return 2;
}

// Takes messages of several lines as well, such as the missing file text of cmdUsage, which is why
// it calls terminalSafeLines where usageError calls terminalSafe.
int failure(std::ostream& err, const std::string& what)
{
    err << "vornctl: " << terminalSafeLines(what, "  ") << "\n";
    return 1;
}

// An operation's outcome: 0 when it went through, otherwise its message and 1.
int shown(std::ostream& err, const OpOutcome& outcome, const std::string& context = {})
{
    // The 0 also means "go on": callers write if (const int status = shown(...)) return status, so
    // a successful operation falls through to the command's own output.
    if (outcome.ok())
        return 0;
    return failure(err, context.empty() ? outcome.message : context + ": " + outcome.message);
}

// The project of an editing command: opened, and refused when read-only.
std::unique_ptr<ProjectDocument> openForEdit(const std::string& arg, std::ostream& err)
{
    // The document is handed to the caller, who owns it until the command returns. On nullptr the
    // callers return 1 and print nothing more, so the reason has to reach err in here.
    auto doc = std::make_unique<ProjectDocument>();
    if (!openProjectLocked(arg, *doc, err))
        return nullptr;
    // Checked before the command runs its operation, so that a project that may not be written is
    // refused before anything in it is changed.
    if (doc->readOnly) {
        failure(err, doc->projectPath + ": " + kReadOnlyProjectText);
        return nullptr;
    }
    return doc;
}

// "hw 3" as a project's event: the kind and number words, or a usage error.
bool parseEvent(const std::string& kindWord, const std::string& numberWord, EventKind& kind, std::size_t& n,
                std::string& error)
{
    // The kind is settled first because the range of valid numbers, and the text that explains it,
    // depend on the kind.
    const auto k = kindFromWord(kindWord);
    if (!k) {
        error = "the kind of event is hw, timer or rs485, not '" + kindWord + "' (hardware and rs-485 are taken too)";
        return false;
    }
    const auto number = parseEventNumber(*k, numberWord);
    if (!number) {
        error = eventRangeText(*k) + ", not '" + numberWord + "'";
        return false;
    }
    // The results are stored once both words have been accepted. After a false return kind and n
    // are as the caller left them, and error holds the reason.
    kind = *k;
    n = *number;
    return true;
}

std::string eventName(EventKind kind, std::size_t n)
{
    return std::string(kindName(kind)) + " " + std::to_string(n);
}

// "Mo,Fr" as day bits; an empty text is no day.
std::optional<std::uint8_t> parseDays(const std::string& text, std::string& bad)
{
    // For "Mo,Fr" the first pass finds the comma at 2 and sets kDayBits[0], then start becomes 3.
    // No comma follows, so the end is 5, "fr" sets kDayBits[4], and start becomes 6, which ends
    // the loop.
    std::uint8_t days = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        // The last word has no comma after it, so it runs to the end of the text.
        if (comma == std::string::npos)
            comma = text.size();
        // A copy is turned to lower case, so that bad can give the word back as it was typed. Just
        // the letters A to Z are changed, whatever the locale.
        std::string word = text.substr(start, comma - start);
        for (char& c : word)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        bool known = false;
        for (std::size_t d = 0; d < 7; ++d) {
            if (word == kDayWords[d]) {
                // The bits are joined with OR, so a day named twice counts once.
                days |= kDayBits[d];
                known = true;
            }
        }
        // An empty word matches no day name, so "Mo,,Fr" and ",Mo" are refused here, with an empty
        // text in bad.
        if (!known) {
            bad = text.substr(start, comma - start);
            return std::nullopt;
        }
        start = comma + 1;
        // Without this test "Mo," would be accepted, because start would equal the size and the
        // loop would simply end. When the last word has no comma after it, comma is the size
        // itself, so comma + 1 is one past it and the test does not hold.
        if (comma + 1 == text.size()) {  // a trailing comma
            bad = text;
            return std::nullopt;
        }
    }
    return days;
}

// Reads the whole file (or standard input for "-"), at most limit + 1 bytes,
// so that a document over the limit is refused by its reader, not read whole.
bool readDocument(const std::string& name, std::size_t limit, std::string& text, std::string& error)
{
    // Standard input gets no owner, so it is not closed here. A file opened by name is handed to
    // owner, which covers each return below.
    int fd = STDIN_FILENO;
    std::unique_ptr<Fd> owner;
    if (name != "-") {
        int openError = 0;
        // The reason comes back in openError and is put into words by openErrorText, unlike the
        // read error below, which is taken from errno.
        fd = tryOpenRegular(name, O_RDONLY, openError);
        if (fd < 0) {
            error = openErrorText(openError);
            return false;
        }
        owner = std::make_unique<Fd>(fd);
    }
    // The extra byte is what shows that a document is too long. With a limit of 10, a file of 50
    // bytes gives 11 bytes of text, and a file of exactly 10 gives 10.
    text.resize(limit + 1);
    const auto got = readUpTo(fd, text.data(), text.size());
    if (!got) {
        // errno is read straight after the failed read, before another call can change it.
        error = std::strerror(errno);
        return false;
    }
    // Cut back to the bytes that were read, or the document would end in a run of null bytes.
    text.resize(*got);
    return true;
}

}  // namespace

// Collects the options into a SummaryInput, lets createProject check and write it, and reports
// from the resulting record. The memory size is the one option that must be given.
int cmdNew(const Args& args, std::ostream& out, std::ostream& err)
{
    // The order matters twice: the position of an option is the index of its text in input.texts,
    // and outcome.field comes back as an index into this same table. For example, field 2 names
    // --author.
    static const char* const kTextOptions[8] = {"--title",   "--subject",  "--author",   "--manager",
                                                "--company", "--category", "--keywords", "--comments"};
    std::vector<OptionDef> known{{"--memory", true}, {"--copy-audio", false}, {"--force", false}};
    for (const char* o : kTextOptions)
        known.push_back({o, true});
    CommandArgs a;
    std::string error;
    if (!splitArgs(args, known, a, error) || a.words.size() != 1)
        return usageError(err, error, kNewUsage);
    const std::string* memory = a.value("--memory");
    if (!memory)
        return usageError(err, std::string("new wants the unit's memory size: --memory ") + kMemorySizesMBText + " (MByte)", kNewUsage);
    std::int64_t mb = 0;
    // The range test comes first and keeps the product with 1024 small. A number such as 12 passes
    // it and is then judged by isValidMemorySize as 12288.
    if (!parseNumber(*memory, 8, 64, mb) || !isValidMemorySize(mb * 1024))
        return usageError(err, std::string("--memory wants ") + kMemorySizesMBText + " (MByte), not '" + *memory + "'", kNewUsage);

    SummaryInput input;
    // An option that was not given leaves its text as SummaryInput starts it.
    for (std::size_t i = 0; i < input.texts.size(); ++i)
        if (const std::string* value = a.value(kTextOptions[i]))
            input.texts[i] = *value;
    // The command line counts in MByte and the project in KB, so --memory 16 is stored as 16384.
    input.memoryKB = mb * 1024;
    input.copyAudioFiles = a.has("--copy-audio");
    SystemClock clock;
    const LocalDateTime today = clock.localNow();
    // The project is dated with today's local date; no option sets it.
    input.date = summaryDateText(today.year, today.month, today.day);
    const std::string path = absolutePath(a.words[0]);
    auto doc = std::make_unique<ProjectDocument>();
    const OpOutcome outcome = createProject(*doc, path, input, a.has("--force"));
    // A field of 0 or more says which text was refused, so the message names that option instead
    // of the project path. This has to come before the general test below, which would leave the
    // option out.
    if (outcome.field >= 0)
        return failure(err, std::string(kTextOptions[outcome.field]) + ": " + outcome.message);
    // The hint about --force is added for an existing project alone, since --force would not help
    // with the other failures.
    if (!outcome.ok())
        return failure(err, path + ": " + outcome.message
                                + (outcome.message == kProjectExistsText ? " (give --force to replace it)" : ""));
    // The way audio files are handled is read from the new record, so the line tells what the
    // project holds and not what was typed.
    out << "Created " << terminalSafe(path) << ": " << mb << " MByte, audio files "
        << (doc->record.copyAudioFiles == 1 ? "copied into the project folder" : "used where they are") << "\n";
    return 0;
}

// The options are gathered into fields before the project is opened, so a mistake on the command
// line is reported without touching the project. An option left out leaves its field unset for
// setEventFields.
int cmdSet(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    if (!splitArgs(args,
                   {{"--priority", true},
                    {"--polarity", true},
                    {"--input", true},
                    {"--time", true},
                    {"--days", true},
                    {"--description", true}},
                   a, error)
        || a.words.size() != 3)
        return usageError(err, error, kSetUsage);
    EventKind kind{};
    std::size_t n = 0;
    if (!parseEvent(a.words[1], a.words[2], kind, n, error))
        return usageError(err, error, kSetUsage);

    EventFields fields;
    if (const std::string* v = a.value("--priority")) {
        // Any whole number: the operation refuses one out of range as the windows would.
        int priority = 0;
        // Text that is no int is a usage error with status 2, while 300 gets through and is
        // refused by setEventFields with status 1.
        if (!parseNumber(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), priority))
            return usageError(err, "--priority wants a number 1..250, not '" + *v + "'", kSetUsage);
        fields.priority = priority;
    }
    // The options that belong to one kind are checked before their values are read, so "timer 1
    // --polarity x" is told about the wrong kind and not about the x.
    if (kind != kKindHardwareTrigger && (a.has("--polarity") || a.has("--input")))
        return usageError(err, "--polarity and --input are for hardware triggers (hw) only", kSetUsage);
    if (kind != kKindTimer && (a.has("--time") || a.has("--days")))
        return usageError(err, "--time and --days are for timers only", kSetUsage);
    if (const std::string* v = a.value("--polarity")) {
        if (*v != "normal" && *v != "inverted")
            return usageError(err, "--polarity wants normal or inverted, not '" + *v + "'", kSetUsage);
        fields.inverted = *v == "inverted";
    }
    if (const std::string* v = a.value("--input")) {
        if (*v != "pulse" && *v != "loop")
            return usageError(err, "--input wants pulse or loop, not '" + *v + "'", kSetUsage);
        fields.loop = *v == "loop";
    }
    if (const std::string* v = a.value("--time")) {
        // A time that cannot be read ends with status 1 and the shared message about start times,
        // not with the usage text.
        fields.startTime = parseStartTime(*v);
        if (!fields.startTime)
            return failure(err, invalidStartTimeText());
    }
    if (const std::string* v = a.value("--days")) {
        std::string bad;
        const auto days = parseDays(*v, bad);
        if (!days)
            return usageError(err, "--days wants day names Mo,Tu,We,Th,Fr,Sa,Su separated by commas, not '" + bad + "'",
                              kSetUsage);
        // An empty text gives 0, which is stored as a value: no day at all. Leaving out --days
        // does not touch this field.
        fields.days = *days;
    }
    if (const std::string* v = a.value("--description"))
        fields.description = *v;

    auto doc = openForEdit(a.words[0], err);
    if (!doc)
        return 1;
    // A refusal has already been printed by shown, so its status is passed on as it is.
    if (const int status = shown(err, setEventFields(*doc, kind, n, fields)))
        return status;
    // The details are taken from the record after the change, so they also show the values this
    // call did not set.
    out << eventName(kind, n) << ": " << eventDetails(doc->record, kind, n) << "\n";
    return 0;
}

// Goes from the event to the file and then to the binding: the event must be set up, the file is
// converted if asked, checked and read, and bindAudioFile then changes the project. The messages
// at the end compare the plan made beforehand with the result.
int cmdAssign(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    // The conversion options are accepted along with the command's own two, and the parsed set is
    // passed on to convertForAssign.
    std::vector<OptionDef> known = kConvertOptions;
    known.insert(known.end(), {{"--replace", false}, {"--convert", false}});
    if (!splitArgs(args, known, a, error) || a.words.size() != 4)
        return usageError(err, error, kAssignUsage);
    EventKind kind{};
    std::size_t n = 0;
    if (!parseEvent(a.words[1], a.words[2], kind, n, error))
        return usageError(err, error, kAssignUsage);

    // The project is opened before the conversion because that needs the project folder, and so
    // that an event that is not set up is refused before a file is made.
    auto doc = openForEdit(a.words[0], err);
    if (!doc)
        return 1;
    // The sound page opens only for an event that is set up.
    if (!isProgrammed(doc->record, kind, n))
        return failure(err, std::string(notEnabledText(kind)) + " ("
                                + eventName(kind, n) + " is not set up: vornctl set sets it up)");

    // convertForAssign is given this variable, and the steps below work from what it holds
    // afterwards, not from the word on the command line.
    std::string file = absolutePath(a.words[3]);
    // The guard has to outlive all the checks below, since each early return before made.keep()
    // counts as a refusal.
    MadeFileGuard made;  // a converted MP3 goes again when the bind is refused
    if (const int status = convertForAssign(a, doc->projectFolder, file, out, err, made); status != 0)
        return status;
    // stat follows symbolic links, so a link to an MP3 is judged by the file it leads to.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return failure(err, file + ": " + std::strerror(errno));
    // A directory or a FIFO with a name ending in .mp3 is stopped here, before soundFileClicked
    // gets the path.
    if (!S_ISREG(st.st_mode))
        return failure(err, file + ": " + openErrorText(kNotRegularFile));
    TAudioInfo info;
    // The result is used in three places: its flags decide whether to go on, its figures go into
    // the request, and its channel text is printed at the end.
    const SoundClick click = soundFileClicked(info, file);
    if (!click.isMp3)
        return failure(err, file + ": not an MP3 file: the sound page offers only files whose names end in .mp3");
    if (click.readFailed)
        return failure(err, file + ": " + std::string(kAudioReadErrorText));

    BindRequest request;
    request.kind = kind;
    request.event = n;
    request.file = file;
    request.figures = click.figures;
    // The answer is settled before the binding starts, because a command cannot stop to ask.
    // Without --replace it is No.
    request.replace = a.has("--replace") ? ReplaceAnswer::Yes : ReplaceAnswer::No;
    // The plan has to be made before bindAudioFile, which changes the document. It is kept to tell
    // afterwards whether a file was already in the folder and which entry the event gave up.
    const BindingPlan plan = planBinding(*doc, request);
    TerminalMessages messages(err, false);
    DirectCopier copier;
    const BindResult result = bindAudioFile(*doc, request, messages, copier);
    // A failed save brings its text in result.message. The other failures go through messages,
    // which is why they are handled apart.
    if (result.outcome == BindOutcome::SaveFailed)
        return failure(err, result.message);
    if (result.outcome != BindOutcome::Bound) {
        // A refusal that messages has already printed is not reported again, and one that printed
        // nothing still gets a line, so status 1 does not come without a reason.
        if (!messages.shown())
            return failure(err, "the file could not be bound to " + eventName(kind, n));
        return 1;
    }
    // The event now refers to the file, so a converted MP3 must stay. Before this point its
    // removal is still wanted.
    made.keep();
    // Both conditions are needed: the plan found a file in the way, and the answer was not to
    // replace it.
    if (plan.copy == CopyAction::AskReplace && request.replace == ReplaceAnswer::No)
        out << "Kept the file already in the project folder: " << terminalSafe(result.boundPath)
            << " (--replace copies the chosen file over it)\n";
    if (result.copied)
        out << "Copied " << terminalSafe(file) << " to " << terminalSafe(result.boundPath) << "\n";
    // The rates are read from the project's entry as it stands after the binding, not from the
    // figures in the request.
    const AudioFileEntry& entry = doc->record.audio(result.entry);
    out << eventName(kind, n) << " plays audio file " << result.entry << ": " << terminalSafe(result.boundPath)
        << " (" << entry.sampleRate.get() << " Hz, " << entry.bitRate.get() << " kbit/s, "
        << (click.boxes.channel.empty() ? "no channel mode" : terminalSafe(click.boxes.channel)) << ")\n";
    // A release of 0 means there was no entry to give up, and an equal number means the entry was
    // used again. If the event goes from entry 3 to entry 5, the line appears only when the path
    // of entry 3 is now empty.
    if (plan.release != 0 && plan.release != result.entry && doc->record.audio(plan.release).path.empty())
        out << "Audio file " << plan.release << " is no longer used: its entry is free\n";
    return 0;
}

int cmdClear(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    if (!splitArgs(args, {}, a, error) || a.words.size() != 3)
        return usageError(err, error, kClearUsage);
    EventKind kind{};
    std::size_t n = 0;
    if (!parseEvent(a.words[1], a.words[2], kind, n, error))
        return usageError(err, error, kClearUsage);
    auto doc = openForEdit(a.words[0], err);
    if (!doc)
        return 1;
    // The entry's number must be read before clearEvent, since it is looked up through the event
    // that is about to be cleared.
    const std::size_t k = audioIndexOf(doc->record, kind, n);
    if (const int status = shown(err, clearEvent(*doc, kind, n)))
        return status;
    out << eventName(kind, n) << " cleared\n";
    // The range test protects the lookup, as an event may have no audio entry. An entry that still
    // has a path after the clearing is not reported as free.
    if (k >= 1 && k <= kAudioSlots && doc->record.audio(k).path.empty())
        out << "Audio file " << k << " is no longer used: its entry is free\n";
    return 0;
}

int cmdMove(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    if (!splitArgs(args, {{"--overwrite", false}}, a, error) || a.words.size() != 4)
        return usageError(err, error, kMoveUsage);
    const auto kind = kindFromWord(a.words[1]);
    // An unknown word leaves kind empty, so that is tested first and kindRow is not reached with
    // no kind.
    if (!kind || !kindRow(*kind).movable)
        return usageError(err, "move takes hw or rs485 (timers have no reassign dialog), not '" + a.words[1] + "'",
                          kMoveUsage);
    // FROM has to be a valid number of this kind already here, while TO below may be any int and
    // is judged by moveEvent.
    const auto from = parseEventNumber(*kind, a.words[2]);
    if (!from)
        return usageError(err, "FROM: " + eventRangeText(*kind) + ", not '" + a.words[2] + "'", kMoveUsage);
    // Any whole number: one outside the kind's range is refused as the
    // dialog refuses it.
    long to = 0;
    if (!parseNumber(a.words[3], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), to))
        return usageError(err, "TO wants a trigger number, not '" + a.words[3] + "'", kMoveUsage);

    auto doc = openForEdit(a.words[0], err);
    if (!doc)
        return 1;
    // Asked before the move, because afterwards the target holds the moved event and would look
    // used in any case. A TO of 0 or less is turned into 0, since -1 would become a huge number as
    // size_t, and isProgrammed is reached only if validEvent agrees.
    const bool targetInUse = validEvent(*kind, static_cast<std::size_t>(to > 0 ? to : 0))
                             && isProgrammed(doc->record, *kind, static_cast<std::size_t>(to));
    const OpOutcome outcome = moveEvent(*doc, *kind, *from, to, a.has("--overwrite"));
    switch (outcome.status) {
    case OpStatus::Done:
        out << eventName(*kind, *from) << " moved to " << to
            << (targetInUse ? " (the event it held there was replaced)" : "") << "\n";
        return 0;
    // A move onto itself counts as success with status 0, so a script can repeat it.
    case OpStatus::Unchanged:
        out << eventName(*kind, *from) << " stays where it is: FROM and TO are the same\n";
        return 0;
    case OpStatus::AskOverwrite:
        // The question is printed together with the answer No, which is what leaving out
        // --overwrite stands for. The second line goes to err directly because this is still the
        // same failure.
        failure(err, outcome.message + " No");
        err << "vornctl: nothing moved; --overwrite replaces the event at " << to << "\n";
        return 1;
    // Both leave the switch for the common failure line below, where moveEvent's message is
    // printed.
    case OpStatus::Refused:
    case OpStatus::SaveFailed:
        break;
    }
    return failure(err, outcome.message);
}

int cmdUsage(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    if (!splitArgs(args, {}, a, error) || a.words.size() != 1)
        return usageError(err, error, kUsageUsage);
    // Opened with openProject and not with openForEdit, because the command just reads: a
    // read-only project is as good as another.
    auto doc = std::make_unique<ProjectDocument>();
    if (!openProject(a.words[0], *doc, err))
        return 1;
    const MemoryUsage u = memoryUsage(doc->record);
    // Printed before the outcome is looked at, so the figures are seen even when the files turn
    // out not to fit.
    if (!u.text.empty())
        out << terminalSafe(cp1252ToUtf8(u.text)) << "\n";
    // The project's texts are in Windows-1252 and are turned into UTF-8 before they are put into a
    // message.
    const std::string path = cp1252ToUtf8(u.path);
    switch (u.outcome) {
    case UsageOutcome::Shown:
        // A missing overFull counts as not too full. When the files do not fit, the status is 1
        // although the figures were shown, so a script can rely on the status alone.
        if (u.overFull.value_or(false))
            return failure(err, "the audio files take " + std::to_string(u.percent)
                                    + "% of the unit's memory: they do not fit");
        return 0;
    case UsageOutcome::MissingFile:
        return failure(err, std::string(kMovedFilesText) + "\nAudio file " + std::to_string(u.audioSlot)
                                + " is missing: " + path);
    case UsageOutcome::NotAudio:
        return failure(err, "audio file " + std::to_string(u.audioSlot) + " is neither a .wav nor an .mp3 file: " + path);
    case UsageOutcome::UnknownSize:
        return failure(err, invalidMemorySizeText(doc->record.memorySizeKB.get()));
    }
    // Reached only by an outcome that has no case above; it counts as a failure.
    return 1;
}

int cmdComplete(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    if (!splitArgs(args, {}, a, error) || a.words.size() != 1)
        return usageError(err, error, kCompleteUsage);
    auto doc = std::make_unique<ProjectDocument>();
    if (!openProject(a.words[0], *doc, err))
        return 1;
    // Gives the first incomplete event and no list, so after that one has been put right the
    // command has to be run again to find the next.
    const auto incomplete = firstIncompleteEvent(doc->record);
    if (!incomplete) {
        out << "Every event in use is complete\n";
        return 0;
    }
    std::string text = cp1252ToUtf8(incomplete->message);
    // Without this note the user would look in vain for the trigger in the windows.
    if (incomplete->hidden)
        text += "\n(the unit has 16 trigger inputs, so no window shows this trigger: the project file may be damaged)";
    return failure(err, text);
}

int cmdImport(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    if (!splitArgs(args, {{"--force", false}}, a, error) || a.words.size() != 2)
        return usageError(err, error, kImportUsage);
    const std::string& source = a.words[0];
    // Made fit for the terminal once, here. The messages that name the source therefore write to
    // err themselves instead of going through failure.
    const std::string shownSource = source == "-" ? "standard input" : terminalSafe(source);
    const JsonLimits limits;
    std::string text;
    if (!readDocument(source, limits.maxBytes, text, error)) {
        err << "vornctl: " << shownSource << ": " << terminalSafe(error) << "\n";
        return 1;
    }
    auto record = std::make_unique<ProjectRecord>();
    const std::string path = absolutePath(a.words[1]);
    // The project goes straight to path, and the record comes back filled so that the summary
    // below can be counted from it.
    const OpOutcome outcome = importProject(text, path, a.has("--force"), *record);
    // A refusal is normally about the document, so it names the source. The two excluded texts are
    // about the target file and go on to the next test, which names the project path.
    if (outcome.status == OpStatus::Refused && outcome.message != kProjectExistsText
        && outcome.message != kReadOnlyProjectText) {
        err << "vornctl: " << shownSource << ": " << terminalSafe(outcome.message) << "\n";
        return 1;
    }
    if (!outcome.ok())
        return failure(err, path + ": " + outcome.message
                                + (outcome.message == kProjectExistsText ? " (give --force to replace it)" : ""));
    const int files = audioFileCount(*record);
    // Indexed by the kind's own value, so the kinds must stay within 0..2, and the summary line
    // below relies on their order: hardware, timer, RS-485.
    std::size_t counts[3] = {0, 0, 0};
    for (const EventKindRow& row : kEventKinds)
        for (std::size_t n = 1; n <= kEventSlots; ++n)
            counts[row.kind] += isProgrammed(*record, row.kind, n) ? 1 : 0;
    out << "Wrote " << terminalSafe(path) << ": audio files " << files << ", hardware triggers " << counts[0]
        << ", timers " << counts[1] << ", RS-485 triggers " << counts[2] << "\n";
    return 0;
}

}  // namespace vorn::cli
