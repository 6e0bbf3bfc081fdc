// What every fuzz target shares: the entry point that libFuzzer and the plain
// replay driver (driver.cpp) both call, and a scratch folder for the readers
// that take a path rather than bytes.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace vorn::fuzz {

// A folder of this process, in memory where the system offers it, removed
// when the process ends.
class Scratch {
public:
    Scratch()
    {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        path_ = base / ("vorn-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_);
    }
    ~Scratch()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

    // Writes bytes as the file name inside the scratch folder; returns its path.
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const
    {
        const std::filesystem::path p = path_ / name;
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return p.string();
    }

private:
    std::filesystem::path path_;
};

inline Scratch& scratch()
{
    static Scratch s;
    return s;
}

}  // namespace vorn::fuzz
