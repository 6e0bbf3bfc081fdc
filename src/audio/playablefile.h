// Whether the unit can play a file: it must be MPEG audio as the analysis
// finds it (a valid first frame followed by another). Binding a file and the
// download's pre-checks ask the same question here.
#pragma once

#include <string>

namespace vorn {

// Said after the file's path when a file is refused for not being MPEG audio.
inline constexpr const char* kNotMpegAudioText =
    " is not MPEG audio (MP3): the VORN Hardware cannot play it. Please choose an MP3 file, or convert this "
    "one to MP3 first.";

enum class Playability {
    Mpeg,        // valid MPEG audio
    NotMpeg,     // read whole, but no valid MPEG audio in it
    Unreadable,  // could not be opened, read or analysed (too large, gone)
};

Playability checkPlayable(const std::string& path);

}  // namespace vorn
