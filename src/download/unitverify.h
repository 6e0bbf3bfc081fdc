// Verify a unit whole: read back every block of the flash image that a
// download of the project writes (the setup file and every audio file, up to
// the last written block, the unused blocks between them included) and
// compare it with the image the project and its files give. The download's
// own check reads back the first 2092 bytes only.
#pragma once

#include "download/flashimage.h"
#include "base/clock.h"
#include "base/progress.h"
#include "base/translatable.h"
#include "link/link.h"
#include "project/project.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

inline constexpr std::size_t kListedDifferences = 10;

// Whom a report line is put together for: the history and vornctl keep
// English (scripts and later readers compare it); the screen has the
// program's language.
enum class LineFor { Record, Screen };
inline std::string lineText(std::string_view english, LineFor reader)
{
    return reader == LineFor::Screen ? localText(english) : std::string(english);
}

// Which part of the image a block belongs to.
inline constexpr int kPartUnused = -1;  // between the files: erased
inline constexpr int kPartSetupFile = 0;
// 1..62: the audio file of that entry.

struct BlockDifference {
    std::uint64_t block = 0;
    std::uint32_t offset = 0;  // of the first differing byte in the block
    std::uint8_t expected = 0;
    std::uint8_t found = 0;
    int part = kPartUnused;
    bool operator==(const BlockDifference&) const = default;
};

enum class VerifyOutcome {
    Match,         // every block of the image matches
    Differs,       // some blocks differ
    NoSetupFile,   // block 0 holds no setup file; only the setup blocks were compared
    NoConnection,  // the link test or the status read failed
    ReadFailed,    // the unit did not answer the read of failedBlock
    ImageRefused,  // the project's image cannot be placed on this unit (errorText says why)
    Aborted,       // stopped by the user after failedBlock
    FileError,     // a project file could not be read (errorText)
};

struct VerifyResult {
    VerifyOutcome outcome = VerifyOutcome::NoConnection;
    std::uint64_t totalBlocks = 0;     // blocks 0 .. the last written block
    std::uint64_t blocksCompared = 0;
    std::uint64_t differingBlocks = 0;
    std::vector<BlockDifference> differences;  // the first kListedDifferences
    std::uint64_t failedBlock = 0;
    std::string errorText;
    // ImageRefused: the audio file that cannot be placed (too large, or
    // beyond the blocks a start can name), else the image's and the unit's
    // sizes in kByte.
    std::string refusedFile;
    bool refusedTooLarge = false;
    std::uint64_t imageKByte = 0, unitKByte = 0;
    std::string projectName;           // file name of the project verified against
    bool stampDiffers = false;         // the unit's download stamp is not the project's
    std::uint16_t unitStamp = 0, projectStamp = 0;
    // SHA-256 of the expected image, when all of it was compared (Match, Differs).
    std::string imageSha256;
    // The file name of each audio entry's file (entry i at i - 1), as the plan gives them.
    std::vector<std::string> audioFileNames;
    bool matches() const { return outcome == VerifyOutcome::Match; }
};

// The expected image, one block at a time: the setup file from block 0, each
// audio file from its start block, 0xFF everywhere else. Only one block and
// one open file are held, whatever the image's size.
class ExpectedImage {
public:
    ExpectedImage(std::vector<std::uint8_t> setupFile, const ImagePlan& plan);
    ~ExpectedImage();
    ExpectedImage(const ExpectedImage&) = delete;
    ExpectedImage& operator=(const ExpectedImage&) = delete;

    // Blocks 0 .. the last block a download writes.
    std::uint64_t blockCount() const { return blockCount_; }
    // Block k into out. Blocks are asked for in rising order. Throws
    // FileError when an audio file cannot be read or has become shorter.
    void block(std::uint64_t k, Block& out);
    // kPartSetupFile, the audio entry (1..62), or kPartUnused.
    int partOf(std::uint64_t k) const;

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::vector<std::uint8_t> setup_;
    std::vector<AudioPlacement> files_;
    std::uint64_t blockCount_ = 0;
    std::size_t current_ = 0;               // file that block() reads from
    std::unique_ptr<std::FILE, Closer> file_;
    std::uint64_t filePos_ = 0;             // next byte of the open file
};

// The setup file that a download of this project wrote, as far as the
// project tells: the tables and placement from the project and its files,
// the stamp the project holds, and the project's file name. The moment in the
// date line is taken from the unit's own setup blocks (unitSetup, blocks 0
// to 4 as read), since no project keeps it.
std::vector<std::uint8_t> expectedSetupFile(const ProjectDocument& doc, const ImagePlan& plan,
                                            std::span<const std::uint8_t> unitSetup);

// Reads back and compares every block; pumps window messages once per block.
VerifyResult verifyUnit(const ProjectDocument& doc, Link& link, Pump& pump, ProgressObserver* observer = nullptr);

// The report of a verify, one line each: the summary, then up to ten
// differences, each naming what the block holds ("Block 1234, offset 17 (audio
// file 3, bell.mp3): expected 0x5A, found 0x5B", "Block 2, offset 18 (timer 2's
// settings): ...").
// portProblem: why the program cannot reach the port, if that is so; it
// follows a connection failure.
std::vector<std::string> verifyReportLines(const VerifyResult& result, const std::string& portProblem = "",
                                           LineFor reader = LineFor::Record);
// The line that starts a verify.
std::string verifyStartLine(const ProjectDocument& doc);

}  // namespace vorn
