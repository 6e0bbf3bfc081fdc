/*
 * Reads a unit's setup blocks over the link, checks that their tables agree with each other and
 * turns them into a layout of files and blocks. That layout drives the rest: the image read walks
 * its files in block order and hands each block to a sink, and the restore check walks the same
 * order over a finished image to find bytes no file accounts for. The setup read has to come
 * first, because the image read takes its checked result and does not check it again. Failures of
 * the link, the tables or the sink come back as an outcome and a message.
 */
#include "backup/unitimage.h"

#include "project/eventkinds.h"
#include "base/fileerror.h"
#include "download/downloadworkflow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorn {

namespace {

std::uint32_t le16(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8);
}

std::uint32_t le24(const std::uint8_t* p)
{
    // The lowest byte comes first: 0x10 0x27 0x00 gives 0x002710, which is 10000. The largest
    // result is 16777215.
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

// Text of the setup file from first, count bytes, trailing blanks removed.
std::string paddedText(std::span<const std::uint8_t> setup, std::size_t first, std::size_t count)
{
    // Without this test the subtraction below would wrap for a start beyond the end.
    if (first >= setup.size())
        return {};
    count = std::min(count, setup.size() - first);
    std::string text(reinterpret_cast<const char*>(setup.data()) + first, count);
    // For a text of blanks only, the search returns npos, and npos + 1 wraps to 0, so the whole
    // text is erased. Only spaces go; other padding bytes would stay.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Takes a half-open range and names its last block: 5 and 8 give "blocks 5 to 7".
std::string blocksText(std::uint64_t first, std::uint64_t end)
{
    return "blocks " + std::to_string(first) + " to " + std::to_string(end - 1);
}

}  // namespace

SetupLayout checkUnitSetup(std::span<const std::uint8_t> setup, std::uint64_t memoryBytes)
{
    SetupLayout layout;
    // Drops the files gathered so far, so a refused setup never hands out half a list. The other
    // layout fields are filled only after the last check and still have their defaults here.
    auto damaged = [&](const std::string& why) {
        layout.problem = std::string(backuptext::kDamagedStart) + why;
        layout.files.clear();
        return layout;
    };
    // Has to be the first check: the later ones index into the setup bytes without testing the
    // length.
    if (setup.size() < kSetupBytes)
        return damaged("it is shorter than its " + std::to_string(kSetupBlocks) + " blocks.");
    // Asked before the markers, or erased flash would be reported as a missing marker. The text
    // goes out without the "damaged" start because readUnitSetup compares it to tell the two
    // outcomes apart.
    if (std::all_of(setup.begin(), setup.begin() + kBlockSize, [](std::uint8_t b) { return b == 0xFF; })) {
        layout.problem = backuptext::kErased;
        return layout;
    }
    const std::pair<std::size_t, std::string_view> tags[] = {{kFileTableOffset, kFileTableTag},
                                                              {kTriggerTableOffset, kTriggerTableTag},
                                                              {kTimerTableOffset, kTimerTableTag},
                                                              {kRs485TableOffset, kRs485TableTag}};
    for (const auto& [at, tag] : tags)
        if (std::memcmp(setup.data() + at, tag.data(), tag.size()) != 0)
            return damaged("the marker \"" + std::string(tag) + "\" is not at byte " + std::to_string(at) + ".");

    const std::uint64_t memoryBlocks = memoryBytes / kBlockSize;
    // One element more than there are slots, so that the audio number itself is the index; element
    // 0 stays false.
    std::vector<bool> used(kAudioSlots + 1, false);
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        // Entries count from 1: the marker checked above stands at the table's start, in the place
        // of entry 0.
        const std::uint8_t* e = setup.data() + kFileTableOffset + i * kTableEntrySize;
        const std::string name = "file " + std::to_string(i);
        if (e[0] == 0) {
            if (std::any_of(e + 1, e + kTableEntrySize, [](std::uint8_t b) { return b != 0; }))
                return damaged("file table entry " + std::to_string(i) + " is marked empty but holds a place.");
            continue;
        }
        if (e[0] != kFileEntryUsed)
            return damaged("file table entry " + std::to_string(i) + " is neither used nor empty.");
        UnitFile f;
        f.index = i;
        f.startBlock = le16(e + 1);
        f.size = le24(e + 3);
        // An entry has its mark in byte 0, the start block in bytes 1 and 2 and the size in bytes
        // 3 to 5. Bytes 6 and 7 are not part of the value read, so anything in them would be lost
        // silently.
        if (e[6] != 0 || e[7] != 0)
            return damaged(name + " has a size beyond the 24-bit field.");
        if (f.size == 0)
            return damaged(name + " has the size 0.");
        if (f.startBlock < kSetupBlocks)
            return damaged(name + " starts at block " + std::to_string(f.startBlock) + ", inside the setup file.");
        if (f.endBlock() > memoryBlocks)
            return damaged(name + " (" + blocksText(f.startBlock, f.endBlock())
                           + ") lies outside the unit's memory of " + std::to_string(memoryBlocks) + " blocks.");
        used[i] = true;
        layout.files.push_back(f);
    }
    // Sorted as a copy, because layout.files must stay in entry order for the search for empty
    // entries below.
    std::vector<UnitFile> byPlace = layout.files;
    std::sort(byPlace.begin(), byPlace.end(),
              [](const UnitFile& a, const UnitFile& b) { return a.startBlock < b.startBlock; });
    // Comparing neighbours is enough: once each file starts at or after the end of the one before,
    // no earlier file can reach it either. A file ending at block 8 (one past its last) may be
    // followed by one starting at 8, but not at 7.
    for (std::size_t k = 1; k < byPlace.size(); ++k)
        if (byPlace[k].startBlock < byPlace[k - 1].endBlock())
            return damaged("files " + std::to_string(byPlace[k - 1].index) + " ("
                           + blocksText(byPlace[k - 1].startBlock, byPlace[k - 1].endBlock()) + ") and "
                           + std::to_string(byPlace[k].index) + " ("
                           + blocksText(byPlace[k].startBlock, byPlace[k].endBlock()) + ") overlap.");

    for (const SetupEventTable& t : kSetupEventTables)
        for (std::size_t n = 1; n <= kEventSlots; ++n) {
            const std::uint8_t* e = setup.data() + t.offset + n * kTableEntrySize;
            const std::uint8_t audio = e[t.audioByte];
            const bool setUp = std::any_of(e, e + kTableEntrySize, [](std::uint8_t b) { return b != 0; });
            // An entry of zeros only counts as not set up and is passed over. The range test must
            // stand before used[audio], since the audio byte can exceed the slots.
            if (setUp && (audio == 0 || audio > kAudioSlots || !used[audio]))
                return damaged(kindNameInSentence(t.kind) + " " + std::to_string(n) + " plays audio file "
                               + std::to_string(audio) + ", which the file table does not hold.");
        }

    std::size_t lastUsed = 0;
    for (const UnitFile& f : layout.files) {
        lastUsed = f.index;
        // A maximum, since the last entry need not be the file furthest back in the flash.
        layout.endBlock = std::max(layout.endBlock, f.endBlock());
        layout.fileBlocks += writtenBlocks(f.size);
    }
    // With entries 1, 2 and 5 in use this lists 3 and 4; the unused ones after 5 are left out.
    for (std::size_t i = 1; i < lastUsed; ++i)
        if (!used[i])
            layout.emptyEntries.push_back(i);
    layout.stamp = stampValue(setup[kStampOffset], setup[kStampOffset + 1]);
    const std::string dateLine = paddedText(setup, kDateLineOffset, kPaddedTextSize);
    layout.dateText = dateLine.starts_with(kDateLinePrefix) ? dateLine.substr(kDateLinePrefix.size()) : dateLine;
    layout.projectName = paddedText(setup, kProjectNameOffset, kPaddedTextSize);
    layout.ok = true;
    return layout;
}

std::string restoreImageProblem(std::span<const std::uint8_t> image, const SetupLayout& layout,
                                std::uint64_t memoryBytes)
{
    const std::uint64_t blocks = image.size() / kBlockSize;
    const std::uint64_t memoryBlocks = memoryBytes / kBlockSize;
    if (blocks > memoryBlocks)
        return "it holds " + std::to_string(blocks) + " blocks, more than the unit's memory of "
               + std::to_string(memoryBlocks) + " blocks";
    if (image.size() < kSetupBytes || layout.endBlock > blocks)
        return "it is shorter than the files its setup file lists";
    std::vector<UnitFile> byPlace = layout.files;
    std::sort(byPlace.begin(), byPlace.end(),
              [](const UnitFile& a, const UnitFile& b) { return a.startBlock < b.startBlock; });
    // The bytes from `from` to `to` are never written: erased flash reads 0xFF.
    auto unwritten = [&](std::uint64_t from, std::uint64_t to) -> std::string {
        to = std::min<std::uint64_t>(to, image.size());
        for (std::uint64_t at = from; at < to; ++at)
            if (image[at] != 0xFF)
                return "block " + std::to_string(at / kBlockSize)
                       + " holds bytes that a restore does not write (it writes the setup blocks and the files; "
                         "the rest of the flash stays erased)";
        return {};
    };
    // The first byte not yet accounted for; it moves from file to file, and what lies between it
    // and the next start must be erased.
    std::uint64_t at = kSetupBytes;
    for (const UnitFile& f : byPlace) {
        const std::uint64_t start = std::uint64_t(f.startBlock) * kBlockSize;
        if (start < at)
            return "its files overlap";
        if (std::string p = unwritten(at, start); !p.empty())
            return p;
        // Moves to the file's last byte and not to the end of its block, so the unused tail of
        // that block must be 0xFF too.
        at = start + f.size;
    }
    return unwritten(at, image.size());
}

UnitSetup readUnitSetup(Link& link)
{
    UnitSetup unit;
    // Set in advance, together with the default outcome NoConnection, so the early returns below
    // need nothing more.
    unit.message = backuptext::kNoConnection;
    if (!link.readUnitStatus())
        return unit;
    unit.status = link.unitStatus();
    // Taken after the status read, so the average covers the setup blocks alone. Five blocks in
    // 203 ms give 40.6 ms per block.
    const std::int64_t start = link.clock().nowMs();
    Block b{};
    for (std::uint32_t k = 0; k < kSetupBlocks; ++k) {
        if (!link.readBlock(k, b))
            return unit;
        unit.setup.insert(unit.setup.end(), b.begin(), b.end());
    }
    unit.msPerBlock = double(link.clock().nowMs() - start) / kSetupBlocks;
    unit.layout = checkUnitSetup(unit.setup, unitMemoryBytes(unit.status));
    if (!unit.layout.ok) {
        unit.outcome = unit.layout.problem == backuptext::kErased ? ReadOutcome::Erased : ReadOutcome::Damaged;
        unit.message = unit.layout.problem;
        return unit;
    }
    unit.outcome = ReadOutcome::Complete;
    unit.message.clear();
    return unit;
}

ImageRead readUnitImage(Link& link, const UnitSetup& unit, const BlockSink& sink, Pump& pump,
                        ProgressObserver* observer)
{
    ImageRead r;
    r.total = unit.layout.blocksToRead();
    // Turns a FileError from the sink into a result; any other exception passes through to the
    // caller.
    auto hand = [&](std::uint64_t k, const Block& b) {
        try {
            sink(k, b);
            return true;
        } catch (const FileError& e) {
            r.outcome = ReadOutcome::SinkFailed;
            r.failedBlock = k;
            r.message = e.what();
            return false;
        }
    };
    Block b{};
    for (std::uint32_t k = 0; k < kSetupBlocks; ++k) {
        // Uses the bytes already checked instead of reading them again, so the image holds the
        // very setup its layout came from. The setup must therefore be complete.
        std::copy_n(unit.setup.begin() + std::ptrdiff_t(k * kBlockSize), kBlockSize, b.begin());
        if (!hand(k, b))
            return r;
        ++r.blocksRead;
    }
    if (observer)
        observer->progress(ProgressPhase::Read, r.blocksRead, r.total);
    std::vector<UnitFile> byPlace = unit.layout.files;
    std::sort(byPlace.begin(), byPlace.end(),
              [](const UnitFile& a, const UnitFile& c) { return a.startBlock < c.startBlock; });
    // Blocks between files are skipped, so the numbers can jump: files at 5 to 7 and 10 to 11 give
    // 5, 6, 7, 10, 11. A sink has to place each block by its number.
    for (const UnitFile& f : byPlace)
        for (std::uint64_t k = f.startBlock; k < f.endBlock(); ++k) {
            if (!link.readBlock(static_cast<std::uint32_t>(k), b)) {
                r.outcome = ReadOutcome::ReadFailed;
                r.failedBlock = k;
                r.message = "The unit stopped answering at block " + std::to_string(k) + " (" + std::to_string(r.blocksRead)
                            + " of " + std::to_string(r.total) + " blocks read).";
                return r;
            }
            if (!hand(k, b))
                return r;
            ++r.blocksRead;
            pump.pump();
            if (observer) {
                observer->progress(ProgressPhase::Read, r.blocksRead, r.total);
                // Asked only after the block was handed over and counted, so blocksRead is exact
                // on a cancel. A cancel seen after the last block still gives Aborted.
                if (observer->cancelled()) {
                    r.outcome = ReadOutcome::Aborted;
                    r.message = backuptext::kCancelled;
                    return r;
                }
            }
        }
    return r;
}

double readSeconds(std::uint64_t blocks, double msPerBlock)
{
    return double(blocks) * msPerBlock / 1000.0;
}

std::string readTimeText(double seconds)
{
    if (seconds < 1)
        return localText(kLessThanASecond);
    const std::string about = localText(kAboutStart);
    // From 90 seconds on the text changes to minutes: 89 gives "89 s", while 90 is 1.5 minutes and
    // rounds to "2 min".
    if (seconds < 90)
        return about + std::to_string(static_cast<long>(std::lround(seconds))) + " s";
    if (seconds < 90 * 60)
        return about + std::to_string(static_cast<long>(std::lround(seconds / 60))) + " min";
    // Rounded to whole minutes before the split, so the remainder never shows as 60: 7190 seconds
    // become 120 minutes, "2 h 0 min".
    const long minutes = std::lround(seconds / 60);
    return about + std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

}  // namespace vorn
