// Analyses every regular file of a folder as the sound page does and reports
// files per second and the bytes the analyser read per file.
//
//   bench_audio_scan [--repeat N] FOLDER
//   bench_audio_scan --generate FOLDER COUNT   (test files; sparse, so cheap)
#include "audio/audiosummary.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void appendFrames(Bytes& b, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::uint8_t header[4] = {0xFF, 0xFB, 0x90, 0x64};  // MPEG-1 L3 128k 44.1k, 417 bytes
        b.insert(b.end(), header, header + 4);
        b.insert(b.end(), 413, 0x55);
    }
}

// Five kinds of file in turn: CBR with a tag, CBR behind a 4 KB leading
// block, Xing, a file that is no MPEG audio (the full search), and a CBR
// file without a tag. Sizes of 1 to 6 MB, written as holes past the head.
int generate(const std::filesystem::path& folder, int count)
{
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        Bytes head;
        const int kind = i % 5;
        if (kind == 1)
            head.assign(4096, 0x20);
        if (kind == 3) {
            head.assign(12000, 0x20);
        } else {
            appendFrames(head, 4);
            if (kind == 2) {
                const std::uint8_t xing[12] = {'X', 'i', 'n', 'g', 0, 0, 0, 1, 0, 0, 0x10, 0};
                std::copy(xing, xing + 12, head.begin() + 36);
            }
        }
        const std::filesystem::path path = folder / ("file" + std::to_string(i) + ".mp3");
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
        }
        const std::uintmax_t size = 1000000 + std::uintmax_t(i % 50) * 100000;
        std::filesystem::resize_file(path, size);
        if (kind == 0) {
            std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(static_cast<std::streamoff>(size - 128));
            Bytes tag(128, 0);
            tag[0] = 'T', tag[1] = 'A', tag[2] = 'G', tag[3] = 'x', tag[127] = 17;
            out.write(reinterpret_cast<const char*>(tag.data()), 128);
        }
    }
    std::cout << "wrote " << count << " files into " << folder.string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--generate")
        return generate(args[1], std::stoi(args[2]));

    int repeat = 1;
    if (args.size() == 3 && args[0] == "--repeat") {
        repeat = std::max(1, std::stoi(args[1]));
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 1) {
        std::cerr << "usage: bench_audio_scan [--repeat N] FOLDER\n"
                     "       bench_audio_scan --generate FOLDER COUNT\n";
        return 2;
    }

    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(args[0], ec))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    if (ec || files.empty()) {
        std::cerr << "bench_audio_scan: no files in " << args[0] << "\n";
        return 1;
    }

    vorn::TAudioInfo info;
    for (int pass = 1; pass <= repeat; ++pass) {
        std::int64_t bytesRead = 0, valid = 0, failed = 0, maxRead = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const auto& f : files) {
            const vorn::TAudioSummary s = vorn::summariseAudioFile(info, f);
            bytesRead += info.BytesRead;
            maxRead = std::max(maxRead, info.BytesRead);
            valid += s.Valid ? 1 : 0;
            failed += s.ReadFailed ? 1 : 0;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double n = static_cast<double>(files.size());
        std::printf("pass %d: %zu files (%lld valid, %lld failed) in %.3f s: %.0f files/s, "
                    "%.0f bytes read per file (at most %lld)\n",
                    pass, files.size(), static_cast<long long>(valid), static_cast<long long>(failed), seconds,
                    n / seconds, static_cast<double>(bytesRead) / n, static_cast<long long>(maxRead));
    }
    return 0;
}
