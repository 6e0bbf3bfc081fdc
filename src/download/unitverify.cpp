/*
 * Compares a unit's flash with the image its project would give and turns the result into report
 * lines. verifyUnit() wraps verifyBlocks() in a history record; verifyBlocks() checks the link and
 * the image's size, reads the setup blocks, builds an ExpectedImage with the help of what they
 * hold, and then compares block after block. ExpectedImage makes each block when asked, reading
 * the audio files along the way, so blocks must be asked for in rising order. All outcomes, file
 * errors included, come back in a VerifyResult, which verifyReportLines() can word for the record
 * or the screen.
 */
#include "download/unitverify.h"

#include "download/downloadhistory.h"
#include "base/pathparts.h"
#include "base/sha256.h"
#include "base/translatable.h"

#include "download/downloadtexts.h"
#include "download/downloadworkflow.h"
#include "base/fileerror.h"
#include "base/regularfile.h"
#include "link/linktexts.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace vorn {

namespace {

constexpr std::string_view kSetupFileTag = "FATTABLE";
// The moment in the setup file's date line: after its prefix, to the end of
// the line's 100 characters.
constexpr std::size_t kDateOffset = kStampOffset + 2 + kDateLinePrefix.size();
// The line's size counts from just after the two stamp bytes, prefix included, so the moment is
// kPaddedTextSize less the prefix's length.
constexpr std::size_t kDateEnd = kStampOffset + 2 + kPaddedTextSize;
constexpr std::size_t kReadBufferSize = 1 << 16;

// The pieces of the report lines around their numbers and names.
constexpr std::string_view kAbortedMiddle = VORN_TR_NOOP("vorn", "; blocks that differ so far: ");
constexpr std::string_view kSetupBlocksOnly = VORN_TR_NOOP("vorn", " (the setup file's blocks only).");
constexpr std::string_view kMatchBlocks = VORN_TR_NOOP("vorn", " blocks (");
constexpr std::string_view kMatchBytes = VORN_TR_NOOP("vorn", " bytes).");
constexpr std::string_view kOtherStampMiddle = VORN_TR_NOOP("vorn", ", the project's ");
constexpr std::string_view kBlockStart = VORN_TR_NOOP("vorn", "Block ");
constexpr std::string_view kBlockOffset = VORN_TR_NOOP("vorn", ", offset ");
constexpr std::string_view kBlockExpected = VORN_TR_NOOP("vorn", "): expected ");
constexpr std::string_view kBlockFound = VORN_TR_NOOP("vorn", ", found ");
constexpr std::string_view kOwnerSetupFile = VORN_TR_NOOP("vorn", "setup file: ");
constexpr std::string_view kOwnerUnused = VORN_TR_NOOP("vorn", "unused");
constexpr std::string_view kOwnerAudioFile = VORN_TR_NOOP("vorn", "audio file ");

// Two digits in every case: 0x5A gives high half 5 and low half A, and 7 gives "0x07".
std::string hexByte(std::uint8_t b)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("0x") + kHex[b >> 4] + kHex[b & 0x0F];
}

// What the differing byte belongs to: the event or file whose setup bytes
// hold it, the audio file (by entry and name), or the unused blocks.
// The setup byte's owner is named in English on the screen too.
std::string ownerText(const BlockDifference& d, const std::vector<std::string>& audioFileNames, LineFor reader)
{
    // Block and offset are joined into one position counted from the start of the setup file,
    // which begins at block 0.
    if (d.part == kPartSetupFile)
        return lineText(kOwnerSetupFile, reader)
               + setupByteOwner(static_cast<std::size_t>(d.block * kBlockSize + d.offset));
    if (d.part == kPartUnused)
        return lineText(kOwnerUnused, reader);
    std::string text = lineText(kOwnerAudioFile, reader) + std::to_string(d.part);
    // Entry 3 has its name at index 2. Without a name, the number stands alone.
    if (d.part >= 1 && std::size_t(d.part) <= audioFileNames.size() && !audioFileNames[d.part - 1].empty())
        text += ", " + audioFileNames[d.part - 1];
    return text;
}

// The two stamp bytes whose value is the project's stamp: the unit's own
// bytes when they give that value (two pairs can), else the usual pair.
std::uint16_t expectedStampBytes(std::uint16_t projectStamp, std::uint8_t unitFirst, std::uint8_t unitSecond)
{
    if (stampValue(unitFirst, unitSecond) == projectStamp)
        return static_cast<std::uint16_t>(unitFirst | unitSecond << 8);
    // Both bytes are held at 255, so stamps above 65280 (255 + 255 * 255) all give the pair 255,
    // 255.
    unsigned second = std::min(projectStamp / 255u, 255u);
    unsigned first = std::min(projectStamp - second * 255u, 255u);
    return static_cast<std::uint16_t>(first | second << 8);
}

}  // namespace

ExpectedImage::ExpectedImage(std::vector<std::uint8_t> setupFile, const ImagePlan& plan)
    : setup_(std::move(setupFile)), files_(plan.files)
{
    std::uint64_t endByte = std::max<std::uint64_t>(plan.endByte, setup_.size());
    // Rounds up: one byte past a block's end adds a whole block.
    blockCount_ = (endByte + kBlockSize - 1) / kBlockSize;
    // block() walks the files with one index that moves forward only, so they must lie in order of
    // their start blocks.
    std::sort(files_.begin(), files_.end(),
              [](const AudioPlacement& a, const AudioPlacement& b) { return a.startBlock < b.startBlock; });
}

ExpectedImage::~ExpectedImage() = default;

// Keeps no place in the files, so unlike block() it may be asked for any block in any order. A
// block that the setup file fills only in part counts as the setup file's.
int ExpectedImage::partOf(std::uint64_t k) const
{
    if (k * kBlockSize < setup_.size())
        return kPartSetupFile;
    for (const auto& f : files_)
        if (k >= f.startBlock && k < f.startBlock + writtenBlocks(f.size))
            return static_cast<int>(f.index);
    return kPartUnused;
}

void ExpectedImage::block(std::uint64_t k, Block& out)
{
    // Filled first, so that gaps between files and the rest of a partly filled last block read as
    // erased flash.
    out.fill(0xFF);
    const std::uint64_t at = k * kBlockSize;
    if (at < setup_.size())
        std::memcpy(out.data(), setup_.data() + at, std::min<std::size_t>(kBlockSize, setup_.size() - at));

    // Files lie in rising order; move past those that end before block k.
    while (current_ < files_.size()
           && files_[current_].startBlock + writtenBlocks(files_[current_].size) <= k) {
        // Dropping the open file here makes the next block that belongs to a file open the new
        // one.
        ++current_;
        file_.reset();
    }
    if (current_ >= files_.size() || k < files_[current_].startBlock)
        return;
    const AudioPlacement& f = files_[current_];
    if (!file_) {
        // A regular file only, opened so that the open cannot block.
        const int fd = openRegular(f.path, O_RDONLY);
        // From here the stream owns the descriptor and Closer closes both. If fdopen() fails, the
        // descriptor is still ours to close.
        file_.reset(::fdopen(fd, "rb"));
        if (!file_) {
            ::close(fd);
            throwFileError(f.path);
        }
        // Must come before the first read from the stream.
        std::setvbuf(file_.get(), nullptr, _IOFBF, kReadBufferSize);
        filePos_ = 0;
    }
    const std::uint64_t from = (k - f.startBlock) * kBlockSize;
    // A file of two and a half blocks gives a half block on its third read; the rest of out keeps
    // its 0xFF.
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, f.size - from));
    // Blocks read one after another need no seek, as filePos_ already stands at the right byte.
    // The seek serves a caller that skips blocks.
    if (from != filePos_ && std::fseek(file_.get(), static_cast<long>(from), SEEK_SET) != 0)
        throwFileError(f.path);
    if (std::fread(out.data(), 1, want, file_.get()) != want) {
        // A short read without a stream error means the file ended early, so it has shrunk since
        // the plan took its size.
        if (std::ferror(file_.get()))
            throwFileError(f.path);
        throw FileError(f.path, "has become shorter than " + std::to_string(f.size) + " bytes");
    }
    filePos_ = from + want;
}

// Takes from the unit what the project cannot tell: which of two equal stamp pairs was written,
// and the moment in the date line. If unitSetup is too short for them, the stamp bytes count as
// 0xFF and the moment stays empty.
std::vector<std::uint8_t> expectedSetupFile(const ProjectDocument& doc, const ImagePlan& plan,
                                            std::span<const std::uint8_t> unitSetup)
{
    std::uint8_t first = 0xFF, second = 0xFF;
    if (unitSetup.size() > kStampOffset + 1) {
        first = unitSetup[kStampOffset];
        second = unitSetup[kStampOffset + 1];
    }
    std::string moment;
    if (unitSetup.size() >= kDateEnd)
        moment.assign(unitSetup.begin() + kDateOffset, unitSetup.begin() + kDateEnd);
    return composeSetupFile(doc.record, plan,
                            expectedStampBytes(doc.record.downloadStamp.get(), first, second), moment,
                            setupFileProjectName(doc.projectPath));
}

namespace {

// Why the project's image cannot go onto this unit.
std::string refusalText(const VerifyResult& r, LineFor reader)
{
    if (!r.refusedFile.empty())
        return lineText(texts::kFileTooLargeStart, reader) + r.refusedFile
               + lineText(r.refusedTooLarge ? texts::kFileTooLargeEnd : texts::kStartBlockEnd, reader);
    return lineText(texts::kImageExceedsUnitStart, reader) + std::to_string(r.imageKByte)
           + lineText(texts::kImageExceedsUnitMiddle, reader) + std::to_string(r.unitKByte) + " kByte.";
}

VerifyResult verifyBlocks(const ProjectDocument& doc, Link& link, Pump& pump, ProgressObserver* observer);
}

VerifyResult verifyUnit(const ProjectDocument& doc, Link& link, Pump& pump, ProgressObserver* observer)
{
    // Opened before the link is used and filled in afterwards, whatever the outcome: failures come
    // back as results, so a failed verify is recorded too.
    UnitRecord history(link, historyop::kVerify, doc.projectPath);
    VerifyResult r = verifyBlocks(doc, link, pump, observer);
    recordVerify(history, r);
    return r;
}

namespace {

VerifyResult verifyBlocks(const ProjectDocument& doc, Link& link, Pump& pump, ProgressObserver* observer)
{
    VerifyResult r;
    r.projectName = fileNameOf(doc.projectPath);
    r.projectStamp = doc.record.downloadStamp.get();
    try {
        // The status must be read before unitMemoryBytes() below, which works from it.
        if (!link.linkTest() || !link.readUnitStatus()) {
            r.outcome = VerifyOutcome::NoConnection;
            return r;
        }
        const ImagePlan plan = planImage(doc.record);
        const std::uint64_t memory = unitMemoryBytes(link.unitStatus());
        // One place for each entry, so a name is found by its number even when the plan leaves
        // entries out; those stay empty.
        r.audioFileNames.resize(kAudioSlots);
        for (const AudioPlacement& f : plan.files)
            if (f.index >= 1 && f.index <= kAudioSlots)
                r.audioFileNames[f.index - 1] = fileNameOf(f.path);
        // Both refusals are settled before any block is read, so a refused image costs no reading
        // time.
        if (const AudioPlacement* bad = plan.firstUndescribable()) {
            r.outcome = VerifyOutcome::ImageRefused;
            r.refusedFile = bad->path;
            r.refusedTooLarge = bad->size >= kAudioSizeLimit;
            r.errorText = refusalText(r, LineFor::Record);
            return r;
        }
        if (plan.endByte > memory) {
            r.outcome = VerifyOutcome::ImageRefused;
            // The image is rounded up and the unit down, so that the message shows a larger image:
            // 1048577 bytes against 1048576 give 1025 and 1024 kByte.
            r.imageKByte = (plan.endByte + 1023) / 1024;
            r.unitKByte = memory / 1024;
            r.errorText = refusalText(r, LineFor::Record);
            return r;
        }

        // The setup blocks first: the moment of the date line comes from them.
        std::vector<std::uint8_t> unitSetup(kSetupBlocks * kBlockSize);
        Block found{};
        for (std::uint32_t k = 0; k < kSetupBlocks; ++k) {
            if (!link.readBlock(k, found)) {
                r.outcome = VerifyOutcome::ReadFailed;
                r.failedBlock = k;
                return r;
            }
            std::copy(found.begin(), found.end(), unitSetup.begin() + k * kBlockSize);
        }
        // A missing tag does not end the verify yet: the setup blocks are still compared, so the
        // report can show what differs. The stamp is not judged then, since those bytes are no
        // stamp.
        const bool noSetupFile = !std::equal(kSetupFileTag.begin(), kSetupFileTag.end(), unitSetup.begin());
        r.unitStamp = stampValue(unitSetup[kStampOffset], unitSetup[kStampOffset + 1]);
        r.stampDiffers = !noSetupFile && r.unitStamp != r.projectStamp;

        ExpectedImage expected(expectedSetupFile(doc, plan, unitSetup), plan);
        r.totalBlocks = expected.blockCount();
        Block want{};
        Sha256 imageSha;
        // Must be called once for each block in rising order: ExpectedImage reads forward, and the
        // hash depends on the order. The hash takes the expected bytes, not those read from the
        // unit.
        auto compare = [&](std::uint64_t k, const std::uint8_t* got) {
            expected.block(k, want);
            imageSha.update(want.data(), want.size());
            ++r.blocksCompared;
            if (std::memcmp(want.data(), got, kBlockSize) == 0)
                return;
            ++r.differingBlocks;
            // Further differing blocks are counted but not listed.
            if (r.differences.size() >= kListedDifferences)
                return;
            std::size_t i = 0;
            // Needs no end check, because memcmp() has just found a difference in this block.
            while (want[i] == got[i])
                ++i;
            r.differences.push_back({k, static_cast<std::uint32_t>(i), want[i], got[i], expected.partOf(k)});
        };

        // An image shorter than the setup blocks is compared up to its own end, although all setup
        // blocks were read.
        const std::uint64_t setupBlocks = std::min<std::uint64_t>(kSetupBlocks, r.totalBlocks);
        for (std::uint64_t k = 0; k < setupBlocks; ++k)
            compare(k, unitSetup.data() + k * kBlockSize);
        if (observer)
            observer->progress(ProgressPhase::Verify, r.blocksCompared, r.totalBlocks);
        if (noSetupFile) {
            r.outcome = VerifyOutcome::NoSetupFile;
            return r;
        }

        for (std::uint64_t k = setupBlocks; k < r.totalBlocks; ++k) {
            if (observer && observer->cancelled()) {
                r.outcome = VerifyOutcome::Aborted;
                // The last block compared: a stop before block 100 is read gives 99. It cannot
                // wrap below 0, as this loop starts after the setup blocks.
                r.failedBlock = k - 1;
                return r;
            }
            if (!link.readBlock(static_cast<std::uint32_t>(k), found)) {
                r.outcome = VerifyOutcome::ReadFailed;
                r.failedBlock = k;
                return r;
            }
            compare(k, found.data());
            if (observer)
                observer->progress(ProgressPhase::Verify, r.blocksCompared, r.totalBlocks);
            // Lets a click on a stop button through; cancelled() sees it at the start of the next
            // round, before another block is read.
            pump.pump();
        }
        r.outcome = r.differingBlocks == 0 ? VerifyOutcome::Match : VerifyOutcome::Differs;
        // Set only after the whole image went through compare(); the early returns leave it empty,
        // since their hash would cover a part only.
        r.imageSha256 = imageSha.hexDigest();
    } catch (const vorn::FileError& e) {
        r.outcome = VerifyOutcome::FileError;
        r.errorText = e.what();
    }
    return r;
}

}  // namespace

std::string verifyStartLine(const ProjectDocument& doc)
{
    return localText(texts::kVerifyStart) + fileNameOf(doc.projectPath) + " . . .";
}

// Outcomes with nothing more to tell return from the switch. Aborted, NoSetupFile and Differs
// break out of it, and the stamp line and the listed differences follow.
std::vector<std::string> verifyReportLines(const VerifyResult& r, const std::string& portProblem, LineFor reader)
{
    const auto text = [reader](std::string_view english) { return lineText(english, reader); };
    std::vector<std::string> lines;
    // Differing blocks out of those compared, not of the whole image: 3 differing in an abort
    // after 50 blocks reads 3 of 50.
    const std::string of = std::to_string(r.differingBlocks) + text(texts::kOf) + std::to_string(r.blocksCompared);
    switch (r.outcome) {
    case VerifyOutcome::NoConnection:
        lines.push_back(text(texts::kNoConnection));
        lines.push_back(text(linktext::kCheckCable));
        if (!portProblem.empty())
            lines.push_back(portProblem);
        return lines;
    case VerifyOutcome::ReadFailed:
        lines.push_back(text(texts::kVerifyReadFailed) + std::to_string(r.failedBlock) + ".");
        lines.push_back(text(linktext::kCheckCable));
        if (!portProblem.empty())
            lines.push_back(portProblem);
        return lines;
    case VerifyOutcome::ImageRefused:
        // Worded anew for the reader, as errorText holds the English text.
        lines.push_back(refusalText(r, reader));
        return lines;
    case VerifyOutcome::FileError:
        lines.push_back(r.errorText);
        return lines;
    case VerifyOutcome::Aborted:
        lines.push_back(text(texts::kVerifyAborted) + std::to_string(r.failedBlock) + text(texts::kOf)
                        + std::to_string(r.totalBlocks) + text(kAbortedMiddle) + of + ".");
        break;
    case VerifyOutcome::NoSetupFile:
        lines.push_back(text(texts::kVerifyNoSetupFile));
        lines.push_back(text(texts::kVerifyDiffers) + of + text(kSetupBlocksOnly));
        break;
    case VerifyOutcome::Match:
        // The byte count is in whole blocks, so it includes the 0xFF after the end of a file.
        lines.push_back(text(texts::kVerifyMatch) + std::to_string(r.blocksCompared) + text(texts::kOf)
                        + std::to_string(r.totalBlocks) + text(kMatchBlocks) + std::to_string(r.blocksCompared * kBlockSize)
                        + text(kMatchBytes));
        return lines;
    case VerifyOutcome::Differs:
        lines.push_back(text(texts::kVerifyDiffers) + of + ".");
        break;
    }
    if (r.stampDiffers)
        lines.push_back(text(texts::kVerifyOtherStamp) + std::to_string(r.unitStamp) + text(kOtherStampMiddle)
                        + std::to_string(r.projectStamp) + ".");
    if (!r.differences.empty())
        lines.push_back(text(texts::kVerifyFirstTen));
    for (const BlockDifference& d : r.differences)
        lines.push_back(text(kBlockStart) + std::to_string(d.block) + text(kBlockOffset) + std::to_string(d.offset)
                        + " (" + ownerText(d, r.audioFileNames, reader) + text(kBlockExpected) + hexByte(d.expected)
                        + text(kBlockFound) + hexByte(d.found));
    return lines;
}

}  // namespace vorn
