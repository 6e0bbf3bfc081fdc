// vornctl mp3info: analyses MP3 files as the sound page does and prints, per
// file, its size, validity, rates, channel mode, playing time, first frame,
// Xing header and ID3v1 tag, as text blocks or as a JSON array.
#include "cli/commands.h"

#include "cli/portoptions.h"

#include "audio/audiosummary.h"
#include "base/terminaltext.h"
#include "base/jsonwriter.h"
#include "convert/unitfit.h"
#include "project/codepage.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::cli {

namespace {

constexpr std::string_view kUsage = "Usage: vornctl mp3info [--json] FILE...\n";

// A tag text for the terminal: Windows-1252 from the file, shown as UTF-8
// with nothing that can drive the terminal.
std::string plainText(std::string_view cp1252)
{
    // Converted first, so that terminalSafe sees the UTF-8 text and not single Windows-1252 bytes.
    return terminalSafe(cp1252ToUtf8(cp1252));
}

// Writes one object into the array that cmdMp3Info opens before its loop and closes after it. Each
// beginObject and beginArray here needs its matching end on every path, or the following files
// would be nested wrongly.
void printJson(JsonWriter& j, const std::string& path, const TAudioSummary& s, const std::vector<std::string>& unfit)
{
    j.beginObject();
    // A path is bytes; JSON shows it as UTF-8 (other bytes become U+FFFD).
    j.field("path", path);
    j.field("valid", s.Valid);
    j.field("sampleRate", s.SampleRate);
    j.field("bitRate", s.Bitrate);
    j.field("channelMode", s.ChannelModeName);
    j.field("durationMs", s.DurationMs);
    j.field("durationText", s.DurationText);
    j.field("firstFrameOffset", s.FirstFrameOffset);
    j.field("vbr", s.IsVBR);
    j.field("fileSize", s.FileSize);
    // Whether the unit plays it as it is; a file that is no MPEG audio is neither.
    j.key("fitForUnit");
    // Three outcomes: true for valid audio without problems, false for valid audio with at least
    // one, and null when the file is not valid.
    if (s.Valid)
        j.value(unfit.empty());
    else
        j.null();
    j.key("unfitReasons");
    j.beginArray();
    for (const std::string& reason : unfit)
        j.value(reason);
    j.endArray();
    j.key("tag");
    // The "tag" key is written in either case, with null for a file without a tag, so a reader can
    // rely on it being there. "error" below appears only after a failed read.
    if (s.Tag.Present) {
        const TID3v1Tag& t = s.Tag;
        j.beginObject();
        j.field("title", cp1252ToUtf8(t.Title));
        j.field("artist", cp1252ToUtf8(t.Artist));
        j.field("album", cp1252ToUtf8(t.Album));
        j.field("year", cp1252ToUtf8(t.Year));
        j.field("comment", cp1252ToUtf8(t.Comment));
        j.field("track", t.Track);
        j.field("genre", t.Genre);
        j.field("genreName", t.GenreName);
        j.endObject();
    } else {
        j.null();
    }
    if (s.ReadFailed)
        j.field("error", s.ErrorText);
    j.endObject();
}

void printPlain(std::ostream& out, const std::string& path, const TAudioSummary& s,
                const std::vector<std::string>& unfit)
{
    out << terminalSafe(path) << "\n";
    // A failed read adds this line but does not end the block; the remaining lines print what the
    // summary holds.
    if (s.ReadFailed)
        out << "  Error:              " << terminalSafe(s.ErrorText) << "\n";
    out << "  File size:          ";
    // A negative size means that the size is not known.
    if (s.FileSize >= 0)
        out << s.FileSize << " bytes\n";
    else
        out << "unknown\n";
    out << "  Valid MPEG audio:   " << (s.Valid ? "yes" : "no") << "\n"
        << "  Sample rate:        " << s.SampleRate << " Hz\n"
        << "  Bit rate:           " << s.Bitrate << " kbit/s\n"
        << "  Channel mode:       " << s.ChannelModeName << "\n"
        << "  Duration:           " << s.DurationText << " (" << s.DurationMs << " ms)\n"
        << "  First frame offset: " << s.FirstFrameOffset << "\n"
        << "  Xing header:        " << (s.IsVBR ? "yes" : "no") << "\n";
    // The line is left out for a file that is not valid, where the JSON form writes null.
    if (s.Valid) {
        out << "  Fit for the unit:   ";
        if (unfit.empty()) {
            out << "yes\n";
        } else {
            out << "no: ";
            for (std::size_t i = 0; i < unfit.size(); ++i)
                out << (i ? ", " : "") << unfit[i];
            out << " (vornctl convert " << terminalSafe(path) << " NEW.mp3 makes one that is)\n";
        }
    }
    if (!s.Tag.Present) {
        out << "  Tag:                none\n";
        return;
    }
    const TID3v1Tag& t = s.Tag;
    // NoTrackNumber only selects the version shown; the track line below is printed for both
    // versions.
    out << "  Tag:                " << (t.NoTrackNumber ? "ID3v1.0" : "ID3v1.1") << "\n"
        << "    Title:            " << plainText(t.Title) << "\n"
        << "    Artist:           " << plainText(t.Artist) << "\n"
        << "    Album:            " << plainText(t.Album) << "\n"
        << "    Year:             " << plainText(t.Year) << "\n"
        << "    Comment:          " << plainText(t.Comment) << "\n"
        << "    Track:            " << t.Track << "\n"
        << "    Genre:            " << t.Genre;
    if (!t.GenreName.empty())
        out << " (" << t.GenreName << ")";
    out << "\n";
}

}  // namespace

int cmdMp3Info(const Args& all, std::ostream& out, std::ostream& err)
{
    bool json = false;
    bool optionsEnded = false;
    Args files;
    // The global options are taken as every command takes them, and not used
    // here; a file name after "--" is never one.
    const auto end = std::find(all.begin(), all.end(), "--");
    // Only the arguments before the first "--" are copied for option parsing. end points into all,
    // which does not change, so it stays usable after args has been modified.
    Args args(all.begin(), end);
    PortOptions ignored;
    std::string error;
    if (!parsePortOptions(args, ignored, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n" << kUsage;
        return 2;
    }
    // Puts "--" and what follows back, because the loop needs the marker to stop looking for
    // options. With "--json -- --x.mp3" only "--json" goes through the port options, and "--x.mp3"
    // ends up as a file. Without a marker this inserts nothing.
    args.insert(args.end(), end, all.end());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The empty test has to come before a[0]. An empty argument and a lone "-" count as file
        // names, as does a second "--" once options have ended.
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            files.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--help" || a == "-h") {
            // Returns as soon as the loop reaches it, before any file is opened; a bad option
            // further left is reported first.
            out << kUsage;
            return 0;
        } else {
            err << "vornctl mp3info: unknown option '" << terminalSafe(a) << "'\n" << kUsage;
            return 2;
        }
    }
    if (files.empty()) {
        err << kUsage;
        return 2;
    }

    // One object serves all files: summariseAudioFile works on it and unitFitProblems then reads
    // it, so the two calls must stay together for each file.
    TAudioInfo info;
    JsonWriter writer(out);
    int status = 0;
    if (json)
        writer.beginArray();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TAudioSummary summary = summariseAudioFile(info, files[i]);
        // After a failed read info is not consulted, and the list of reasons stays empty.
        const std::vector<std::string> unfit = summary.ReadFailed ? std::vector<std::string>{} : unitFitProblems(info);
        // A failed file does not stop the loop. The others are still printed, and the command
        // returns 1 at the end.
        if (summary.ReadFailed) {
            err << "vornctl mp3info: " << terminalSafe(files[i]) << ": " << terminalSafe(summary.ErrorText) << "\n";
            status = 1;
        }
        if (json) {
            printJson(writer, files[i], summary, unfit);
        } else {
            // The blank line goes between blocks, so there is none before the first or after the
            // last.
            if (i > 0)
                out << "\n";
            printPlain(out, files[i], summary, unfit);
        }
    }
    // Reached even when some files failed, so the array opened before the loop is closed and the
    // JSON is complete.
    if (json)
        writer.endArray();
    out.flush();
    return status;
}

}  // namespace vorn::cli
