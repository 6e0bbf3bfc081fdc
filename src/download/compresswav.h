// The download's compress step: a project entry that names a WAV recording
// is sent as its MP3 namesake, which the download makes with the speech
// preset when it is missing or older than the recording.
#pragma once

#include "download/downloadreport.h"
#include "base/clock.h"
#include "base/translatable.h"
#include "project/project.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The pre-checks' lines above the WAV entries the download will compress.
inline constexpr std::string_view kWillCompress =
    VORN_TR_NOOP("vorn", "These recordings will be compressed to MP3 (speech preset) before the download:");

// The line after a compression that failed or was stopped.
inline constexpr std::string_view kCompressFailedNothingErased =
    VORN_TR_NOOP("vorn", "The download stopped before erasing: the VORN Hardware keeps its project.");

struct WavToCompress {
    std::size_t index = 0;  // audio entry 1..62
    std::string wav;        // the recording, a path of this system
    std::string mp3;        // its namesake, which the download sends
};

// Whether the namesake of the WAV at wav must be made: it is missing, or
// older than the recording. False when the recording itself is missing.
bool namesakeNeedsMaking(const std::string& wav, const std::string& mp3);

// The entries ending in "wav" (any case) whose namesake must be made, in entry order.
std::vector<WavToCompress> wavEntriesToCompress(const ProjectRecord& record);

// Bytes of the MP3 an entry ending in "wav" is sent as: the namesake's size
// when it is up to date, otherwise the size the speech preset will give.
// Throws FileError (naming the file and the reason) when neither can be had.
std::uint64_t plannedNamesakeSize(const std::string& wav);

enum class CompressOutcome { Done, Failed, Aborted };

struct CompressResult {
    CompressOutcome outcome = CompressOutcome::Done;
    std::string errorText;  // for Failed: the file and the reason
};

// Makes every namesake that needs making, saying "Compressing NAME . . ."
// for each and driving the file progress bar. Pumps between blocks and stops
// when abortRequested says so. A failure (added to the report) or an abort
// leaves no partial MP3 and keeps an older namesake as it was.
CompressResult compressWavEntries(const ProjectRecord& record, DownloadReport& report, Pump& pump,
                                  const std::function<bool()>& abortRequested);

}  // namespace vorn
