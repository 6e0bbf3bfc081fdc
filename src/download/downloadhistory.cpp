/*
 * Turns the outcome of a download or a verification into the closing details of a unit's history
 * record: the image's digest and size, a result word and a reason. After a download the digest is
 * worked out again from the setup file on disk and the project record, so both must still be as
 * that run left them; after a verification it comes with the result. Both paths leave an inactive
 * record alone and call finish last, once the other fields are set.
 */
#include "download/downloadhistory.h"

#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "base/sha256.h"
#include "base/translatable.h"
#include "link/linktexts.h"

#include <fcntl.h>

namespace vorn {

namespace {

// Why a download did not end as it should, as the history keeps it (in
// English); the screen shows the same words translated.
constexpr std::string_view kReasonSuccessClockDiffers = VORN_TR_NOOP("vorn", "the unit's clock differs from the PC's");
constexpr std::string_view kReasonSuccessClockUnread = VORN_TR_NOOP("vorn", "the unit did not answer the clock read");
constexpr std::string_view kReasonNotOffered = VORN_TR_NOOP("vorn", "the checks before the download failed");
constexpr std::string_view kReasonOptionMissing =
    VORN_TR_NOOP("vorn", "the unit lacks the RS-485 or timer option the project uses");
constexpr std::string_view kReasonImageRefused =
    VORN_TR_NOOP("vorn", "the image does not fit the unit's memory or the setup file");
constexpr std::string_view kReasonEraseFailed = VORN_TR_NOOP("vorn", "the erase failed: the unit stopped answering");
constexpr std::string_view kReasonTransferFailed = VORN_TR_NOOP(
    "vorn", "a file was not stored: the unit stopped answering or refused a block; the unit is incomplete");
constexpr std::string_view kReasonAborted = VORN_TR_NOOP("vorn", "stopped by the user; the unit is incomplete");
constexpr std::string_view kReasonDeclined = VORN_TR_NOOP("vorn", "the unit holds another project, which was kept");
constexpr std::string_view kReasonVerifyFailed =
    VORN_TR_NOOP("vorn", "the read-back of the setup file differs from what was sent");

std::vector<std::uint8_t> readSetupFile(const std::string& path)
{
    Fd fd(openRegular(path, O_RDONLY));
    const std::uint64_t size = regularFileSize(fd.get(), path);
    // Checked before the buffer is allocated, so an oversized file is never read into memory. A
    // file that fills the setup blocks exactly still passes.
    if (size > kSetupBlocks * kBlockSize)
        throw FileError(path, "longer than the setup blocks");
    std::vector<std::uint8_t> bytes(size);
    if (!readAll(fd.get(), bytes.data(), bytes.size()))
        throwFileError(path);
    return bytes;
}

}  // namespace

std::string downloadReason(const DownloadResult& r)
{
    // Without a default, a compiler that warns about unhandled enum values points here when an
    // outcome is added. The return after the switch covers a value outside the list, with an empty
    // reason.
    switch (r.outcome) {
    case DownloadOutcome::Success:
        return {};
    case DownloadOutcome::SuccessClockDiffers:
        return std::string(kReasonSuccessClockDiffers);
    case DownloadOutcome::SuccessClockUnread:
        return std::string(kReasonSuccessClockUnread);
    case DownloadOutcome::NotOffered:
        return std::string(kReasonNotOffered);
    case DownloadOutcome::NoConnection:
        return linktext::kNoConnection;
    case DownloadOutcome::OptionMissing:
        return std::string(kReasonOptionMissing);
    case DownloadOutcome::ImageRefused:
        return std::string(kReasonImageRefused);
    case DownloadOutcome::EraseFailed:
        return std::string(kReasonEraseFailed);
    case DownloadOutcome::TransferFailed:
        return std::string(kReasonTransferFailed);
    case DownloadOutcome::Aborted:
        return std::string(kReasonAborted);
    case DownloadOutcome::Declined:
        return std::string(kReasonDeclined);
    case DownloadOutcome::VerifyFailed:
        return std::string(kReasonVerifyFailed);
    case DownloadOutcome::FileError:
        // The one reason that is not a fixed text: it comes from the run itself.
        return r.errorText;
    }
    return {};
}

namespace {

// Outcomes after which the setup file of this run is in the project folder.
bool imageBuilt(DownloadOutcome o)
{
    switch (o) {
    case DownloadOutcome::Success:
    case DownloadOutcome::SuccessClockDiffers:
    case DownloadOutcome::SuccessClockUnread:
    case DownloadOutcome::EraseFailed:
    case DownloadOutcome::TransferFailed:
    case DownloadOutcome::Aborted:
    case DownloadOutcome::VerifyFailed:
        return true;
    // After the other outcomes, such as Declined or NoConnection, a setup file in the folder may
    // stem from an earlier run, and its digest would be filed under this one.
    default:
        return false;
    }
}

}  // namespace

ImageDigest imageDigest(const ProjectRecord& record, const std::string& setupFilePath)
{
    ExpectedImage image(readSetupFile(setupFilePath), planImage(record));
    Sha256 sha;
    Block block{};
    // The blocks must go in by ascending number, since the hash depends on their order. The size
    // returned counts whole blocks, so it can exceed the sum of the file sizes: three blocks give
    // 3 * kBlockSize, however little the last one holds.
    for (std::uint64_t k = 0; k < image.blockCount(); ++k) {
        image.block(k, block);
        sha.update(block.data(), block.size());
    }
    return {sha.hexDigest(), image.blockCount() * kBlockSize};
}

void recordDownload(UnitRecord& record, const ProjectDocument& doc, const std::string& projectFolder,
                    const DownloadResult& result)
{
    if (!record.active())
        return;
    if (imageBuilt(result.outcome)) {
        try {
            // No separator is added, so projectFolder is expected to end in a slash, the form
            // Tcompileform::projectFolder gives it. If the digest throws, setImage is not reached
            // and the record gets no half-filled image.
            const ImageDigest d = imageDigest(doc.record, projectFolder + kSetupFileName);
            record.setImage(d.sha256, d.bytes, doc.record.downloadStamp.get());
        } catch (const FileError&) {
            // A file changed under the download: the line goes without the image.
        }
    }
    if (result.successful()) {
        // The project file as the download left it (with its new stamp), so
        // that a later change to it shows the unit as behind.
        try {
            // Assigned only once the whole file is hashed; if that throws, the entry keeps the
            // value it had and the record is still finished below.
            record.entry().projectSha256 = sha256OfFile(doc.projectPath);
        } catch (const FileError&) {
        }
    }
    // Whatever is neither successful nor aborted counts as failed, Declined included, although the
    // unit then kept its project. The reason tells such cases apart.
    const std::string_view res = result.successful()                           ? historyresult::kOk
                                 : result.outcome == DownloadOutcome::Aborted ? historyresult::kAborted
                                                                               : historyresult::kFailed;
    // The reason goes along whatever the result word is, so SuccessClockDiffers keeps its remark
    // about the clock.
    record.finish(res, downloadReason(result));
}

void recordVerify(UnitRecord& record, const VerifyResult& result)
{
    if (!record.active())
        return;
    // Set before the outcome is looked at, so a mismatch or an abort also leaves its image data in
    // the history. The stamp is the one from the unit, where recordDownload takes the project's.
    record.setImage(result.imageSha256, result.totalBlocks * kBlockSize, result.unitStamp);
    const std::vector<std::string> lines = verifyReportLines(result);
    const std::string_view res = result.matches()                             ? historyresult::kOk
                                 : result.outcome == VerifyOutcome::Aborted ? historyresult::kAborted
                                                                             : historyresult::kFailed;
    // The test for an empty list guards front(), which is undefined on an empty vector. Only the
    // first report line is kept as the reason, and a match has none.
    record.finish(res, result.matches() || lines.empty() ? "" : lines.front());
}

}  // namespace vorn
