#include "download/flashimage.h"

#include "project/eventkinds.h"
#include "download/compresswav.h"
#include "base/pathparts.h"

#include "download/downloadreport.h"
#include "download/downloadstamp.h"
#include "download/downloadtexts.h"
#include "base/rounding.h"
#include "project/codepage.h"
#include "base/fileerror.h"
#include "base/messages.h"

#include "base/atomicfile.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "project/memorysize.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace vorn {

namespace {

// Opens the file for reading, takes its size and closes it again.
std::uint64_t sizeOfFile(const std::string& path)
{
    Fd fd(openRegular(path, O_RDONLY));
    return regularFileSize(fd.get(), path);
}

// Reads up to size bytes from fd; fewer only at the end of the file.
std::size_t readSome(int fd, std::uint8_t* data, std::size_t size, const std::string& path)
{
    const auto got = readUpTo(fd, data, size);
    // No value means the read failed. A count of zero is passed on, as it is how callers see the
    // end of the file.
    if (!got)
        throwFileError(path);
    return *got;
}

// The setup file is small; anything much larger is not one.
constexpr std::uint64_t kSetupFileMaxSize = 64 * 1024;

std::vector<std::uint8_t> readSetupFile(const std::string& path)
{
    Fd fd(openRegular(path, O_RDONLY));
    const std::uint64_t size = regularFileSize(fd.get(), path);
    // Checked before the vector is allocated, so a huge file under this name costs no memory.
    if (size > kSetupFileMaxSize)
        throw FileError(path, "too large for a setup file");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // If the file became shorter after its size was taken, the vector is cut to the bytes really
    // read rather than ending in zeros.
    bytes.resize(readSome(fd.get(), bytes.data(), bytes.size(), path));
    return bytes;
}

// Entry index (from 1) begins at byte 8 * index, and its start block is low byte first at offsets
// 1 and 2. For index 1 these are bytes 9 and 10, so at least 11 bytes must be there. The entry's
// used mark in byte 0 is not looked at.
std::uint16_t startBlockIn(const std::vector<std::uint8_t>& setup, std::size_t index, const std::string& path)
{
    if (index < 1 || index > kAudioSlots || setup.size() < 8 * index + 3)
        throw FileError(path, "no file table entry " + std::to_string(index));
    return static_cast<std::uint16_t>(setup[8 * index + 1] | (setup[8 * index + 2] << 8));
}

// Hands the image to sink piece by piece, in order: the setup file at block
// 0, each audio file at its start block, 0xFF everywhere else, imageBytes in
// all. Never more than one buffer of it is in memory.
void streamFlashImage(const ProjectRecord& record, const std::vector<std::uint8_t>& setup,
                      const std::string& setupPath, std::uint64_t imageBytes,
                      const std::function<void(const std::uint8_t*, std::size_t)>& sink)
{
    struct Piece {
        std::uint64_t at;
        std::string path;
    };
    // Filled in slot order, then sorted by position, because the output is purely sequential and
    // cannot go back. A slot whose table entry is all zero yields position 0, which the overlap
    // check below then refuses.
    std::vector<Piece> pieces;
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        const AudioFileEntry& e = record.audio(i);
        if (!e.path.empty())
            pieces.push_back({std::uint64_t(startBlockIn(setup, i, setupPath)) * kBlockSize,
                              audioFileUsed(recordPath(e))});
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.at < b.at; });

    std::vector<std::uint8_t> buffer(64 * 1024);
    // Counts the bytes already handed to sink. Every write advances it by the same amount, and
    // both the gaps and the overlap check depend on that.
    std::uint64_t pos = 0;
    // The buffer is shared with the file reads below, so it is set to 0xFF again on each call.
    // When pos has already reached until, nothing is sent.
    auto fill = [&](std::uint64_t until) {
        std::fill(buffer.begin(), buffer.end(), 0xFF);
        while (pos < until) {
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), until - pos));
            sink(buffer.data(), n);
            pos += n;
        }
    };
    auto tooLarge = [&](const std::string& path) {
        return FileError(path, "does not fit into the flash image of " + std::to_string(imageBytes) + " bytes");
    };

    if (setup.size() > imageBytes)
        throw tooLarge(setupPath);
    sink(setup.data(), setup.size());
    pos = setup.size();
    for (const Piece& p : pieces) {
        // Equality is allowed: a file may begin exactly where the previous data ended. For the
        // first piece, the data before it is the setup file.
        if (p.at < pos)
            throw FileError(p.path, "would overlap the file before it in the flash image");
        Fd fd(openRegular(p.path, O_RDONLY));
        const std::uint64_t size = regularFileSize(fd.get(), p.path);
        // The order matters: the first test keeps the unsigned subtraction in the second from
        // wrapping round to a huge number.
        if (p.at > imageBytes || size > imageBytes - p.at)
            throw tooLarge(p.path);
        fill(p.at);
        // At most the size it had when opened: a file that grows meanwhile
        // cannot run into the next one.
        std::uint64_t left = size;
        while (left > 0) {
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), left));
            const std::size_t got = readSome(fd.get(), buffer.data(), want, p.path);
            if (got == 0)
                break;  // it shrank
            sink(buffer.data(), got);
            // Advances by the bytes really read, so after a file that shrank the next fill starts
            // at its true end and covers the rest with 0xFF.
            pos += got;
            left -= got;
        }
    }
    fill(imageBytes);
}

// Pads to at least two digits and does not cut longer numbers: 7 gives "07", 123 gives "123". The
// buffer has room for any 32-bit value with its sign.
std::string twoDigits(int v)
{
    char s[16];
    std::snprintf(s, sizeof s, "%02d", v);
    return s;
}

void putTag(std::vector<std::uint8_t>& out, std::string_view tag)
{
    out.insert(out.end(), tag.begin(), tag.end());
}

void putZeros(std::vector<std::uint8_t>& out, std::size_t n)
{
    out.insert(out.end(), n, 0);
}

// Fills up with spaces to kPaddedTextSize. A longer text goes in whole, so whatever follows it
// moves back and the setup file grows.
void putPadded(std::vector<std::uint8_t>& out, std::string_view text)
{
    putTag(out, text);
    if (text.size() < kPaddedTextSize)
        out.insert(out.end(), kPaddedTextSize - text.size(), ' ');
}

}  // namespace

// Takes the last three bytes without asking for a dot, so "songmp3" also gives "mp3". Only A to Z
// are changed, which keeps the result independent of the locale; a path under three bytes gives an
// empty string.
std::string lowerExtension(std::string_view path)
{
    if (path.size() < 3)
        return {};
    std::string ext(path.substr(path.size() - 3));
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// "a/Song.WAV" becomes "a/Song.mp3", with the new extension in lower case whatever the old one
// was. Whether that file exists is left to the code that opens it.
std::string audioFileUsed(std::string_view path)
{
    // A file of this system is found by its exact name, so an MP3 entry keeps
    // the case of its extension; a WAV entry names its MP3 namesake.
    if (lowerExtension(path) != "wav")
        return std::string(path);
    return std::string(path.substr(0, path.size() - 3)) + "mp3";
}

// The distance from one file's start block to the next. Rounding to the nearest block may drop a
// partial one, and the added block makes up for it: 2.4 blocks reserve 3 and 2.6 blocks reserve 4,
// while both write 3. An empty file still reserves one.
std::uint64_t reservedBlocks(std::uint64_t size)
{
    return static_cast<std::uint64_t>(roundHalfEven(static_cast<std::int64_t>(size), kBlockSize)) + 1;
}

std::string setupByteOwner(std::size_t at)
{
    // Entry 0 of a table is its marker, the entry after the last its closing
    // zero bytes; between them, entry n belongs to event or file n.
    auto entry = [&](std::size_t offset, const std::string& table, const std::string& nth) -> std::string {
        const std::size_t n = (at - offset) / kTableEntrySize;
        if (n == 0)
            return "the " + table + " table's marker";
        if (n > kAudioSlots)
            return "the end of the " + table + " table";
        return nth + std::to_string(n);
    };
    if (at < kTriggerTableOffset)
        return entry(kFileTableOffset, "file", "the place and size of audio file ");
    for (const SetupEventTable& t : kSetupEventTables)
        if (at >= t.offset && at < t.offset + kBlockSize) {
            const std::string kind = kindNameInSentence(t.kind);
            const std::string owner = entry(t.offset, kind, kind + " ");
            return owner.starts_with("the ") ? owner : owner + "'s settings";
        }
    if (at < kDateLineOffset)
        return "the download stamp";
    if (at < kProjectNameOffset)
        return "the date line";
    if (at < kProjectNameOffset + kPaddedTextSize)
        return "the project's file name";
    return "the end of the setup file";
}

// Rounds up, so one byte past a block boundary takes another whole block; an empty file takes
// none.
std::uint64_t writtenBlocks(std::uint64_t size)
{
    return (size + kBlockSize - 1) / kBlockSize;
}

// The factor is 255, so the stamp is not the tick itself: for tick 0x1234 the bytes are 52 and 18,
// giving 18 * 255 + 52 = 4642, not 4660. The largest result, 65280, fits 16 bits.
std::uint16_t stampValue(std::uint8_t first, std::uint8_t second)
{
    return static_cast<std::uint16_t>(second * 255 + first);
}

// Day first, then month, then the full year: 5 March 2024 gives "05/03/2024".
std::string shortDateText(const LocalDateTime& t)
{
    return twoDigits(t.day) + "/" + twoDigits(t.month) + "/" + std::to_string(t.year);
}

std::string longTimeText(const LocalDateTime& t)
{
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

// The record holds its paths in code page 1252 while the file system is addressed in UTF-8, so a
// path goes through here before a file is opened; otherwise names with accented letters would not
// be found.
std::string recordPath(const AudioFileEntry& entry)
{
    return cp1252ToUtf8(entry.path.view());
}

std::string setupFileProjectName(const std::string& projectPath)
{
    std::string projectName = fileNameOf(projectPath);
    // The name is stored in the code page of the unit's other texts; a name
    // that code page cannot hold is written as it is.
    if (auto cp = utf8ToCp1252(projectName))
        projectName = *cp;
    return projectName;
}

// Returns the first file whose size or start block would lose its upper bits in the table, or null
// when all fit. The pointer leads into this plan's own files and is good only as long as they stay
// unchanged.
const AudioPlacement* ImagePlan::firstUndescribable() const
{
    for (const auto& f : files)
        if (f.size >= kAudioSizeLimit || f.startBlock > kMaxStartBlock)
            return &f;
    return nullptr;
}

// Places the files in slot order, each behind the reservation of the one before, beginning after
// the setup file's blocks. Empty slots take no space. Sizes are read from disk here, so a missing
// file ends the plan with an exception.
ImagePlan planImage(const ProjectRecord& record)
{
    ImagePlan plan;
    std::uint64_t next = kSetupBlocks;
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        const AudioFileEntry& e = record.audio(i);
        if (e.path.empty())
            continue;
        AudioPlacement p;
        p.index = i;
        p.path = audioFileUsed(recordPath(e));
        p.size = sizeOfFile(p.path);
        p.startBlock = next;
        // Uses the written blocks, not the reserved ones, so a spare block behind the last file
        // does not count towards the end.
        plan.endByte = std::max(plan.endByte, (p.startBlock + writtenBlocks(p.size)) * kBlockSize);
        next += reservedBlocks(p.size);
        plan.files.push_back(std::move(p));
    }
    return plan;
}

std::vector<std::uint8_t> composeSetupFile(const ProjectRecord& record, const ImagePlan& plan,
                                           std::uint16_t tick, std::string_view dateTimeText,
                                           std::string_view projectFileName)
{
    std::vector<std::uint8_t> out;
    out.reserve(kSetupFileMinSize);

    putTag(out, kFileTableTag);
    std::vector<std::uint8_t> table(kAudioSlots * kTableEntrySize, 0);
    for (const auto& f : plan.files) {
        std::uint8_t* e = &table[(f.index - 1) * kTableEntrySize];
        e[0] = kFileEntryUsed;
        e[1] = static_cast<std::uint8_t>(f.startBlock);
        e[2] = static_cast<std::uint8_t>(f.startBlock >> 8);
        e[3] = static_cast<std::uint8_t>(f.size);
        e[4] = static_cast<std::uint8_t>(f.size >> 8);
        e[5] = static_cast<std::uint8_t>(f.size >> 16);
    }
    out.insert(out.end(), table.begin(), table.end());
    putZeros(out, 8);

    putTag(out, kTriggerTableTag);
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& h = record.hardware(n);
        std::uint8_t e[8] = {};
        if (isProgrammed(h)) {
            e[0] = static_cast<std::uint8_t>((h.polarity != 0 ? kTriggerInverted : 0) | (h.inputType == 1 ? kTriggerLoop : 0));
            e[1] = h.audioIndex;
            e[2] = h.priority;
        }
        out.insert(out.end(), e, e + 8);
    }
    putZeros(out, 8);

    putTag(out, kTimerTableTag);
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& t = record.timer(n);
        std::uint8_t e[8] = {};
        if (isProgrammed(t)) {
            e[0] = t.days;
            e[1] = t.hour;
            e[2] = t.minute;
            e[3] = t.audioIndex;
            e[4] = t.priority;
        }
        out.insert(out.end(), e, e + 8);
    }
    putZeros(out, 8);

    putTag(out, kRs485TableTag);
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& r = record.rs485(n);
        std::uint8_t e[8] = {};
        if (isProgrammed(r)) {
            e[1] = r.audioIndex;
            e[2] = r.priority;
        }
        out.insert(out.end(), e, e + 8);
    }
    putZeros(out, 8);

    out.push_back(static_cast<std::uint8_t>(tick));
    out.push_back(static_cast<std::uint8_t>(tick >> 8));
    putPadded(out, std::string(kDateLinePrefix) + std::string(dateTimeText));
    putPadded(out, projectFileName);
    return out;
}

// Moves the finished temporary file to its final name and has writtenPath follow it. A second call
// does nothing, since pending is then empty.
void SetupFileBuild::commit()
{
    if (pending) {
        pending->commit();
        pending.reset();
        writtenPath = path;
    }
}

SetupFileBuild buildSetupFile(ProjectDocument& doc, const std::string& projectFolder, Clock& clock,
                              DownloadReport& report, bool storeStamp)
{
    SetupFileBuild result;
    result.path = projectFolder + kSetupFileName;
    result.plan = planImage(doc.record);
    if (const AudioPlacement* bad = result.plan.firstUndescribable())
        throw FileError(bad->path, bad->size >= kAudioSizeLimit
                                       ? "file of 16 MByte or more, too large for the setup file"
                                       : "file would start beyond block 65535 of the flash");

    // The low 16 bits of the millisecond clock, which repeat about every 65.5 seconds. The same
    // tick goes into the file and into the stamp, so it must be read just once.
    auto tick = static_cast<std::uint16_t>(clock.nowMs() & 0xFFFF);
    result.stamp = stampValue(static_cast<std::uint8_t>(tick), static_cast<std::uint8_t>(tick >> 8));
    LocalDateTime now = clock.localNow();
    result.bytes = composeSetupFile(doc.record, result.plan, tick, shortDateText(now) + " " + longTimeText(now),
                                    setupFileProjectName(doc.projectPath));

    // Under a name of this run's own until commit(): a link at "temp1.dat"
    // is never followed, and a second run never reads a half-written file.
    // Created first, as the file is in the designed order, so that a name
    // that cannot take it leaves the project as it was.
    // What killed runs left of their scratch files goes first.
    removeStaleTemporaries(result.path);
    removeStaleTemporaries(projectFolder + kReadBackFileName);
    result.pending = std::make_unique<ReplacementFile>(result.path);
    result.pending->write(result.bytes.data(), result.bytes.size());
    result.pending->finish();
    // Until commit() the content exists only under the temporary name, so whoever reads the setup
    // file back from disk has to use writtenPath, not path.
    result.writtenPath = result.pending->tempPath();

    // Comes after the file is written and finished: if any of that throws, the project does not
    // carry a stamp for a setup file that was not made.
    if (storeStamp)
        storeDownloadStamp(doc, result.stamp, report);
    return result;
}

// Reads the start block straight from a setup file on disk, with the same layout as startBlockIn.
// The index is tested first, so a bad one is not turned into a file offset. A slot left empty by
// composeSetupFile gives 0.
std::uint16_t fileStartBlock(const std::string& setupFilePath, std::size_t index)
{
    Fd fd(openRegular(setupFilePath, O_RDONLY));
    std::uint8_t entry[3];
    if (index < 1 || index > kAudioSlots
        || ::pread(fd.get(), entry, 3, static_cast<off_t>(8 * index)) != 3)
        throw FileError(setupFilePath, "no file table entry " + std::to_string(index));
    return static_cast<std::uint16_t>(entry[1] | (entry[2] << 8));
}

CapacityCheck checkMemoryCapacity(const ProjectRecord& record, DownloadReport& report, Messages& messages)
{
    CapacityCheck result;
    // Only the unit's four sizes mean anything; 0 (never chosen) or a value
    // from a damaged file is said plainly rather than compared.
    if (!isValidMemorySize(record.memorySizeKB.get())) {
        report.setText({invalidMemorySizeText(record.memorySizeKB.get())});
        messages.beep();
        return result;
    }
    std::uint64_t blocks = kSetupBlocks;
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        const AudioFileEntry& e = record.audio(i);
        if (e.path.empty())
            continue;
        std::string ext = lowerExtension(e.path.view());
        if (ext != "mp3" && ext != "wav") {
            report.setText({localText(texts::kNotMp3)});
            messages.beep();
            return result;
        }
        std::string path = recordPath(e);
        // A WAV entry counts as the MP3 the download sends for it.
        std::uint64_t size = ext == "wav" ? plannedNamesakeSize(path) : sizeOfFile(path);
        // The setup file holds a 24-bit size and a 16-bit start block; a file
        // beyond either cannot be placed, whatever the memory size.
        if (size >= kAudioSizeLimit) {
            report.setText({localText(texts::kFileTooLargeStart) + path + localText(texts::kFileTooLargeEnd)});
            messages.beep();
            return result;
        }
        if (blocks > kMaxStartBlock) {
            report.setText({localText(texts::kFileTooLargeStart) + path + localText(texts::kStartBlockEnd)});
            messages.beep();
            return result;
        }
        blocks += reservedBlocks(size);
    }
    result.requiredKB = roundHalfEven(static_cast<std::int64_t>(blocks), 2);
    std::int64_t memoryKB = record.memorySizeKB.get();
    if (memoryKB >= result.requiredKB + 10) {
        result.passed = true;
        return result;
    }
    std::int64_t over = result.requiredKB - memoryKB;
    if (over > 0)
        report.setText({localText(texts::kCapacityExceeded) + std::to_string(over) + std::string(texts::kKByte)});
    else
        report.setText({localText(texts::kReserveNeeded) + std::to_string(-over)
                         + localText(texts::kReserveNeededEnd)});
    return result;
}

// Holds the whole image in memory and reads the setup file from disk, unlike writeFlashImage,
// which streams to a file and takes the setup bytes from the build.
std::vector<std::uint8_t> composeFlashImage(const ProjectRecord& record, const std::string& setupFilePath,
                                            std::size_t imageBytes)
{
    std::vector<std::uint8_t> image;
    image.reserve(imageBytes);
    streamFlashImage(record, readSetupFile(setupFilePath), setupFilePath, imageBytes,
                     [&](const std::uint8_t* data, std::size_t n) { image.insert(image.end(), data, data + n); });
    return image;
}

std::uint64_t writeFlashImage(const ProjectRecord& record, const SetupFileBuild& setup, std::int32_t memorySizeKB,
                              const std::string& imagePath, bool replace)
{
    if (!isValidMemorySize(memorySizeKB))
        throw FileError(imagePath, invalidMemorySizeText(memorySizeKB));
    const std::uint64_t imageBytes = std::uint64_t(memorySizeKB) * 1024;
    checkOutputFree(imagePath, replace);
    ReplacementFile out(imagePath);
    streamFlashImage(record, setup.bytes, setup.writtenPath, imageBytes,
                     [&](const std::uint8_t* data, std::size_t n) { out.write(data, n); });
    commitOutput(out, replace);
    return imageBytes;
}

// Returns the reason for refusing imagePath, or an empty string when there is none. It has to be
// asked before writeFlashImage, whose commit replaces what is there. Files are compared by
// identity, not by spelling, so another path to the same file is noticed too.
std::string imageOutputConflict(const ProjectDocument& doc, const SetupFileBuild& setup, const std::string& imagePath)
{
    const auto image = fileIdentity(imagePath);
    if (!image)
        return {};  // a new file is none of the inputs
    // An input that does not exist has no identity and so cannot equal image, which is known to
    // have one.
    auto is = [&](const std::string& path) { return fileIdentity(path) == image; };
    if (is(doc.projectPath))
        return imagePath + ": is the project file " + doc.projectPath + "; the flash image is never written over it";
    // Both names are tested because before commit() the new setup file lies under its temporary
    // name while an older one may still be at the final name.
    if (is(setup.writtenPath) || is(setup.path))
        return imagePath + ": is the setup file " + setup.path + ", which the flash image is built from";
    for (const AudioPlacement& p : setup.plan.files)
        if (is(p.path))
            return imagePath + ": is the audio file " + p.path + ", which the flash image is built from";
    return {};
}

}  // namespace vorn
