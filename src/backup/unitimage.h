// Reading a unit's image back: its setup blocks (checked to hang together
// before anything is trusted), then exactly the blocks its file table covers.
// The layout is the flash image builder's (download/flashimage.h).
#pragma once

#include "download/flashimage.h"
#include "base/clock.h"
#include "base/progress.h"
#include "base/translatable.h"
#include "link/link.h"
#include "link/unitstatus.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vorn {

inline constexpr std::size_t kSetupBytes = kSetupBlocks * kBlockSize;

// One used entry of the unit's file table.
struct UnitFile {
    std::size_t index = 0;  // audio entry 1..62
    std::uint32_t startBlock = 0;
    std::uint32_t size = 0;  // bytes
    // One past the last block the file's bytes reach.
    std::uint64_t endBlock() const { return startBlock + writtenBlocks(size); }
};

// What the setup blocks say, once they were found to hang together.
struct SetupLayout {
    bool ok = false;
    std::string problem;                  // why not, a whole sentence
    std::vector<UnitFile> files;          // entry order
    std::vector<std::size_t> emptyEntries;  // unused entries below the last used one
    std::uint64_t endBlock = kSetupBlocks;  // one past the last block of any file
    std::uint64_t fileBlocks = 0;           // blocks the files cover
    std::uint16_t stamp = 0;
    std::string dateText;     // after "FLASH IMAGE DATE/TIME: ", trailing blanks removed
    std::string projectName;  // the project file's name (Windows-1252 bytes), trailing blanks removed
    // Setup blocks and file blocks: what a backup reads.
    std::uint64_t blocksToRead() const { return kSetupBlocks + fileBlocks; }
    // The blocks of a backup's image: block 0 to the last block of any file,
    // the erased ones between files included. The read question, vornctl and
    // the manifest all give this count.
    std::uint64_t imageBlocks() const { return endBlock; }
};

// Checks the five setup blocks against a memory of memoryBytes: erased flash,
// the four table markers, file table entries that are neither used nor empty,
// sizes of 0 or beyond the 24-bit field, files outside the memory, inside the
// setup file or overlapping each other, events playing a file the table does
// not hold. The first problem found is the answer.
SetupLayout checkUnitSetup(std::span<const std::uint8_t> setup, std::uint64_t memoryBytes);

// Why image (a backup's image.bin) would not read back as it is after the
// flash is erased and only its setup blocks and files (layout, checked
// against the same image) are written back, or "" when it would: an image
// longer than a memory of memoryBytes, shorter than its files, or with a byte
// outside the setup blocks and files that is not erased (0xFF), such as a
// gap or a block after the last file. A restore asks this before it erases.
std::string restoreImageProblem(std::span<const std::uint8_t> image, const SetupLayout& layout,
                                std::uint64_t memoryBytes);

// Messages of the unit read; each a whole sentence. The history keeps them in
// English; the windows show the marked ones in the program's language.
namespace backuptext {
inline constexpr const char* kErased = VORN_TR_NOOP("vorn", "The unit's flash is erased: it holds no project.");
inline constexpr const char* kDamagedStart = "The unit's setup file is damaged: ";
inline constexpr const char* kNoConnection =
    VORN_TR_NOOP("vorn", "The unit did not answer: check that it is powered and connected to the port in use.");
inline constexpr const char* kCancelled = VORN_TR_NOOP("vorn", "The read was cancelled.");
inline constexpr const char* kRestoreCancelled =
    "The restore was cancelled after the flash was erased: the unit now holds an incomplete project. "
    "Restore the backup again or download a project.";
}  // namespace backuptext

enum class ReadOutcome {
    Complete,
    NoConnection,  // the status read or a setup block read failed
    Erased,        // block 0 is erased
    Damaged,       // the setup blocks do not hang together (layout.problem)
    ReadFailed,    // the unit stopped answering at failedBlock
    Aborted,       // cancelled after blocksRead blocks
    SinkFailed,    // writing a block away failed (message)
};

// The unit's status and setup blocks, checked.
struct UnitSetup {
    ReadOutcome outcome = ReadOutcome::NoConnection;
    std::string message;  // for every outcome but Complete
    UnitStatus status;
    std::vector<std::uint8_t> setup;  // kSetupBytes
    SetupLayout layout;
    double msPerBlock = 0;  // as the setup blocks took to read
    bool ok() const { return outcome == ReadOutcome::Complete; }
};

// Reads the unit's status and its five setup blocks and checks them.
UnitSetup readUnitSetup(Link& link);

// Takes each block read, in rising block order. May throw FileError.
using BlockSink = std::function<void(std::uint64_t block, const Block& bytes)>;

struct ImageRead {
    ReadOutcome outcome = ReadOutcome::Complete;
    std::string message;
    std::uint64_t blocksRead = 0;  // setup blocks included
    std::uint64_t total = 0;
    std::uint64_t failedBlock = 0;
    bool complete() const { return outcome == ReadOutcome::Complete; }
};

// Hands the setup blocks to sink, then reads and hands on every block the
// file table covers (files in rising block order), pumping window messages
// once per block. Stops at the first failed read, at Cancel, or when the
// sink throws FileError.
ImageRead readUnitImage(Link& link, const UnitSetup& unit, const BlockSink& sink, Pump& pump,
                        ProgressObserver* observer = nullptr);

// Seconds a read of blocks takes at msPerBlock (the estimate before a read;
// while it runs, ProgressRate gives the time left).
double readSeconds(std::uint64_t blocks, double msPerBlock);
// "about 8 min", "about 40 s", "less than a second", in the program's language.
inline constexpr const char* kLessThanASecond = VORN_TR_NOOP("vorn", "less than a second");
inline constexpr const char* kAboutStart = VORN_TR_NOOP("vorn", "about ");
std::string readTimeText(double seconds);

}  // namespace vorn
