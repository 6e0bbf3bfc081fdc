// Small helpers for the download tests: a scratch folder, audio files of a
// given size, and a recorder of what the workflow reports.
#pragma once

#include "download/downloadreport.h"
#include "link/portio.h"
#include "project/project.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace vorn::dltest {

class TempFolder {
public:
    TempFolder()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vorn-dl-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
        path_ += '/';
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder with its trailing '/'.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// A file of size bytes whose byte k is (k * 7 + seed) & 0xFF, but for the
// frame headers of an MP3 file; large files are left sparse beyond the first
// megabyte to keep tests fast.
inline std::string makeFile(const std::string& path, std::uint64_t size, int seed = 1)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (!f)
        return path;
    std::uint64_t dense = size < (1u << 20) ? size : (1u << 20);
    std::vector<std::uint8_t> bytes(dense);
    for (std::uint64_t k = 0; k < dense; ++k)
        bytes[k] = static_cast<std::uint8_t>(k * 7 + seed);
    // An MP3 file starts with two MPEG audio frame headers (MPEG-2 layer III,
    // 8 kbit/s, 16 kHz, mono: 36-byte frames), so that the pre-checks take
    // it for audio the unit can play.
    const std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    if ((ext == ".mp3" || ext == ".MP3") && dense >= 40) {
        for (std::size_t at : {std::size_t{0}, std::size_t{36}}) {
            const std::uint8_t header[4] = {0xFF, 0xF3, 0x18, 0xC0};
            std::copy(header, header + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (size > dense) {
        EXPECT_EQ(truncate(path.c_str(), static_cast<off_t>(size)), 0);
    }
    return path;
}

inline std::vector<std::uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A new, empty project record of the given memory size.
inline ProjectRecord newRecord(int memoryKB = 8192)
{
    ProjectRecord r{};
    initProject(r);
    r.memorySizeKB.set(memoryKB);
    return r;
}

inline void bindAudio(ProjectRecord& r, std::size_t k, const std::string& path)
{
    ASSERT_TRUE(r.audio(k).path.assign(path));
    r.audio(k).fileKind = 1;
}

// A cable between the link and a port that can be pulled out at any moment,
// counting the register accesses that pass.
class PortTap : public PortIo {
public:
    explicit PortTap(PortIo& inner) : inner_(inner) {}
    std::uint8_t in(std::uint16_t address) override
    {
        ++accesses;
        return unplugged ? 0xFF : inner_.in(address);
    }
    void out(std::uint16_t address, std::uint8_t value) override
    {
        ++accesses;
        if (!unplugged)
            inner_.out(address, value);
    }
    bool requestAccess() override { return inner_.requestAccess(); }
    std::string describe() const override { return inner_.describe(); }

    bool unplugged = false;
    long long accesses = 0;

private:
    PortIo& inner_;
};

class RecordingReport : public DownloadReport {
public:
    void addLine(const std::string& line) override
    {
        lines.push_back(line);
        events.push_back("line:" + line);
        if (onLine)
            onLine(line);
    }
    void setText(const std::vector<std::string>& text) override
    {
        lines = text;
        events.push_back("text");
    }
    void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        const int position = static_cast<int>(done), maximum = static_cast<int>(total);
        if (phase == ProgressPhase::Erase)
            return;
        if (phase == ProgressPhase::Download) {
            this->total = position;
            totalMax = maximum;
            return;
        }
        file = position;
        fileMax = maximum;
        if (position == 0)
            fileMaxima.push_back(maximum);
    }
    std::string last() const { return lines.empty() ? std::string() : lines.back(); }

    std::vector<std::string> lines;
    std::vector<std::string> events;
    int total = 0, totalMax = 0, file = 0, fileMax = 0;
    std::vector<int> fileMaxima;  // maximum at each reset of the file bar
    std::function<void(const std::string&)> onLine;  // runs after each added line
};

}  // namespace vorn::dltest
