// Conversion speed and memory.
//
//   bench_convert [--minutes N]     a 44.1 kHz stereo WAV of N minutes (10), converted
//                                   with the speech and the music preset, side by side
//                                   with the lame command on the same input
//   bench_convert --memory [--hours N]
//                                   peak memory of converting an N-hour (2) 44.1 kHz
//                                   stereo WAV (sparse on disk: silence)
#include "convert/converter.h"
#include "timing.h"

#include <sndfile.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace vorn;
namespace fs = std::filesystem;

// Measures the MP3 converter in one of two modes that main selects. The speed mode synthesises a
// WAV with writeWav, converts it in this process once per preset and, where lame is installed,
// runs that on the same input for a second table row. The memory mode lets writeSparseWav build a
// long silent file and converts it in a forked child per preset, which prints its own peak. Both
// modes work in a temporary directory named after the process id and remove it at the end.
constexpr int kRate = 44100;

// Music-like test sound: two drifting tones, a beat and some noise.
void writeWav(const std::string& path, double seconds)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!sf) {
        // No handle exists after a failed open, so the null argument asks libsndfile for the error
        // of that open.
        std::fprintf(stderr, "%s: %s\n", path.c_str(), sf_strerror(nullptr));
        std::exit(1);
    }
    // The fixed seed makes the noise repeat from run to run, so results for the same length stay
    // comparable.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> noise(-1, 1);
    const auto total = static_cast<std::int64_t>(seconds * kRate);
    std::vector<float> block(2 * 4096);
    for (std::int64_t at = 0; at < total; at += 4096) {
        // The last block may be short: 0.001 s gives 44 frames in total, so n is 44 instead of
        // 4096.
        const std::int64_t n = std::min<std::int64_t>(4096, total - at);
        for (std::int64_t f = 0; f < n; ++f) {
            const double t = double(at + f) / kRate;
            // The beat is a noise burst in the first 50 ms of every half second. With it the left
            // channel peaks at 0.2 + 0.3 = 0.5, well inside the float range of -1 to 1.
            const double beat = std::fmod(t, 0.5) < 0.05 ? 0.3 : 0.0;
            const double l = 0.2 * std::sin(2 * M_PI * (220 + 20 * std::sin(t / 7)) * t) + beat * noise(random);
            const double r = 0.2 * std::sin(2 * M_PI * 330 * t) + 0.05 * noise(random);
            block[2 * f] = float(l);
            block[2 * f + 1] = float(r);
        }
        // The count is in frames, not samples; each frame takes two interleaved floats from the
        // block.
        sf_writef_float(sf, block.data(), n);
    }
    sf_close(sf);
}

// A WAV header for `seconds` of 44.1 kHz stereo followed by a hole: zeros
// that take no disk space.
void writeSparseWav(const std::string& path, double seconds)
{
    // A file of 44 frames is written only to obtain a valid header, whose sizes are patched below.
    writeWav(path, 0.001);
    std::vector<char> b;
    {
        std::ifstream in(path, std::ios::binary);
        b.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string mark = "data";
    // If the mark is missing, the search yields b.size(), and the check on at + 8 below then ends
    // the program.
    const auto at = std::size_t(std::search(b.begin(), b.end(), mark.begin(), mark.end()) - b.begin());
    // Four bytes per frame, two channels of 16 bits: two hours are 7200 * 44100 * 4 =
    // 1,270,080,000 bytes. The size fields hold 32 bits, which limits the length to about 6.7
    // hours.
    const std::uint64_t data = std::uint64_t(seconds * kRate) * 4;
    if (at + 8 > b.size() || data + at > 0xFFFFFFFFull) {
        std::fprintf(stderr, "too long for a WAV file\n");
        std::exit(1);
    }
    // Writes two little-endian sizes, that of the data chunk after its mark and the RIFF size at
    // byte 4. The latter excludes its own first 8 bytes, so (at + 8 + data) - 8 leaves at + data.
    for (int i = 0; i < 4; ++i) {
        b[at + 4 + i] = char(data >> (8 * i));
        b[4 + i] = char((at + data) >> (8 * i));
    }
    // Drops the 44 real frames, leaving just the header up to the start of the samples.
    b.resize(at + 8);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(b.data(), std::streamsize(b.size()));
    // The temporary stream above is closed by the end of its statement, so the file is complete
    // before it is extended. The added zeros read as 16-bit silence.
    fs::resize_file(path, b.size() + data);
}

double wallSeconds(const std::function<void()>& body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int speed(double minutes)
{
    const fs::path dir = fs::temp_directory_path() / ("vorn-bench-convert-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string wav = (dir / "in.wav").string();
    writeWav(wav, minutes * 60);
    const double audio = minutes * 60;
    std::printf("input: %.0f min 44.1 kHz stereo WAV, %.1f MB\n", minutes, double(fs::file_size(wav)) / 1e6);
    std::printf("%-8s %-8s %10s %10s %10s %12s\n", "preset", "encoder", "wall s", "cpu s", "x realtime", "MP3 bytes");
    struct Preset {
        ConvertPreset preset;
        const char* lameArgs;
    } presets[] = {
        {ConvertPreset::Speech, "-b 64 --cbr -m m --resample 32"},
        {ConvertPreset::Music, "-b 128 --cbr -m j"},
    };
    // The shell returns 0 only if it finds the command; otherwise the lame rows say that it is not
    // installed.
    const bool haveLame = std::system("command -v lame >/dev/null 2>&1") == 0;
    for (const Preset& p : presets) {
        const std::string out = (dir / "ours.mp3").string();
        double cpu0 = bench::cpuSeconds();
        const double ours = wallSeconds([&] { convertToMp3(wav, out, presetSettings(p.preset)); });
        double cpu = bench::cpuSeconds() - cpu0;
        // The realtime factor is audio length over wall time: 600 s of sound converted in 10 s
        // gives 60.0.
        std::printf("%-8s %-8s %10.2f %10.2f %10.1f %12ju\n", std::string(presetName(p.preset)).c_str(), "vorn",
                    ours, cpu, audio / ours, std::uintmax_t(fs::file_size(out)));
        if (!haveLame) {
            std::printf("%-8s %-8s (not installed)\n", std::string(presetName(p.preset)).c_str(), "lame");
            continue;
        }
        const std::string lameOut = (dir / "lame.mp3").string();
        const std::string command = "lame --quiet " + std::string(p.lameArgs) + " " + wav + " " + lameOut;
        // RUSAGE_CHILDREN adds up all children waited for so far, so only the difference between
        // two readings belongs to this lame run, together with the shell that starts it.
        rusage before{}, after{};
        getrusage(RUSAGE_CHILDREN, &before);
        const double theirs = wallSeconds([&] {
            if (std::system(command.c_str()) != 0)
                std::fprintf(stderr, "lame failed\n");
        });
        getrusage(RUSAGE_CHILDREN, &after);
        // Seconds and microseconds are subtracted separately, and a negative microsecond part
        // still sums correctly: from 1.9 s to 3.1 s gives 2 - 0.8 = 1.2 s.
        cpu = double(after.ru_utime.tv_sec - before.ru_utime.tv_sec + after.ru_stime.tv_sec - before.ru_stime.tv_sec) +
              double(after.ru_utime.tv_usec - before.ru_utime.tv_usec + after.ru_stime.tv_usec -
                     before.ru_stime.tv_usec) * 1e-6;
        std::printf("%-8s %-8s %10.2f %10.2f %10.1f %12ju\n", std::string(presetName(p.preset)).c_str(), "lame",
                    theirs, cpu, audio / theirs, std::uintmax_t(fs::file_size(lameOut)));
    }
    fs::remove_all(dir);
    return 0;
}

int memory(double hours)
{
    const fs::path dir = fs::temp_directory_path() / ("vorn-bench-convert-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string wav = (dir / "long.wav").string();
    writeSparseWav(wav, hours * 3600);
    std::printf("input: %.1f h 44.1 kHz stereo WAV, %.0f MB (sparse)\n", hours, double(fs::file_size(wav)) / 1e6);
    for (ConvertPreset preset : {ConvertPreset::Speech, ConvertPreset::Music}) {
        // In a child of its own, so that its peak is the conversion's alone.
        std::fflush(stdout);
        // Stdout is flushed before the fork, because the child would otherwise inherit the
        // buffered text and print it again.
        const pid_t child = ::fork();
        if (child == 0) {
            ConvertSettings s = presetSettings(preset);
            const double t = wallSeconds([&] { convertToMp3(wav, (dir / "long.mp3").string(), s); });
            rusage ru{};
            // On Linux ru_maxrss counts KiB, hence the division by 1024 when it is printed.
            getrusage(RUSAGE_SELF, &ru);
            std::printf("%-8s peak memory %.1f MB, %.1f s, %.0fx real time, MP3 %.1f MB\n",
                        std::string(presetName(preset)).c_str(), double(ru.ru_maxrss) / 1024.0, t, hours * 3600 / t,
                        double(fs::file_size(dir / "long.mp3")) / 1e6);
            // _exit does not flush stdio buffers, so without this call the child's line could be
            // lost. It also keeps the child from running on into the loop and removing the
            // directory.
            std::fflush(stdout);
            ::_exit(0);
        }
        // Waiting here keeps the conversions one after another, since both write long.mp3, and
        // lets the last one end before the directory is removed.
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    fs::remove_all(dir);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bool mem = false;
    double minutes = 10, hours = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--memory")
            mem = true;
        else if (a == "--minutes" && i + 1 < argc)
            minutes = std::atof(argv[++i]);
        else if (a == "--hours" && i + 1 < argc)
            hours = std::atof(argv[++i]);
        else {
            // An unknown word, or an option without its value, ends the program with code 2 before
            // any file is written.
            std::fprintf(stderr, "usage: bench_convert [--minutes N] | --memory [--hours N]\n");
            return 2;
        }
    }
    return mem ? memory(hours) : speed(minutes);
}
