// vornctl convert: one recording to an MP3 the unit plays.
#include "cli/convertcli.h"
#include "cli/terminalprogress.h"

#include "audio/audiosummary.h"
#include "base/atomicfile.h"
#include "base/regularfile.h"
#include "base/terminaltext.h"
#include "link/link.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <ostream>

namespace vorn::cli {

namespace {

// Printed by --help and after a usage error. A new conversion option needs its text here and its
// entry in kConvertOptions.
constexpr std::string_view kUsage =
    "Usage: vornctl convert IN OUT.mp3 [--preset speech|music|hq] [--rate HZ] [--bitrate KBPS] [--mono]\n"
    "                       [--trim DBFS] [--loudness LUFS] [--lead-in SECONDS] [--force]\n"
    "  --lead-in  seconds of silence (0 to 5) before the sound, after any trim\n"
    "  --force  replace an existing OUT.mp3 (a link there is replaced, never followed)\n";

// The whole text must be a number: from_chars stops at the first character it cannot use, and p ==
// end then fails. "0.5" passes, while "0,5", "5s" and an empty text do not. The locale plays no
// part, and the range is not judged here.
bool parseNumber(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end && !text.empty();
}

// Whole numbers only: "44100" passes, but "44.1" stops at the point and fails, with value already
// set to 44. A number too large for int fails through ec. Callers must drop value when this
// returns false.
bool parseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end && !text.empty();
}

}  // namespace

// The flag tells whether the option takes a value. cmdConvert adds its own options to a copy of
// this list, and convertForAssign walks it to find options given without --convert.
const std::vector<OptionDef> kConvertOptions = {
    {"--preset", true}, {"--rate", true}, {"--bitrate", true}, {"--mono", false}, {"--trim", true},
    {"--loudness", true}, {"--lead-in", true},
};

// Besides reading --lead-in, this checks the settings as a whole, so it has to come after every
// other option has been put into s.
bool leadInFromArgs(const CommandArgs& a, ConvertSettings& s, std::string& error)
{
    if (const std::string* v = a.value("--lead-in")) {
        double number = 0;
        if (!parseNumber(*v, number)) {
            error = "--lead-in wants a number of seconds, such as 0.5";
            return false;
        }
        s.leadInSeconds = number;
    }
    // An empty text means no problem; the assignment also clears whatever error held before.
    error = settingsProblem(s);
    return error.empty();
}

bool convertSettingsFromArgs(const CommandArgs& a, ConvertSettings& s, std::string& error)
{
    ConvertPreset preset = ConvertPreset::Speech;
    if (const std::string* v = a.value("--preset")) {
        auto p = presetByName(*v);
        if (!p) {
            error = "--preset wants speech, music or hq";
            return false;
        }
        preset = *p;
    }
    // This overwrites the whole of s, so the preset goes first and the single options change it
    // afterwards. Their order on the command line does not matter: "--rate 22050 --preset music"
    // still ends with 22050 Hz.
    s = presetSettings(preset);
    // Set after the preset, which would otherwise replace it.
    s.maxOutputBytes = kMaxSendFileSize;
    // Parsed straight into the setting; without the option the preset's value stays.
    if (const std::string* v = a.value("--rate"); v && !parseInt(*v, s.sampleRate)) {
        error = "--rate wants a number of Hz";
        return false;
    }
    if (const std::string* v = a.value("--bitrate"); v && !parseInt(*v, s.bitrateKbps)) {
        error = "--bitrate wants a number of kbit/s";
        return false;
    }
    // The option can only switch mono on; without it the preset decides.
    if (a.has("--mono"))
        s.mono = true;
    double number = 0;
    if (const std::string* v = a.value("--trim")) {
        if (!parseNumber(*v, number)) {
            error = "--trim wants a level in dBFS, such as -50";
            return false;
        }
        s.trimDbfs = number;
    }
    if (const std::string* v = a.value("--loudness")) {
        if (!parseNumber(*v, number)) {
            error = "--loudness wants a loudness in LUFS, such as -16";
            return false;
        }
        s.loudnessLufs = number;
    }
    // Comes last because it ends with the check of the complete settings.
    return leadInFromArgs(a, s, error);
}

bool runConversion(const std::string& input, const std::string& output, const ConvertSettings& settings,
                   std::ostream& out, std::ostream& err)
{
    // Declared outside the try block because the result is used after it. The progress object is
    // gone by the time any message below is printed.
    ConvertOutcome o;
    try {
        // A percentage on standard error while a terminal watches; Ctrl+C stops.
        TerminalProgress progress(
            [](std::uint64_t done, std::uint64_t total) {
                char text[40];
                std::snprintf(text, sizeof text, "  converting %3d%%", static_cast<int>(done * 100 / total));
                return std::string(text);
            },
            {.every = 0, .stopOnCtrlC = true});
        o = convertToMp3(input, output, settings, &progress);
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return false;
    }
    // A stopped conversion returns false like a failed one, so callers end with the same status
    // for both.
    if (o.cancelled) {
        err << "vornctl: " << terminalSafe(input) << ": conversion stopped; nothing was written\n";
        return false;
    }
    printConverted(input, output, settings, o, out);
    return true;
}

void printConverted(const std::string& input, const std::string& output, const ConvertSettings& settings,
                    const ConvertOutcome& o, std::ostream& out)
{
    // Rate, bit rate, channel mode and length are read back from the written file, not repeated
    // from the settings. The byte count, trims and gain come from the outcome of the conversion.
    TAudioInfo info;
    const TAudioSummary s = summariseAudioFile(info, output);
    out << "Converted " << terminalSafe(input) << " to " << terminalSafe(output) << ": " << s.SampleRate << " Hz, "
        << s.Bitrate << " kbit/s, " << s.ChannelModeName << ", " << s.DurationText << ", " << o.bytes << " bytes";
    if (o.trimmedStart > 0 || o.trimmedEnd > 0)
        out << ", trimmed " << o.trimmedStart << " + " << o.trimmedEnd << " sample frames";
    if (settings.loudnessLufs) {
        char gain[32];
        // The sign is always printed, to show which way the level went: "+3.0 dB" or "-1.5 dB".
        std::snprintf(gain, sizeof gain, "%+.1f dB", o.gainDb);
        out << ", levelled by " << gain;
    }
    if (settings.leadInSeconds > 0) {
        char lead[32];
        std::snprintf(lead, sizeof lead, "%.2f s", settings.leadInSeconds);
        out << ", lead-in " << lead;
    }
    out << "\n";
}

// Removes the file only while the path still leads to the one recorded by made(); a file put there
// since is left alone. identity_ is tested by itself because two empty identities would compare
// equal.
MadeFileGuard::~MadeFileGuard()
{
    if (!path_.empty() && identity_ && fileIdentity(path_) == identity_)
        ::unlink(path_.c_str());
}

// Call this once the file is in its final place, since its identity is taken now. The guard holds
// one file: a second call forgets the first.
void MadeFileGuard::made(const std::string& path)
{
    path_ = path;
    identity_ = fileIdentity(path);
}

// Returns 0 to go on, 2 for wrong options and 1 when the conversion cannot be done. Without
// --convert, file stays as given; after a conversion it names the new MP3, and on failure it is
// unchanged.
int convertForAssign(const CommandArgs& a, const std::string& projectFolder, std::string& file, std::ostream& out,
                     std::ostream& err, MadeFileGuard& guard)
{
    if (!a.has("--convert")) {
        // An option that only matters to a conversion is refused instead of being silently
        // ignored.
        for (const OptionDef& d : kConvertOptions)
            if (a.has(d.name)) {
                err << "vornctl assign: " << d.name << " goes with --convert\n";
                return 2;
            }
        return 0;
    }
    ConvertSettings settings;
    std::string error;
    if (!convertSettingsFromArgs(a, settings, error)) {
        err << "vornctl assign: " << terminalSafe(error) << "\n";
        return 2;
    }
    const std::string target = convertedName(file, projectFolder);
    if (!a.has("--replace") && fileIdentity(target)) {
        err << "vornctl: " << terminalSafe(target) << ": already exists (--replace converts over it)\n";
        return 1;
    }
    // Asked before the conversion, because afterwards the target exists either way. Only a file
    // that was not there before goes to the guard, so undoing the assign never deletes one that
    // replaced an existing file.
    const bool existed = fileIdentity(target).has_value();
    if (!runConversion(file, target, settings, out, err))
        return 1;
    if (!existed)
        guard.made(target);
    file = target;
    return 0;
}

int cmdConvert(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    // A copy, so that these two options stay out of the shared list and assign does not take them
    // for conversion options.
    std::vector<OptionDef> known = kConvertOptions;
    known.push_back({"--help", false});
    known.push_back({"--force", false});
    // With --help the number of words does not matter. When error is still empty below, the word
    // count was the reason.
    if (!splitArgs(args, known, a, error) || (!a.has("--help") && a.words.size() != 2)) {
        err << "vornctl convert: " << (error.empty() ? "wants IN and OUT.mp3" : terminalSafe(error)) << "\n" << kUsage;
        return 2;
    }
    if (a.has("--help")) {
        out << kUsage;
        return 0;
    }
    ConvertSettings settings;
    if (!convertSettingsFromArgs(a, settings, error)) {
        err << "vornctl convert: " << terminalSafe(error) << "\n" << kUsage;
        return 2;
    }
    const std::string input = absolutePath(a.words[0]), output = absolutePath(a.words[1]);
    // The check is skipped only when both paths lead to the same existing file. The second half of
    // the condition is for the case where neither exists: their empty identities are equal, yet
    // the output must still be checked.
    try {
        // The conversion itself says so when the output is the recording.
        if (fileIdentity(output) != fileIdentity(input) || !fileIdentity(output))
            checkOutputFree(output, a.has("--force"));
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
    return runConversion(input, output, settings, out, err) ? 0 : 1;
}

}  // namespace vorn::cli
