// The copy of an audio file into the project folder against `cp` on the same
// file, side by side in one run: alternate rounds of each, median time and
// throughput. The program's copy flushes the file to the disk before it
// renames it into place, which `cp` does not; so `cp` followed by `sync` on
// the copy is measured too, as the fair comparison.
//
//   bench_audio_copy [--size MB] [--rounds N] [FOLDER]   (default 50 MB, 5 rounds, /tmp)
#include "timing.h"
#include "edit/filecopy.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of environ to the program. run() passes it on so that the child
// gets this process's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Starts args[0], looked up on PATH, and waits for it. True only when the child exited by itself
// with status 0; a failed start, a signal or any other status gives false. The arguments come by
// value because the argument array needs writable char pointers.
bool run(std::vector<std::string> args)
{
    std::vector<char*> argv;
    // The loop must take references: the pointers lead into the strings of args, which live until
    // the child has been waited for. Pointers into a loop copy would dangle.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class CountingObserver : public vorn::ProgressObserver {
public:
    void progress(vorn::ProgressPhase, std::uint64_t done, std::uint64_t total) override
    {
        // A call with done at 0 is taken as the announcement of the total, any other call as one
        // step. steps is never reset, so it adds up over all rounds and is divided by their number
        // when printed.
        if (done == 0)
            maximum = static_cast<std::int64_t>(total);
        else
            ++steps;
    }
    std::int64_t maximum = 0;
    long steps = 0;
};

using vorn::bench::median;

}  // namespace

int main(int argc, char** argv)
{
    long sizeMB = 50;
    int rounds = 5;
    std::string folder = "/tmp";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc)
            sizeMB = std::atol(argv[++i]);
        else if (a == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else
            folder = a;
    }
    // The process id keeps two runs at the same time out of each other's folder, and lets the
    // clean-up remove the whole folder.
    const std::filesystem::path dir = std::filesystem::path(folder) / ("vorn_copy_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string source = (dir / "source.mp3").string();
    const std::string ours = (dir / "ours.mp3").string();
    const std::string theirs = (dir / "cp.mp3").string();
    {
        std::vector<char> block(1 << 20);
        std::ofstream out(source, std::ios::binary);
        for (long m = 0; m < sizeMB; ++m) {
            // The bytes vary with k and the block number m, so the file is neither a hole nor one
            // repeated block. For m = 0, k = 1 gives 131 >> 3 = 16; for m = 1 it gives 138 >> 3 =
            // 17.
            for (std::size_t k = 0; k < block.size(); ++k)
                block[k] = static_cast<char>((k * 131 + static_cast<std::size_t>(m) * 7) >> 3);
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    const double bytes = double(sizeMB) * 1048576.0;

    std::vector<double> tOurs, tCp, tCpSync;
    CountingObserver observer;
    for (int r = 0; r < rounds; ++r) {
        // Both copies go first, so that each round creates new files instead of overwriting. The
        // sync that follows writes out pending data before the clock starts, so it is not charged
        // to the copy.
        std::filesystem::remove(ours);
        std::filesystem::remove(theirs);
        ::sync();
        auto t0 = Clock::now();
        const vorn::CopyResult result = vorn::copyFileSafely(source, ours, &observer);
        auto t1 = Clock::now();
        if (!result.ok) {
            std::fprintf(stderr, "copy failed: %s: %s\n", result.file.c_str(), result.reason.c_str());
            return 1;
        }
        tOurs.push_back(seconds(t1 - t0));

        ::sync();
        t0 = Clock::now();
        if (!run({"cp", source, theirs}))
            return 1;
        // t1 is taken between the two commands and both spans start at t0, so the second includes
        // the first. Each also holds the cost of starting its process.
        t1 = Clock::now();
        if (!run({"sync", theirs}))
            return 1;
        auto t2 = Clock::now();
        tCp.push_back(seconds(t1 - t0));
        tCpSync.push_back(seconds(t2 - t0));
    }
    std::filesystem::remove_all(dir);

    const double o = median(tOurs), c = median(tCp), cs = median(tCpSync);
    std::printf("file %ld MB, %d rounds, folder %s, progress steps %ld of %lld per copy\n", sizeMB, rounds,
                folder.c_str(), observer.steps / rounds, static_cast<long long>(observer.maximum));
    std::printf("program's copy (temporary file, fsync, rename): %.3f s  %.0f MB/s\n", o, bytes / o / 1e6);
    std::printf("cp:                                             %.3f s  %.0f MB/s\n", c, bytes / c / 1e6);
    std::printf("cp, then sync of the copy:                      %.3f s  %.0f MB/s\n", cs, bytes / cs / 1e6);
    // Throughput is the inverse of time, so cp's time goes on top: 0.20 s for cp against 0.25 s
    // here gives 80 %.
    std::printf("throughput against cp: %.0f %%; against cp + sync: %.0f %%\n", 100.0 * c / o, 100.0 * cs / o);
    return 0;
}
