// MP3 analysis: frame headers, Xing header, ID3v1 tag and playing time, from
// memory and through the file reader, and the texts made of them.
#include "fuzztarget.h"

#include "audio/audioinfo.h"
#include "audio/audiosummary.h"
#include "base/terminaltext.h"
#include "project/codepage.h"

#include <vector>

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The analysis in memory, of the whole input and of a region after a
    // first byte that says where it starts.
    TAudioInfo info;
    try {
        TMemoryAudioStream stream(std::vector<std::uint8_t>(data, data + size));
        info.Analyse(stream, static_cast<std::int64_t>(size));
        if (size > 1) {
            stream.Seek(data[0] % size);
            info.Analyse(stream, static_cast<std::int64_t>(size));
        }
    } catch (const AudioReadError&) {
    }
    // The whole road of the sound page and of vornctl mp3info: file, summary, texts.
    const std::string path = fuzz::scratch().write("sound.mp3", data, size);
    const TAudioSummary s = summariseAudioFile(info, path);
    TAudioSummaryTexts texts;
    s.ApplyTo(texts);
    std::size_t shown = texts.Duration.size() + fileSizeText(s.FileSize < 0 ? 0 : s.FileSize).size();
    if (s.Tag.Present)
        shown += terminalSafe(cp1252ToUtf8(s.Tag.Title)).size() + terminalSafe(cp1252ToUtf8(s.Tag.Comment)).size();
    if (s.DurationMs < 0 || (s.Valid && s.FirstFrameOffset < 0))
        __builtin_trap();
    return static_cast<int>(shown & 0);
}
