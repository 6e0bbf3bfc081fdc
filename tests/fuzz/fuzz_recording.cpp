// The recording decoder of the converter: the checks on a recording's
// header (sample rate, length, cut-off data, a cut last MP3 frame or Ogg
// page) and, for a short recording that passes them, the whole conversion
// with trimming and levelling, so that samples of any value reach the meter
// and the encoder.
#include "fuzztarget.h"

#include "convert/converter.h"

using namespace vorn;

#ifndef VORN_LSAN_SUPPRESSIONS
#define VORN_LSAN_SUPPRESSIONS ""
#endif

// The decoding libraries' own leaks on a failed open are listed in one file
// (see there); the sanitizer reads it in every run of this target.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" VORN_LSAN_SUPPRESSIONS;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::scratch().write("recording", data, size);
    SourceInfo info;
    try {
        info = probeSource(path);
    } catch (const ConvertError&) {
        return 0;
    }
    if (info.sampleRate < kMinSourceRate || info.channels < 1 || info.frames <= 0)
        __builtin_trap();  // the checks let through what they refuse
    // Only short recordings are converted, so that each input stays quick.
    if (info.durationMs() > 250)
        return 0;
    ConvertSettings settings = presetSettings(ConvertPreset::Speech);
    settings.trimDbfs = -60.0;
    settings.loudnessLufs = -16.0;
    settings.maxOutputBytes = 64 * 1024;
    try {
        convertToMp3(path, (fuzz::scratch().path() / "out.mp3").string(), settings);
    } catch (const ConvertError&) {
    }
    return 0;
}
