// The flash image: the setup file (five 512-byte blocks describing every event
// and where each audio file lies) followed by the audio files, and the memory
// capacity rule applied before a download.
#pragma once

#include "base/atomicfile.h"
#include "base/clock.h"
#include "link/link.h"
#include "project/eventkinds.h"
#include "project/project.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class DownloadReport;
class Messages;

inline constexpr std::uint32_t kSetupBlocks = 5;            // audio files start at block 5
inline constexpr std::size_t kSetupFileMinSize = 2250;      // name of at most 100 characters
inline constexpr std::size_t kStampOffset = 2048;           // start of block 4
inline constexpr std::size_t kVerifiedBytes = 2092;         // tables, stamp, start of the date line
inline constexpr std::uint64_t kAudioSizeLimit = kMaxSendFileSize + 1;  // sizes are 24-bit
inline constexpr std::uint32_t kMaxStartBlock = 0xFFFF;     // start blocks are 16-bit
inline constexpr std::string_view kDateLinePrefix = "FLASH IMAGE DATE/TIME: ";
inline constexpr std::size_t kPaddedTextSize = 100;
inline constexpr const char* kSetupFileName = "temp1.dat";

// The setup file's four tables, one per block: a marker of 8 characters, 62
// entries of 8 bytes (entry i at 8 x i), 8 zero bytes.
inline constexpr std::size_t kTableEntrySize = 8;
inline constexpr std::size_t kFileTableOffset = 0;
inline constexpr std::size_t kTriggerTableOffset = 512;
inline constexpr std::size_t kTimerTableOffset = 1024;
inline constexpr std::size_t kRs485TableOffset = 1536;
inline constexpr std::string_view kFileTableTag = "FATTABLE";
inline constexpr std::string_view kTriggerTableTag = "TRIGGERS";
inline constexpr std::string_view kTimerTableTag = "TIMERS  ";
inline constexpr std::string_view kRs485TableTag = "RS485   ";
// The three event tables: where each lies, the kind of its events, and the
// byte of an entry that names the audio file the event plays.
struct SetupEventTable {
    std::size_t offset;
    EventKind kind;
    std::size_t audioByte;
};
inline constexpr SetupEventTable kSetupEventTables[] = {
    {kTriggerTableOffset, kKindHardwareTrigger, 1},
    {kTimerTableOffset, kKindTimer, 3},
    {kRs485TableOffset, kKindRs485Trigger, 1},
};
// Byte 0 of a used file table entry ("F"); an empty entry is all zero.
inline constexpr std::uint8_t kFileEntryUsed = 0x46;
// Hardware trigger entry, byte 0.
inline constexpr std::uint8_t kTriggerInverted = 0x01;
inline constexpr std::uint8_t kTriggerLoop = 0x02;
// After the stamp: the date line, then the project file's name, each padded
// with spaces to kPaddedTextSize.
inline constexpr std::size_t kDateLineOffset = kStampOffset + 2;
inline constexpr std::size_t kProjectNameOffset = kDateLineOffset + kPaddedTextSize;
inline constexpr const char* kReadBackFileName = "readfile.dat";

// What byte `at` of the setup file holds, in words: "timer 2's settings",
// "the place and size of audio file 3", "the download stamp", "the project's
// file name", ...
std::string setupByteOwner(std::size_t at);

// Last three characters of a path, lower case ("" when shorter).
std::string lowerExtension(std::string_view path);
// The file sent for an audio entry: an MP3 entry is the file itself; an entry
// ending in "wav" (any case) stands for the file of the same name ending "mp3".
std::string audioFileUsed(std::string_view path);
// Blocks an audio file reserves in the image: nearest(size / 512) + 1.
std::uint64_t reservedBlocks(std::uint64_t size);
// Blocks the unit writes for a file (a partial last block counts whole).
std::uint64_t writtenBlocks(std::uint64_t size);
// The stamp's value from its two bytes: second x 255 + first.
std::uint16_t stampValue(std::uint8_t first, std::uint8_t second);

// Date and time as the PC shows them: "16/12/2026" and "10:15:30".
std::string shortDateText(const LocalDateTime& t);
std::string longTimeText(const LocalDateTime& t);

// A record path (Windows-1252) as a path of this system.
std::string recordPath(const AudioFileEntry& entry);

// The project file's name as the setup file holds it (no folder, in the code
// page of the unit's texts when it can be).
std::string setupFileProjectName(const std::string& projectPath);

struct AudioPlacement {
    std::size_t index = 0;     // audio entry 1..62
    std::string path;          // the file used, a path of this system
    std::uint64_t size = 0;
    std::uint64_t startBlock = 0;
};

struct ImagePlan {
    std::vector<AudioPlacement> files;  // non-empty entries in entry order
    std::uint64_t endByte = kSetupBlocks * kBlockSize;  // one past the last byte written
    // First placement that the setup file cannot describe (size of 16 MByte or
    // more, or a start block above 65535), or nullptr.
    const AudioPlacement* firstUndescribable() const;
};

// Sizes the file used by each non-empty audio entry and places the files from
// block 5 on. Throws FileError when a file cannot be opened.
ImagePlan planImage(const ProjectRecord& record);

// The bytes of the setup file for this plan. tick: the tick counter, whose low
// 16 bits become the stamp.
std::vector<std::uint8_t> composeSetupFile(const ProjectRecord& record, const ImagePlan& plan,
                                           std::uint16_t tick, std::string_view dateTimeText,
                                           std::string_view projectFileName);

struct SetupFileBuild {
    std::string path;         // where the setup file goes: "temp1.dat" in the project folder
    std::string writtenPath;  // where it is now: a name unique to this run until commit()
    std::uint16_t stamp = 0;  // value stored in downloadStamp
    ImagePlan plan;
    std::vector<std::uint8_t> bytes;  // the setup file's content
    std::unique_ptr<ReplacementFile> pending;
    // Renames the file into place (once; throws FileError).
    void commit();
};

// Writes the setup file for "temp1.dat" in projectFolder, under a name of
// this run's own until the caller commits it, puts the new stamp into the
// record and stores the project (a read-only project gets a report line
// instead). With storeStamp false nothing of the project changes (a dry run).
// Throws FileError when a file cannot be read or written, and for an audio
// file the setup file cannot describe.
SetupFileBuild buildSetupFile(ProjectDocument& doc, const std::string& projectFolder, Clock& clock,
                              DownloadReport& report, bool storeStamp = true);

// Start block of audio entry index (1..62) as the setup file at setupFilePath
// gives it. Throws FileError when the file cannot be read or is too short.
std::uint16_t fileStartBlock(const std::string& setupFilePath, std::size_t index);

// Outcome of the capacity rule; on failure the report already says why.
struct CapacityCheck {
    bool passed = false;
    std::int64_t requiredKB = 0;
};

// The capacity rule: extensions, sizes and the estimated image against the
// project's memory size. Failures replace the report text (and beep for a
// file that is not MP3). Throws FileError when an MP3 file cannot be opened.
CapacityCheck checkMemoryCapacity(const ProjectRecord& record, DownloadReport& report, Messages& messages);

// The whole flash as the unit holds it after a download of this setup file:
// the setup file at block 0, each audio file at the start block the setup file
// gives it, all other bytes 0xFF, imageBytes long. Throws FileError when a file
// cannot be read or does not fit into imageBytes. Holds the image in memory:
// for comparisons; writeFlashImage writes one without doing so.
std::vector<std::uint8_t> composeFlashImage(const ProjectRecord& record, const std::string& setupFilePath,
                                            std::size_t imageBytes);

// Writes the same image for a unit of memorySizeKB into imagePath, block by
// block, by the rule of every output (base/atomicfile.h): a link at the name
// is replaced, an existing file only when replace. Returns its size.
// Throws FileError when a file cannot be read or written, the output exists
// and !replace, or the size is not one of the unit's memory sizes.
std::uint64_t writeFlashImage(const ProjectRecord& record, const SetupFileBuild& setup, std::int32_t memorySizeKB,
                              const std::string& imagePath, bool replace = true);

// Why the image may not be written to imagePath: it is (by identity, whatever
// name or link leads to it) the project file, the setup file or an audio
// file that the image is built from. Empty when it may be written.
std::string imageOutputConflict(const ProjectDocument& doc, const SetupFileBuild& setup,
                                const std::string& imagePath);

}  // namespace vorn
