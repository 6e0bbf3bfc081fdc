// Shared pieces of the wizard tests: a scratch folder, MP3 files made from
// frame headers, and an open project on disk.
#pragma once

#include "audio/mp3fixture.h"
#include "download/downloadfixture.h"
#include "project/project.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace vorn::wiztest {

using dltest::readBytes;
using dltest::TempFolder;

// A valid MPEG-1 Layer III file (128 kbit/s, 44100 Hz, joint stereo) of
// `frames` frames; `fill` makes files of equal length differ.
inline std::string writeMp3(const std::string& path, int frames = 12, std::uint8_t fill = 0,
                            const testing::Bytes& header = testing::kMpeg1L3_128k_44k_Joint)
{
    testing::Bytes b;
    for (int i = 0; i < frames; ++i) {
        testing::frame(b, header, testing::kLen128k44k);
        b.back() = fill;
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                static_cast<std::streamsize>(b.size()));
    return path;
}

// A file of bytes that are not MPEG audio.
inline std::string writeNoise(const std::string& path, std::size_t size = 5000)
{
    std::string bytes(size, '\x11');
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// An open, writable project "project.psf" in folder.
inline void openNewProject(ProjectDocument& doc, const std::string& folder, bool copyFiles)
{
    initProject(doc.record);
    doc.record.memorySizeKB.set(8192);
    doc.record.copyAudioFiles = copyFiles ? 1 : 0;
    doc.projectPath = folder + "project.psf";
    doc.projectFolder = folder;
    doc.projectOpen = true;
    doc.readOnly = false;
    createProjectFile(doc.projectPath, doc.record);
}

}  // namespace vorn::wiztest
