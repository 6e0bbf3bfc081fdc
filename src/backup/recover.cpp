/*
 * Rebuilds a project and its sound files from the image of a unit. recoverProject reads the setup
 * at the start of the image, has it checked, fills a project record from it with the help of
 * eventsFromSetup, cuts each sound out of the image into a file of its own and writes the project
 * last. Any failure ends in a Recovery whose ok is false and whose message gives the reason; sound
 * files written before it stay in the folder.
 */
#include "backup/recover.h"

#include "audio/audiosummary.h"
#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "base/translatable.h"
#include "download/downloadworkflow.h"
#include "link/statustext.h"
#include "project/codepage.h"
#include "project/project.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace vorn {

namespace {

// Used when the name stored in the unit will not do as a file name.
inline constexpr const char* kFallbackProjectName = "recovered.psf";
// "The unit's file 3 starts at block 40; a download of the recovered project
// places it at block 12. Restore ...", for the screen and vornctl.
inline constexpr const char* kPlacedStart = VORN_TR_NOOP("vorn", "The unit's file ");
inline constexpr const char* kPlacedAt = VORN_TR_NOOP("vorn", " starts at block ");
inline constexpr const char* kPlacedMoved =
    VORN_TR_NOOP("vorn", "; a download of the recovered project places it at block ");
inline constexpr const char* kPlacedEnd =
    VORN_TR_NOOP("vorn", ". Restore the backup's image to get the unit back as it was.");
// Channel mode 3 of an MPEG audio header is single channel.
inline constexpr std::int32_t kMonoMode = 3;

// Reads size bytes at offset of the image; throws FileError when the image
// ends before.
void readAt(int fd, const std::string& path, std::uint64_t offset, std::uint8_t* data, std::size_t size)
{
    // pread may deliver less than asked for, so the loop goes on from where it stopped. As at
    // least one byte is still wanted in each round, a result of 0 can only mean the end of the
    // image.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0)
            throwFileError(path);
        if (n == 0)
            throw FileError(path, "the image ends at byte " + std::to_string(offset + done)
                                      + ", before the files its setup file lists");
        done += static_cast<std::size_t>(n);
    }
}

// Index 3 gives "03". The remainder keeps the text at two digits, so names are distinct only for
// indexes below 100.
std::string twoDigits(unsigned v)
{
    char s[8];
    std::snprintf(s, sizeof s, "%02u", v % 100);
    return s;
}

}  // namespace

std::string recoveredSoundName(std::size_t index)
{
    return "sound-" + twoDigits(static_cast<unsigned>(index)) + ".mp3";
}

// The name comes from the unit and becomes part of a path, so it may hold no separator, control
// character or leading dot: "a/b.psf" gives the fallback name. The limit of 100 counts bytes of
// the UTF-8 text.
std::string recoveredProjectName(const SetupLayout& layout)
{
    const std::string name = cp1252ToUtf8(layout.projectName);
    bool plain = !name.empty() && name[0] != '.' && name.size() <= 100;
    for (unsigned char c : name)
        plain = plain && c >= 0x20 && c != 0x7F && c != '/' && c != '\\';
    // The shortest name accepted has five bytes, as in "a.psf". The length test must stay ahead of
    // the index, which would wrap around for names shorter than four bytes.
    if (!plain || lowerExtension(name) != "psf" || name.size() < 5 || name[name.size() - 4] != '.')
        return kFallbackProjectName;
    return name;
}

// Sets only the slots that have a byte other than zero; the others keep what the record holds, so
// it must be initialised before. The setup has to reach past all three tables, as no length is
// checked here. The bytes are read at the same positions as in compare.cpp.
void eventsFromSetup(std::span<const std::uint8_t> setup, ProjectRecord& record)
{
    auto entry = [&](std::size_t table, std::size_t n) { return setup.data() + table + n * kTableEntrySize; };
    auto setUp = [](const std::uint8_t* e) {
        for (std::size_t i = 0; i < kTableEntrySize; ++i)
            if (e[i] != 0)
                return true;
        return false;
    };
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        if (const std::uint8_t* e = entry(kTriggerTableOffset, n); setUp(e)) {
            auto& h = record.hardware(n);
            h.programmed = 1;
            h.polarity = (e[0] & kTriggerInverted) ? 1 : 0;
            h.inputType = (e[0] & kTriggerLoop) ? 1 : 0;
            h.audioIndex = e[1];
            h.priority = e[2];
        }
        if (const std::uint8_t* e = entry(kTimerTableOffset, n); setUp(e)) {
            auto& t = record.timer(n);
            t.programmed = 1;
            t.days = e[0];
            t.hour = e[1];
            t.minute = e[2];
            t.audioIndex = e[3];
            t.priority = e[4];
        }
        // Byte 0 is not carried into the record, but it counts when deciding whether the slot is
        // set up.
        if (const std::uint8_t* e = entry(kRs485TableOffset, n); setUp(e)) {
            auto& r = record.rs485(n);
            r.programmed = 1;
            r.audioIndex = e[1];
            r.priority = e[2];
        }
    }
}

// The folder must end with a slash, since file names are appended to it directly.
Recovery recoverProject(const std::string& imagePath, const UnitStatus& status, const std::string& folder,
                        const LocalDateTime& when)
{
    Recovery r;
    try {
        Fd fd(openRegular(imagePath, O_RDONLY));
        std::vector<std::uint8_t> setup(kSetupBytes);
        readAt(fd.get(), imagePath, 0, setup.data(), setup.size());
        // Has to pass before anything is taken from the layout: the file starts and sizes used
        // below come from it.
        const SetupLayout layout = checkUnitSetup(setup, unitMemoryBytes(status));
        if (!layout.ok) {
            r.message = layout.problem;
            return r;
        }

        ProjectRecord record{};
        initProject(record);
        record.memorySizeKB.set(static_cast<std::int32_t>(unitMemoryBytes(status) / 1024));
        record.downloadStamp.set(layout.stamp);
        // The stored name is Windows-1252 with one byte per character, so the cut at 100 cannot
        // split a character.
        record.title.assign(layout.projectName.substr(0, 100));
        const std::string line = "Recovered on " + shortDateText(when) + " " + longTimeText(when) + " from the unit "
                                 + serialText(status) + " (downloaded " + cp1252ToUtf8(layout.dateText) + ").";
        // If the line cannot be stored through assignUtf8, its first 255 bytes are taken as they
        // are.
        if (!assignUtf8(record.comments, line))
            record.comments.assign(line.substr(0, 255));
        eventsFromSetup(setup, record);

        // A download of the recovered project places the files in entry order.
        std::uint64_t next = kSetupBlocks;
        // next is the block where a download would put the file. If it is 32 and the unit has file
        // 3 at block 40, the note names both. Only the first file out of place is noted.
        for (const UnitFile& f : layout.files) {
            if (f.startBlock != next && r.placementNote.empty())
                r.placementNote = localText(kPlacedStart) + std::to_string(f.index) + localText(kPlacedAt)
                                  + std::to_string(f.startBlock) + localText(kPlacedMoved) + std::to_string(next)
                                  + localText(kPlacedEnd);
            // Advances from the computed place, not from the unit's own start, so a gap on the
            // unit does not carry over to the files behind it.
            next += reservedBlocks(f.size);
        }

        TAudioInfo info;
        std::vector<std::uint8_t> bytes;
        for (const UnitFile& f : layout.files) {
            const std::string path = folder + recoveredSoundName(f.index);
            AudioFileEntry& a = record.audio(f.index);
            // Done before the sound is written, so that no file is left behind which the project
            // could not refer to.
            if (!assignUtf8(a.path, path)) {
                r.message = path + ": the path cannot be stored in a project (at most 255 characters, Windows-1252 "
                                   "only); choose a shorter folder.";
                return r;
            }
            bytes.resize(f.size);
            readAt(fd.get(), imagePath, std::uint64_t(f.startBlock) * kBlockSize, bytes.data(), bytes.size());
            writeFileAtomically(path, bytes.data(), bytes.size());
            r.files.push_back(path);
            // Reads the file just written, so it must follow the write. It also fills info, whose
            // header is used below for this same file.
            const TAudioSummary summary = summariseAudioFile(info, path);
            // A sound that cannot be summarised is still recovered, with both rates at 0.
            a.sampleRate.set(static_cast<std::uint16_t>(summary.Valid ? summary.SampleRate : 0));
            a.bitRate.set(static_cast<std::uint16_t>(summary.Valid ? summary.Bitrate : 0));
            // Only a valid file can count as stereo; joint stereo and dual channel do as well, as
            // every mode but single channel passes.
            a.stereo = summary.Valid && info.Header.ChannelMode() != kMonoMode ? 1 : 0;
            a.fileKind = 1;
        }
        r.projectPath = folder + recoveredProjectName(layout);
        // The record's memory is the file format, byte for byte. Written last, a project file in
        // the folder means that its sounds were written before it.
        writeFileAtomically(r.projectPath, &record, sizeof record);
        r.ok = true;
    } catch (const FileError& e) {
        r.ok = false;
        r.message = e.what();
    }
    return r;
}

}  // namespace vorn
