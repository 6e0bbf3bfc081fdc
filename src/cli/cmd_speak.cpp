// vornctl speak: a text spoken into an MP3 the unit plays, with an optional
// chime before it; and the list of voices.
#include "cli/commands.h"
#include "cli/convertcli.h"
#include "cli/terminalprogress.h"
#include "cli/numbers.h"

#include "base/atomicfile.h"
#include "base/terminaltext.h"
#include "convert/announcement.h"
#include "link/link.h"

#include <ostream>

namespace vorn::cli {

namespace {

// Turns a text into a spoken MP3, or lists the voices. cmdSpeak gathers the options into an
// Announcement (what is said and how) and ConvertSettings (how the file is made), checks both and
// the output path, and only then calls makeAnnouncement. Speech and file errors thrown on the way,
// including while listing voices, end in one of the two handlers with exit status 1. Wrong
// arguments give 2.
constexpr std::string_view kUsage =
    "Usage: vornctl speak \"TEXT\" OUT.mp3 [--voice LANG] [--speed WPM] [--chime FILE] [--lead-in SECONDS] [--force]\n"
    "       vornctl speak --voices\n"
    "  --voice    the language of the voice (default en); --voices lists them\n"
    "  --speed    words per minute, 80 to 450 (default 175)\n"
    "  --chime    a recording played before the speech\n"
    "  --lead-in  seconds of silence (0 to 5) before the sound\n"
    "  --force    replace an existing OUT.mp3 (a link there is replaced, never followed)\n";


}  // namespace

int cmdSpeak(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    const std::vector<OptionDef> known = {{"--voice", true}, {"--speed", true},  {"--chime", true},
                                          {"--lead-in", true}, {"--force", false}, {"--voices", false},
                                          {"--help", false}};
    if (!splitArgs(args, known, a, error)) {
        err << "vornctl speak: " << terminalSafe(error) << "\n" << kUsage;
        return 2;
    }
    // Help comes after the split, so a line that splitArgs refuses gets its error instead, even
    // with --help on it.
    if (a.has("--help")) {
        out << kUsage;
        return 0;
    }
    try {
        if (a.has("--voices")) {
            // Only extra words are refused beside --voices; other known options are accepted and
            // have no effect on the list.
            if (!a.words.empty()) {
                err << "vornctl speak: --voices takes no other arguments\n" << kUsage;
                return 2;
            }
            for (const SpeechVoice& v : speechVoices())
                out << terminalSafe(v.language) << "\t" << terminalSafe(v.name) << "\n";
            return 0;
        }
        if (a.words.size() != 2) {
            err << "vornctl speak: wants \"TEXT\" and OUT.mp3\n" << kUsage;
            return 2;
        }
        Announcement announcement;
        announcement.text = a.words[0];
        if (const std::string* v = a.value("--voice"))
            announcement.voice = *v;
        // parseNumber runs only when --speed is given and stores its result straight in the
        // announcement; without the option the announcement keeps its own default, as it does for
        // the voice.
        if (const std::string* v = a.value("--speed");
            v && !parseNumber(*v, kSpeechMinWpm, kSpeechMaxWpm, announcement.wordsPerMinute)) {
            err << "vornctl speak: --speed wants words per minute, " << kSpeechMinWpm << " to " << kSpeechMaxWpm
                << "\n";
            return 2;
        }
        // The preset has to come first, since the size limit and the lead-in are changes made on
        // top of it. The limit is the largest file size for sending, so that the MP3 is held to
        // what can go to the unit.
        ConvertSettings settings = announcementSettings();
        settings.maxOutputBytes = kMaxSendFileSize;
        if (!leadInFromArgs(a, settings, error)) {
            err << "vornctl speak: " << terminalSafe(error) << "\n";
            return 2;
        }
        if (const std::string problem = announcementProblem(announcement); !problem.empty()) {
            err << "vornctl speak: " << terminalSafe(problem) << "\n";
            return 2;
        }
        if (const std::string* v = a.value("--chime"))
            announcement.chime = absolutePath(*v);
        const std::string output = absolutePath(a.words[1]);
        // Throws FileError if the output may not be written, before any time is spent on speaking.
        checkOutputFree(output, a.has("--force"));
        // Shows no progress: its text is empty and shown is false. It is passed on so that Ctrl+C
        // can stop the work, which comes back as o.cancelled rather than as an exception.
        TerminalProgress stop([](std::uint64_t, std::uint64_t) { return std::string(); },
                              {.every = 0, .stopOnCtrlC = true, .shown = false});
        const ConvertOutcome o = makeAnnouncement(announcement, output, settings, &stop);
        if (o.cancelled) {
            err << "vornctl: speaking stopped; nothing was written\n";
            return 1;
        }
        printConverted(kAnnouncementName, output, settings, o, out);
        out << "Title: " << terminalSafe(o.title) << "\n";
        return 0;
    } catch (const SpeechError& e) {
        err << "vornctl speak: " << terminalSafe(e.what()) << "\n";
        return 1;
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
}

}  // namespace vorn::cli
