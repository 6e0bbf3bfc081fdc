/*
 * Writes a small sample project: silent MP3 files built in memory, and a project record whose
 * triggers refer to them. writeDemoProject settles the folder, refuses to replace a project that
 * is not a demo, then writes the audio files and last the project. Refusals come back in the
 * result's error text, while exceptions from the file writers pass through, as nothing here
 * catches them.
 */
#include "download/demoproject.h"

#include "download/flashimage.h"
#include "project/codepage.h"
#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "project/project.h"

#include <filesystem>
#include <system_error>

namespace vorn {

namespace {

constexpr std::uint32_t kSampleRate = 44100;
constexpr std::uint32_t kBitRate = 128000;
constexpr std::uint32_t kSamplesPerFrame = 1152;
constexpr std::size_t kMonoSideInfo = 17;

struct DemoFile {
    const char* name;
    int seconds;
};
constexpr DemoFile kDemoFiles[] = {
    {"vorn-demo-bell.mp3", 1},
    {"vorn-demo-announcement.mp3", 3},
    {"vorn-demo-chime.mp3", 2},
};

// The title alone marks a demo. A file that does not load counts as foreign, so it is left alone
// too.
bool isOurDemo(const std::string& path)
{
    ProjectRecord existing{};
    if (loadProjectFile(path, existing) != LoadResult::Ok)
        return false;
    return existing.title == kDemoTitle;
}

}  // namespace

std::vector<std::uint8_t> makeSilentMp3(int seconds)
{
    // Rounds up to whole frames: one second is 44100 samples, and (44100 + 1151) / 1152 gives 39
    // frames, slightly more than a second.
    const std::uint64_t frames =
        (static_cast<std::uint64_t>(seconds) * kSampleRate + kSamplesPerFrame - 1) / kSamplesPerFrame;
    // Frame length is 144 x bit rate / sample rate bytes (417.96 here); the
    // padding bit adds the missing byte whenever the running total needs it.
    constexpr std::uint64_t num = 144ull * kBitRate;
    std::vector<std::uint8_t> out;
    for (std::uint64_t i = 0; i < frames; ++i) {
        // The difference of two rounded-down running totals keeps the average exact. The first
        // frame gets 417 - 0 = 417 bytes, the second 835 - 417 = 418 and so the padding bit; 39
        // frames come to 16300 bytes.
        std::uint64_t length = num * (i + 1) / kSampleRate - num * i / kSampleRate;
        bool padded = length > num / kSampleRate;
        std::size_t at = out.size();
        // New bytes are zero, and only the four header bytes are filled in. Side information of
        // zeros announces no audio data, which decodes as silence.
        out.resize(at + length, 0);
        out[at] = 0xFF;
        out[at + 1] = 0xFB;                                  // MPEG-1, Layer III, no CRC
        out[at + 2] = static_cast<std::uint8_t>(0x90 | (padded ? 0x02 : 0));  // 128 kbit/s, 44100 Hz
        out[at + 3] = 0xC4;                                  // mono, original
        static_assert(4 + kMonoSideInfo < 417);              // side information stays zero
    }
    return out;
}

DemoResult writeDemoProject(const std::string& folderIn, Clock& clock)
{
    DemoResult result;
    std::error_code ec;
    // The record stores these paths, so they must not depend on the directory the program was
    // started in.
    std::filesystem::path folder = std::filesystem::absolute(folderIn, ec);
    if (ec) {
        result.error = folderIn + ": " + ec.message();
        return result;
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        result.error = folder.string() + ": " + ec.message();
        return result;
    }
    std::string dir = folder.string();
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    result.projectPath = dir + kDemoProjectName;
    // Checked before anything but the folder is written, so a refusal leaves no MP3 files behind.
    if (std::filesystem::exists(result.projectPath) && !isOurDemo(result.projectPath)) {
        result.error = result.projectPath + ": exists and is not a demo project written by vornctl; left alone";
        return result;
    }

    ProjectRecord r{};
    initProject(r);
    r.copyAudioFiles = 1;
    r.memorySizeKB.set(8192);
    r.title.assign(kDemoTitle);
    r.subject.assign("Sample events of every kind");
    r.author.assign("vornctl demo");
    r.comments.assign("Three short silent MP3 files, two hardware triggers, a timer and an RS-485 trigger.");
    LocalDateTime now = clock.localNow();
    r.summaryDate.assignCut(summaryDateText(now.year, now.month, now.day));

    for (std::size_t k = 0; k < std::size(kDemoFiles); ++k) {
        std::string path = dir + kDemoFiles[k].name;
        // Tested before the file is written, so no MP3 appears that the project cannot name. The
        // names differ in length, so a later one can fail after an earlier one fitted; written
        // then lists what is already on disk.
        if (!assignUtf8(r.audio(k + 1).path, path)) {
            result.error = path + ": the path cannot be stored in a project (Windows-1252, at most 255 characters)";
            return result;
        }
        std::vector<std::uint8_t> mp3 = makeSilentMp3(kDemoFiles[k].seconds);
        writeFileAtomically(path, mp3.data(), mp3.size());
        auto& a = r.audio(k + 1);
        a.sampleRate.set(kSampleRate);
        // The record holds kbit/s, here 128, while the frame arithmetic needs bits.
        a.bitRate.set(kBitRate / 1000);
        a.stereo = 0;
        a.fileKind = 1;
        result.written.push_back(path);
    }

    // Hardware trigger 1: NORMAL PULSE; 2: INVERTED LOOP.
    auto& h1 = r.hardware(1);
    h1.programmed = 1;
    h1.priority = 1;
    // Audio indexes count from 1 in the order of kDemoFiles: 1 is the bell, 2 the announcement, 3
    // the chime. Reordering that table would change what each trigger plays.
    h1.audioIndex = 1;
    h1.description.assign("Door bell");
    auto& h2 = r.hardware(2);
    h2.programmed = 1;
    h2.polarity = 1;
    h2.inputType = 1;
    h2.priority = 5;
    h2.audioIndex = 2;
    h2.description.assign("Alarm loop");
    auto& t1 = r.timer(1);
    t1.programmed = 1;
    t1.priority = 10;
    t1.days = 0x1F;  // Monday to Friday
    t1.hour = 8;
    t1.minute = 0;
    t1.audioIndex = 3;
    t1.description.assign("Opening time");
    auto& s1 = r.rs485(1);
    s1.programmed = 1;
    s1.priority = 20;
    s1.audioIndex = 2;
    s1.description.assign("Remote announcement");

    // Comes last, so that the project never names a file that was not written before it.
    createProjectFile(result.projectPath, r);
    result.written.push_back(result.projectPath);
    result.ok = true;
    return result;
}

}  // namespace vorn
