// The week benches' project: 62 timers that fire every day, each with its own
// MP3 file of a few seconds (128 kbit/s frames), written into a folder.
#pragma once

#include "project/project.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vorn::bench {

// Writes the files into dir (which ends in "/") and the project "week.psf".
inline std::string makeFullWeekProject(const std::string& dir, ProjectRecord& record)
{
    initProject(record);
    record.memorySizeKB.set(65536);
    record.title.assign("Full week");
    const std::uint8_t header[4] = {0xFF, 0xFB, 0x90, 0x64};  // MPEG-1 Layer III, 128 kbit/s, 44100 Hz
    std::vector<char> frame(417, 0);
    std::copy(header, header + 4, frame.begin());
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const std::string path = dir + "bell" + std::to_string(n) + ".mp3";
        std::ofstream out(path, std::ios::binary);
        const int frames = static_cast<int>(2 + n % 20) * 16000 / 417 + 1;  // 2 to 21 s
        for (int f = 0; f < frames; ++f)
            out.write(frame.data(), static_cast<std::streamsize>(frame.size()));
        record.audio(n).path.assign(path);
        record.audio(n).fileKind = 1;
        TimerEntry& t = record.timer(n);
        t.programmed = 1;
        t.priority = static_cast<std::uint8_t>(1 + (n * 37) % 250);
        t.days = 0x7F;
        t.hour = static_cast<std::uint8_t>(6 + n / 5);
        t.minute = static_cast<std::uint8_t>((n * 7) % 60);
        t.audioIndex = static_cast<std::uint8_t>(n);
        t.description.assign("Bell " + std::to_string(n));
    }
    const std::string project = dir + "week.psf";
    createProjectFile(project, record);
    return project;
}

}  // namespace vorn::bench
