// A small sample project with MP3 files of its own making, so that the whole
// road from project to unit can be shown without any files of the user's.
#pragma once

#include "base/clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

// Silent MPEG-1 Layer III audio: 128 kbit/s, 44100 Hz, mono, enough frames for
// the given whole seconds. Every frame is a valid header with empty side
// information and zero main data; padding keeps the bit rate exact.
std::vector<std::uint8_t> makeSilentMp3(int seconds);

inline constexpr const char* kDemoProjectName = "demo.psf";
inline constexpr const char* kDemoTitle = "VORN-Console demo project";

struct DemoResult {
    bool ok = false;
    std::string error;                  // why not, when !ok
    std::string projectPath;
    std::vector<std::string> written;   // every file written, the project last
};

// Writes folder/demo.psf and its MP3 files (created or replaced): three audio
// files, two hardware triggers, a timer and an RS-485 trigger, 8 MByte, files
// copied into the project folder. An existing demo.psf that is not a demo
// project written here is left alone and reported. folder is created if needed.
// Throws FileError when a file cannot be written.
DemoResult writeDemoProject(const std::string& folder, Clock& clock);

}  // namespace vorn
