/*
 * Turns two setup files into lines of text that say where they differ. compareSetups walks the
 * event tables and then the file table; a file with the same start and size on both sides gets a
 * provisional line, whose position goes into samePlace. compareWithUnit composes the project's
 * setup in memory, runs compareSetups on it and, if content is wanted, reads the blocks of those
 * files from the unit and rewrites their provisional lines. Between the two steps no line may be
 * inserted or removed, because samePlace holds positions in lines.
 */
#include "backup/compare.h"

#include "project/eventkinds.h"
#include "base/daynames.h"
#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "base/translatable.h"
#include "download/flashimage.h"

#include <fcntl.h>

#include <algorithm>
#include <iterator>
#include <cstring>

namespace vorn {

namespace {

constexpr const char* kDash = "\u2013";

// The words of the lines, in the program's language (English in vornctl).
constexpr const char* kInverted = VORN_TR_NOOP("vorn", "inverted");
constexpr const char* kNormal = VORN_TR_NOOP("vorn", "normal");
constexpr const char* kLoop = VORN_TR_NOOP("vorn", "loop");
constexpr const char* kPulse = VORN_TR_NOOP("vorn", "pulse");
constexpr const char* kFilePart = VORN_TR_NOOP("vorn", "file ");
constexpr const char* kPriorityPart = VORN_TR_NOOP("vorn", "priority ");
// Stands for a pair of entries whose bytes differ although every part shown is equal, for example
// RS-485 entries that differ in byte 0 only.
constexpr const char* kSameSettings = VORN_TR_NOOP("vorn", "the same settings");
constexpr const char* kNotSetUp = VORN_TR_NOOP("vorn", "not set up");
constexpr const char* kBlockPart = VORN_TR_NOOP("vorn", "block ");
constexpr const char* kBytesPart = VORN_TR_NOOP("vorn", " bytes");
constexpr const char* kNoFile = VORN_TR_NOOP("vorn", "none");
constexpr const char* kNoDay = VORN_TR_NOOP("vorn", "no day");
// "timer 3: unit 7:55 Mo–Fr, project 8:00 Mo–Fr"
constexpr const char* kEventUnitPart = VORN_TR_NOOP("vorn", ": unit ");
constexpr const char* kEventProjectPart = VORN_TR_NOOP("vorn", ", project ");
// "file 2: unit block 22, 5000 bytes; project block 22, 6000 bytes"
constexpr const char* kFileUnitPart = VORN_TR_NOOP("vorn", "unit ");
constexpr const char* kFileProjectPart = VORN_TR_NOOP("vorn", "; project ");
constexpr const char* kSameNotCompared = VORN_TR_NOOP("vorn", "same place and size, content not compared");
constexpr const char* kSameContent = VORN_TR_NOOP("vorn", "same place, size and content");
constexpr const char* kContentDiffers = VORN_TR_NOOP("vorn", "same place and size, content differs from byte ");
constexpr const char* kTooShort = VORN_TR_NOOP("vorn", "A setup file is too short to compare.");
constexpr const char* kUndescribable = VORN_TR_NOOP(
    "vorn", ": the setup file cannot describe this file (16 MByte or more, or beyond block 65535).");
constexpr const char* kStoppedAtStart = VORN_TR_NOOP("vorn", "The unit stopped answering at block ");

// Slots count from 1, so slot 1 lies one entry size behind the table's offset. There is no range
// check here: the caller must have made sure that the setup reaches past the entry.
const std::uint8_t* entryAt(std::span<const std::uint8_t> setup, std::size_t table, std::size_t n)
{
    return setup.data() + table + n * kTableEntrySize;
}

// An empty slot is one whose bytes are all zero; a single other byte makes it set up.
bool isSetUp(const std::uint8_t* e)
{
    return std::any_of(e, e + kTableEntrySize, [](std::uint8_t b) { return b != 0; });
}

// An event entry as parts ("7:55 Mo–Fr", "file 2", "priority 1"), so that
// only the parts that differ are shown.
using Parts = std::vector<std::string>;

// Byte 0 holds the flags, byte 1 the file and byte 2 the priority. Each of these functions must
// return the same number of parts for every entry, because compareSetups compares the parts of two
// entries position by position.
Parts triggerParts(const std::uint8_t* e)
{
    return {localText((e[0] & kTriggerInverted) ? kInverted : kNormal) + ", "
                + localText((e[0] & kTriggerLoop) ? kLoop : kPulse),
            localText(kFilePart) + std::to_string(e[1]), localText(kPriorityPart) + std::to_string(e[2])};
}

// Byte 0 holds the days, bytes 1 and 2 the time, byte 3 the file and byte 4 the priority. Time and
// days form one part, so a timer that differs only in its days still shows its time. Hour 7 and
// minute 5 give "7:05".
Parts timerParts(const std::uint8_t* e)
{
    char time[16];
    std::snprintf(time, sizeof time, "%u:%02u", unsigned(e[1]), unsigned(e[2]));
    return {std::string(time) + " " + daysRangeText(e[0]), localText(kFilePart) + std::to_string(e[3]),
            localText(kPriorityPart) + std::to_string(e[4])};
}

// Byte 0 has no part of its own here, so a difference in it alone shows up as the same settings on
// both sides.
Parts rs485Parts(const std::uint8_t* e)
{
    return {localText(kFilePart) + std::to_string(e[1]), localText(kPriorityPart) + std::to_string(e[2])};
}

// An entry's parts, in the order of kSetupEventTables.
constexpr Parts (*kTableParts[])(const std::uint8_t*) = {triggerParts, timerParts, rs485Parts};
// This checks the number of tables only. The order has to be kept by hand: a new table needs its
// function at the same position as its row in kSetupEventTables.
static_assert(std::size(kTableParts) == std::size(kSetupEventTables));

// No parts means that nothing visible differs, which is said in words instead of leaving a gap in
// the line.
std::string joined(const Parts& parts)
{
    std::string text;
    for (const auto& p : parts)
        text += (text.empty() ? "" : ", ") + p;
    return text.empty() ? localText(kSameSettings) : text;
}

// The start counts blocks and the size counts bytes. A default entry is an unused one.
struct FileEntry {
    bool used = false;
    std::uint32_t start = 0, size = 0;
};

// The start is two bytes and the size three, both with the low byte first: 16 00 is block 22, and
// 88 13 00 is 0x1388, or 5000 bytes. These widths are the reason for the limits named in
// kUndescribable.
FileEntry fileAt(std::span<const std::uint8_t> setup, std::size_t i)
{
    const std::uint8_t* e = entryAt(setup, kFileTableOffset, i);
    // Any other flag means an unused entry, whatever its remaining bytes hold, so leftover numbers
    // in it do not count as a difference.
    if (e[0] != kFileEntryUsed)
        return {};
    return {true, std::uint32_t(e[1] | (e[2] << 8)), std::uint32_t(e[3] | (e[4] << 8) | (e[5] << 16))};
}

std::string placeText(const FileEntry& f)
{
    if (!f.used)
        return localText(kNoFile);
    return localText(kBlockPart) + std::to_string(f.start) + ", " + std::to_string(f.size) + localText(kBytesPart);
}

// "file 2: "
std::string fileLineStart(std::size_t index)
{
    return localText(kFilePart) + std::to_string(index) + ": ";
}

}  // namespace

// Walks bits 0 to 6 and takes one run of set bits at a time. 0x1F is a run from 0 to 4 and becomes
// first day, dash, last day; 0x15 gives three single days with commas. Bit 7 is ignored, and a run
// does not wrap from bit 6 to bit 0.
std::string daysRangeText(std::uint8_t days)
{
    std::string text;
    int d = 0;
    while (d < 7) {
        if (!(days & (1 << d))) {
            ++d;
            continue;
        }
        // Becomes the last day of the run that starts at d; a single day leaves it equal to d.
        int end = d;
        while (end + 1 < 7 && (days & (1 << (end + 1))))
            ++end;
        if (!text.empty())
            text += ",";
        // A difference of 2 is a run of three days. A run of two is listed with a comma, since a
        // dash would save nothing.
        if (end - d >= 2)
            text += localText(kDayNames[d].letters2) + kDash + localText(kDayNames[end].letters2);
        else
            for (int k = d; k <= end; ++k)
                text += std::string(k > d ? "," : "") + localText(kDayNames[k].letters2);
        d = end + 1;
    }
    return text.empty() ? localText(kNoDay) : text;
}

// Looks at the event tables and the file table only; other fields of the setup do not count as a
// difference.
Comparison compareSetups(std::span<const std::uint8_t> unitSetup, std::span<const std::uint8_t> projectSetup)
{
    Comparison c;
    // The limits differ: the unit's setup must be whole, while the project's need only reach up to
    // the stamp.
    if (unitSetup.size() < kSetupBytes || projectSetup.size() < kStampOffset) {
        c.message = localText(kTooShort);
        return c;
    }
    // From here the comparison counts as made; whether anything differs is told by differs alone.
    c.ok = true;
    for (std::size_t table = 0; table < std::size(kSetupEventTables); ++table) {
        const SetupEventTable& t = kSetupEventTables[table];
        const auto parts = kTableParts[table];
        for (std::size_t n = 1; n <= kEventSlots; ++n) {
            const std::uint8_t* u = entryAt(unitSetup, t.offset, n);
            const std::uint8_t* p = entryAt(projectSetup, t.offset, n);
            // Two empty slots are equal bytes as well and end here. Past this line at least one
            // side is set up, which is why the last branch below can take the project's entry
            // without a test.
            if (std::memcmp(u, p, kTableEntrySize) == 0)
                continue;
            c.differs = true;
            std::string unitText = localText(kNotSetUp), projectText = unitText;
            if (isSetUp(u) && isSetUp(p)) {
                // Keeps only the parts that differ: with "7:55 Mo, file 2, priority 1" against
                // "7:55 Mo, file 3, priority 1" the line says file 2 for the unit and file 3 for
                // the project.
                Parts a = parts(u), b = parts(p), da, db;
                for (std::size_t k = 0; k < a.size(); ++k)
                    if (a[k] != b[k]) {
                        da.push_back(a[k]);
                        db.push_back(b[k]);
                    }
                unitText = joined(da);
                projectText = joined(db);
            } else if (isSetUp(u)) {
                unitText = joined(parts(u));
            } else {
                projectText = joined(parts(p));
            }
            c.lines.push_back(localText(kindNameInSentence(t.kind)) + " " + std::to_string(n)
                              + localText(kEventUnitPart) + unitText + localText(kEventProjectPart) + projectText);
        }
    }
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        const FileEntry u = fileAt(unitSetup, i), p = fileAt(projectSetup, i);
        if (!u.used && !p.used)
            continue;
        const std::string name = fileLineStart(i);
        if (u.used && p.used && u.start == p.start && u.size == p.size) {
            // Taken before the push, the size of lines is the position of the line added next.
            // differs stays untouched, because the content is still open.
            c.samePlace.push_back({c.lines.size(), i});
            c.lines.push_back(name + localText(kSameNotCompared));
            continue;
        }
        // Reached when a file moved, changed its size or exists on one side only.
        c.differs = true;
        c.lines.push_back(name + localText(kFileUnitPart) + placeText(u) + localText(kFileProjectPart) + placeText(p));
    }
    return c;
}

// The setup in unit has been read already, so the link is used only for content. On failure ok is
// false and message says why.
Comparison compareWithUnit(const ProjectRecord& record, const std::string& projectPath, Link& link,
                           const UnitSetup& unit, bool content, Pump& pump, ProgressObserver* observer)
{
    Comparison c;
    try {
        const ImagePlan plan = planImage(record);
        // Has to come before the setup is composed, as a larger start or size does not fit the two
        // and three bytes of a file entry.
        if (const AudioPlacement* bad = plan.firstUndescribable()) {
            c.message = bad->path + localText(kUndescribable);
            return c;
        }
        const std::vector<std::uint8_t> projectSetup =
            composeSetupFile(record, plan, 0, "", setupFileProjectName(projectPath));
        c = compareSetups(unit.setup, projectSetup);
        if (!c.ok || !content)
            return c;

        // Content of every file in the same place and size.
        std::uint64_t total = 0, done = 0;
        for (const AudioPlacement& f : plan.files)
            total += writtenBlocks(f.size);
        for (const Comparison::SamePlace& same : c.samePlace) {
            const std::size_t index = same.file;
            // The plan is searched by file number, since a position in its list need not equal the
            // slot.
            const auto f = std::find_if(plan.files.begin(), plan.files.end(),
                                        [&](const AudioPlacement& p) { return p.index == index; });
            if (f == plan.files.end())
                continue;
            Fd fd(openRegular(f->path, O_RDONLY));
            Block want{}, got{};
            // The file's size stands for "no difference found", as real offsets end at size - 1.
            // The same value ends the block loop after the first block that differs.
            std::uint64_t differsAt = f->size;
            for (std::uint64_t k = 0; k < writtenBlocks(f->size) && differsAt == f->size; ++k) {
                // The last block is compared only up to the end of the file; what the unit holds
                // behind it has no counterpart in the file.
                const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, f->size - k * kBlockSize));
                // The file is read straight through, one piece per round, so it stays in step with
                // block k on the unit.
                if (!readAll(fd.get(), want.data(), n))
                    throwFileError(f->path);
                // One unreadable block ends the whole comparison. The lines gathered so far stay
                // in the result, but ok is false.
                if (!link.readBlock(static_cast<std::uint32_t>(f->startBlock + k), got)) {
                    c.ok = false;
                    c.message = localText(kStoppedAtStart) + std::to_string(f->startBlock + k) + ".";
                    return c;
                }
                for (std::size_t b = 0; b < n; ++b)
                    if (want[b] != got[b]) {
                        // Counted from the start of the file, from zero: byte 10 of the third
                        // block is 2 * kBlockSize + 10.
                        differsAt = k * kBlockSize + b;
                        break;
                    }
                ++done;
                pump.pump();
                if (observer) {
                    observer->progress(ProgressPhase::Verify, done, total);
                    // Asked once per block, so a cancel takes effect after the block in progress
                    // at the latest.
                    if (observer->cancelled()) {
                        c.ok = false;
                        c.message = backuptext::kCancelled;
                        return c;
                    }
                }
            }
            // Replaces the provisional line, which said that the content was not compared.
            std::string& line = c.lines[same.line];
            line = fileLineStart(index);
            if (differsAt == f->size) {
                line += localText(kSameContent);
            } else {
                line += localText(kContentDiffers) + std::to_string(differsAt);
                c.differs = true;
            }
        }
    } catch (const FileError& e) {
        // compareSetups may have set ok already, so it must be taken back when a file fails later.
        c.ok = false;
        c.message = e.what();
    }
    return c;
}

}  // namespace vorn
