#include "download/flashimage.h"

#include "download/downloadreport.h"
#include "download/downloadtexts.h"
#include "base/rounding.h"
#include "project/codepage.h"
#include "base/fileerror.h"
#include "project/messages.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vorn {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr openFile(const std::string& path, const char* mode)
{
    FilePtr f(std::fopen(path.c_str(), mode));
    if (!f)
        throwFileError(path);
    return f;
}

// Opens the file for reading, takes its size and closes it again.
std::uint64_t sizeOfFile(const std::string& path)
{
    FilePtr f = openFile(path, "rb");
    struct stat st {};
    if (fstat(fileno(f.get()), &st) != 0)
        throwFileError(path);
    if (!S_ISREG(st.st_mode))
        throw FileError(path, "not a regular file");
    return static_cast<std::uint64_t>(st.st_size);
}

std::vector<std::uint8_t> readWholeFile(const std::string& path)
{
    FilePtr f = openFile(path, "rb");
    std::vector<std::uint8_t> bytes;
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    if (std::ferror(f.get()))
        throwFileError(path);
    return bytes;
}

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

void putPadded(std::vector<std::uint8_t>& out, std::string_view text)
{
    putTag(out, text);
    if (text.size() < kPaddedTextSize)
        out.insert(out.end(), kPaddedTextSize - text.size(), ' ');
}

std::string fileNamePart(std::string_view path)
{
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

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

std::string audioFileUsed(std::string_view path)
{
    // A file of this system is found by its exact name, so an MP3 entry keeps
    // the case of its extension; a WAV entry names its MP3 namesake.
    if (lowerExtension(path) != "wav")
        return std::string(path);
    return std::string(path.substr(0, path.size() - 3)) + "mp3";
}

std::uint64_t reservedBlocks(std::uint64_t size)
{
    return static_cast<std::uint64_t>(roundHalfEven(static_cast<std::int64_t>(size), kBlockSize)) + 1;
}

std::uint64_t writtenBlocks(std::uint64_t size)
{
    return (size + kBlockSize - 1) / kBlockSize;
}

std::uint16_t stampValue(std::uint8_t first, std::uint8_t second)
{
    return static_cast<std::uint16_t>(second * 255 + first);
}

std::string shortDateText(const LocalDateTime& t)
{
    return twoDigits(t.day) + "/" + twoDigits(t.month) + "/" + std::to_string(t.year);
}

std::string longTimeText(const LocalDateTime& t)
{
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

std::string recordPath(const AudioFileEntry& entry)
{
    return cp1252ToUtf8(entry.path.view());
}

std::string setupFileProjectName(const std::string& projectPath)
{
    std::string projectName = fileNamePart(projectPath);
    // The name is stored in the code page of the unit's other texts; a name
    // that code page cannot hold is written as it is.
    if (auto cp = utf8ToCp1252(projectName))
        projectName = *cp;
    return projectName;
}

const AudioPlacement* ImagePlan::firstUndescribable() const
{
    for (const auto& f : files)
        if (f.size >= kAudioSizeLimit || f.startBlock > kMaxStartBlock)
            return &f;
    return nullptr;
}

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

    putTag(out, "FATTABLE");
    std::vector<std::uint8_t> table(kAudioSlots * 8, 0);
    for (const auto& f : plan.files) {
        std::uint8_t* e = &table[(f.index - 1) * 8];
        e[0] = 0x46;
        e[1] = static_cast<std::uint8_t>(f.startBlock);
        e[2] = static_cast<std::uint8_t>(f.startBlock >> 8);
        e[3] = static_cast<std::uint8_t>(f.size);
        e[4] = static_cast<std::uint8_t>(f.size >> 8);
        e[5] = static_cast<std::uint8_t>(f.size >> 16);
    }
    out.insert(out.end(), table.begin(), table.end());
    putZeros(out, 8);

    putTag(out, "TRIGGERS");
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& h = record.hardware(n);
        std::uint8_t e[8] = {};
        if (h.programmed == 1) {
            e[0] = static_cast<std::uint8_t>((h.polarity != 0 ? 0x01 : 0) | (h.inputType == 1 ? 0x02 : 0));
            e[1] = h.audioIndex;
            e[2] = h.priority;
        }
        out.insert(out.end(), e, e + 8);
    }
    putZeros(out, 8);

    putTag(out, "TIMERS  ");
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& t = record.timer(n);
        std::uint8_t e[8] = {};
        if (t.programmed == 1) {
            e[0] = t.days;
            e[1] = t.hour;
            e[2] = t.minute;
            e[3] = t.audioIndex;
            e[4] = t.priority;
        }
        out.insert(out.end(), e, e + 8);
    }
    putZeros(out, 8);

    putTag(out, "RS485   ");
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& r = record.rs485(n);
        std::uint8_t e[8] = {};
        if (r.programmed == 1) {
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

    auto tick = static_cast<std::uint16_t>(clock.nowMs() & 0xFFFF);
    result.stamp = stampValue(static_cast<std::uint8_t>(tick), static_cast<std::uint8_t>(tick >> 8));
    LocalDateTime now = clock.localNow();
    std::vector<std::uint8_t> bytes = composeSetupFile(doc.record, result.plan, tick,
                                                       shortDateText(now) + " " + longTimeText(now),
                                                       setupFileProjectName(doc.projectPath));

    if (storeStamp) {
        doc.record.downloadStamp.set(result.stamp);
        if (doc.readOnly)
            report.addLine(std::string(texts::kReadOnlyStamp));
        else
            saveProject(doc);
    }

    FilePtr f = openFile(result.path, "wb");
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        throwFileError(result.path);
    std::FILE* raw = f.release();
    if (std::fclose(raw) != 0)
        throwFileError(result.path);
    return result;
}

std::uint16_t fileStartBlock(const std::string& setupFilePath, std::size_t index)
{
    FilePtr f = openFile(setupFilePath, "rb");
    std::uint8_t entry[3];
    if (index < 1 || index > kAudioSlots || std::fseek(f.get(), static_cast<long>(8 * index), SEEK_SET) != 0
        || std::fread(entry, 1, 3, f.get()) != 3)
        throw FileError(setupFilePath, "no file table entry " + std::to_string(index));
    return static_cast<std::uint16_t>(entry[1] | (entry[2] << 8));
}

CapacityCheck checkMemoryCapacity(const ProjectRecord& record, DownloadReport& report, Messages& messages)
{
    CapacityCheck result;
    std::uint64_t blocks = kSetupBlocks;
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        const AudioFileEntry& e = record.audio(i);
        if (e.path.empty())
            continue;
        std::string ext = lowerExtension(e.path.view());
        if (ext == "wav")
            continue;
        if (ext != "mp3") {
            report.setText({std::string(texts::kNotMp3)});
            messages.beep();
            return result;
        }
        std::string path = recordPath(e);
        std::uint64_t size = sizeOfFile(path);
        // The setup file holds a 24-bit size and a 16-bit start block; a file
        // beyond either cannot be placed, whatever the memory size.
        if (size >= kAudioSizeLimit) {
            report.setText({std::string(texts::kFileTooLargeStart) + path + std::string(texts::kFileTooLargeEnd)});
            messages.beep();
            return result;
        }
        if (blocks > kMaxStartBlock) {
            report.setText({std::string(texts::kFileTooLargeStart) + path + std::string(texts::kStartBlockEnd)});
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
        report.setText({std::string(texts::kCapacityExceeded) + std::to_string(over) + std::string(texts::kKByte)});
    else
        report.setText({std::string(texts::kReserveNeeded) + std::to_string(-over)
                         + std::string(texts::kReserveNeededEnd)});
    return result;
}

std::vector<std::uint8_t> composeFlashImage(const ProjectRecord& record, const std::string& setupFilePath,
                                            std::size_t imageBytes)
{
    std::vector<std::uint8_t> image(imageBytes, 0xFF);
    auto place = [&](const std::string& path, std::uint64_t startBlock) {
        std::vector<std::uint8_t> bytes = readWholeFile(path);
        std::uint64_t at = startBlock * kBlockSize;
        if (at > imageBytes || bytes.size() > imageBytes - at)
            throw FileError(path, "does not fit into the flash image of " + std::to_string(imageBytes) + " bytes");
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    };
    place(setupFilePath, 0);
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        const AudioFileEntry& e = record.audio(i);
        if (!e.path.empty())
            place(audioFileUsed(recordPath(e)), fileStartBlock(setupFilePath, i));
    }
    return image;
}

}  // namespace vorn
