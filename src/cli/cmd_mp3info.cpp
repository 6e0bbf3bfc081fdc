// vornctl mp3info: analyses MP3 files as the sound page does and prints, per
// file, its size, validity, rates, channel mode, playing time, first frame,
// Xing header and ID3v1 tag, as text blocks or as a JSON array.
#include "cli/commands.h"

#include "audio/audiosummary.h"

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace vorn::cli {

namespace {

constexpr std::string_view kUsage = "Usage: vornctl mp3info [--json] FILE...\n";

// Windows-1252 to UTF-8 for the tag texts. The five bytes the code page
// leaves undefined map to the control characters of the same number.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b);
    }
    return out;
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80)
        return 1;
    std::size_t n = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    std::uint32_t cp = b0 & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// A JSON string of UTF-8 text; bytes that are not UTF-8 (possible in a path)
// become U+FFFD, since JSON cannot carry them.
std::string jsonString(std::string_view utf8)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = utf8SequenceLength(utf8, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (n > 1) {
            out.append(utf8.substr(i, n));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04X", c);
            out += esc;
        } else {
            out += static_cast<char>(c);
        }
        i += n;
    }
    return out + "\"";
}

// A tag text for the terminal: UTF-8, with control characters shown as '?'
// so that bytes from the file cannot drive the terminal.
std::string plainText(std::string_view cp1252)
{
    std::string safe(cp1252);
    for (char& c : safe) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            c = '?';
    }
    return cp1252ToUtf8(safe);
}

void printJson(std::ostream& out, const std::string& path, const TAudioSummary& s)
{
    out << "{\"path\": " << jsonString(path) << ", \"valid\": " << (s.Valid ? "true" : "false")
        << ", \"sampleRate\": " << s.SampleRate << ", \"bitRate\": " << s.Bitrate
        << ", \"channelMode\": " << jsonString(s.ChannelModeName) << ", \"durationMs\": " << s.DurationMs
        << ", \"durationText\": " << jsonString(s.DurationText) << ", \"firstFrameOffset\": " << s.FirstFrameOffset
        << ", \"vbr\": " << (s.IsVBR ? "true" : "false") << ", \"fileSize\": " << s.FileSize << ", \"tag\": ";
    if (s.Tag.Present) {
        const TID3v1Tag& t = s.Tag;
        out << "{\"title\": " << jsonString(cp1252ToUtf8(t.Title)) << ", \"artist\": "
            << jsonString(cp1252ToUtf8(t.Artist)) << ", \"album\": " << jsonString(cp1252ToUtf8(t.Album))
            << ", \"year\": " << jsonString(cp1252ToUtf8(t.Year)) << ", \"comment\": "
            << jsonString(cp1252ToUtf8(t.Comment)) << ", \"track\": " << t.Track << ", \"genre\": " << t.Genre
            << ", \"genreName\": " << jsonString(t.GenreName) << "}";
    } else {
        out << "null";
    }
    if (s.ReadFailed)
        out << ", \"error\": " << jsonString(s.ErrorText);
    out << "}";
}

void printPlain(std::ostream& out, const std::string& path, const TAudioSummary& s)
{
    out << path << "\n";
    if (s.ReadFailed)
        out << "  Error:              " << s.ErrorText << "\n";
    out << "  File size:          ";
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
    if (!s.Tag.Present) {
        out << "  Tag:                none\n";
        return;
    }
    const TID3v1Tag& t = s.Tag;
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

int cmdMp3Info(const Args& args, std::ostream& out, std::ostream& err)
{
    bool json = false;
    bool optionsEnded = false;
    Args files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            files.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else if (a == "--port") {
            ++i;  // the unit's port: not used by this command
        } else if (a.starts_with("--port=")) {
            // likewise
        } else {
            err << "vornctl mp3info: unknown option '" << a << "'\n" << kUsage;
            return 2;
        }
    }
    if (files.empty()) {
        err << kUsage;
        return 2;
    }

    TAudioInfo info;
    int status = 0;
    if (json)
        out << "[";
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TAudioSummary summary = summariseAudioFile(info, files[i]);
        if (summary.ReadFailed) {
            err << "vornctl mp3info: " << files[i] << ": " << summary.ErrorText << "\n";
            status = 1;
        }
        if (json) {
            out << (i == 0 ? "\n  " : ",\n  ");
            printJson(out, files[i], summary);
        } else {
            if (i > 0)
                out << "\n";
            printPlain(out, files[i], summary);
        }
    }
    if (json)
        out << "\n]\n";
    out.flush();
    return status;
}

}  // namespace vorn::cli
