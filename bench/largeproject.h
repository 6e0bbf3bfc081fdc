// What the large download and verify benches share: the project of three
// 16,000,000-byte audio files on a 64 MByte unit (the most the setup file can
// place: every file must start below block 65536 and be smaller than
// 16 MByte) and a port that counts its accesses.
#pragma once

#include "timing.h"

#include "link/portio.h"
#include "project/project.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vorn::bench {

inline constexpr std::uint64_t kFileSize = 16000000;
inline constexpr int kFiles = 3;
inline constexpr double kRealAccessUs = 1.0;  // one port access on real hardware
inline constexpr std::uint64_t kFrameBytes = 417;

class CountingPort : public PortIo {
public:
    explicit CountingPort(PortIo& inner) : inner_(inner) {}
    std::uint8_t in(std::uint16_t address) override
    {
        ++accesses;
        return inner_.in(address);
    }
    void out(std::uint16_t address, std::uint8_t value) override
    {
        ++accesses;
        inner_.out(address, value);
    }
    bool requestAccess() override { return inner_.requestAccess(); }
    std::string describe() const override { return inner_.describe(); }
    long long accesses = 0;

private:
    PortIo& inner_;
};

// Writes the audio files into dir (which ends in "/") and the project
// "bench.psf" that binds them to hardware triggers 1..kFiles; doc is left open.
inline void makeLargeProject(const std::string& dir, ProjectDocument& doc)
{
    initProject(doc.record);
    doc.record.memorySizeKB.set(65536);
    std::vector<char> bytes(kFileSize);
    for (int i = 1; i <= kFiles; ++i) {
        const std::string path = dir + "file" + std::to_string(i) + ".mp3";
        // MPEG-1 Layer III frames of 417 bytes (128 kbit/s, 44100 Hz), so the
        // download's check takes them for MPEG audio; the payload varies.
        for (std::uint64_t k = 0; k < kFileSize; ++k)
            bytes[k] = static_cast<char>((k * 31 + static_cast<std::uint64_t>(i)) >> 3);
        static constexpr unsigned char kFrameHeader[4] = {0xFF, 0xFB, 0x90, 0x64};
        for (std::uint64_t at = 0; at + kFrameBytes <= kFileSize; at += kFrameBytes)
            for (std::uint64_t h = 0; h < 4; ++h)
                bytes[at + h] = static_cast<char>(kFrameHeader[h]);
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(kFileSize));
        doc.record.audio(i).path.assign(path);
        doc.record.audio(i).fileKind = 1;
        doc.record.hardware(i).programmed = 1;
        doc.record.hardware(i).priority = 1;
        doc.record.hardware(i).audioIndex = static_cast<std::uint8_t>(i);
    }
    doc.projectPath = dir + "bench.psf";
    doc.projectFolder = dir;
    doc.projectOpen = true;
    createProjectFile(doc.projectPath, doc.record);
}

}  // namespace vorn::bench
