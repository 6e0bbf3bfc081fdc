#include "edit/memoryusage.h"

#include "base/rounding.h"
#include "edit/edittexts.h"
#include "project/codepage.h"
#include "project/memorysize.h"
#include "project/projectmessages.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorn {

namespace {

// The size of the regular file at path, or nothing when there is none.
std::optional<std::uint64_t> regularFileSize(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

// The last three characters of the path, in lower case.
std::string extensionOf(std::string_view path)
{
    std::string ext(path.substr(path.size() >= 3 ? path.size() - 3 : 0));
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

}  // namespace

MemoryUsage memoryUsage(const ProjectRecord& record)
{
    MemoryUsage u;
    // Sizes are capped so that no sum of 62 files can wrap.
    constexpr std::uint64_t kTotalCap = std::numeric_limits<std::int64_t>::max();
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        const std::string_view stored = record.audio(k).path.view();
        if (stored.empty())
            continue;
        const auto size = regularFileSize(cp1252ToUtf8(stored));
        if (!size) {
            u.outcome = UsageOutcome::MissingFile;
            u.audioSlot = k;
            u.path = std::string(stored);
            u.text.clear();
            u.barPosition = 0;
            return u;
        }
        const std::string ext = extensionOf(stored);
        if (ext != "wav" && ext != "mp3") {
            u.outcome = UsageOutcome::NotAudio;
            u.audioSlot = k;
            u.path = std::string(stored);
            u.text = localCp1252(edittext::kNotAudioText);
            return u;
        }
        u.totalBytes = std::min(kTotalCap, u.totalBytes + std::min(kTotalCap, *size));
    }

    u.usedKB = roundHalfEven(static_cast<std::int64_t>(u.totalBytes), 1024);
    const std::int32_t m = record.memorySizeKB.get();
    if (!isValidMemorySize(m)) {
        u.outcome = UsageOutcome::UnknownSize;
        u.text = std::to_string(u.usedKB) + localCp1252(edittext::kUnknownSizeSuffix);
        u.barPosition = 0;
        u.overFull = false;
        return u;
    }

    // The share in single precision, then to the nearest whole number with
    // halves to even (the default rounding mode); held in 16 bits, which a
    // total of many times the memory would overflow, so it saturates.
    const float share = static_cast<float>(static_cast<double>(u.totalBytes) / 1024.0 / m * 100.0);
    const float rounded = std::nearbyint(share);
    u.percent = rounded >= 65535.0f ? 65535u : static_cast<unsigned>(rounded);

    const std::string percentText =
        u.percent == 0 && u.totalBytes > 0 ? localCp1252(edittext::kBelowOnePercent) : std::to_string(u.percent);
    u.text = std::to_string(u.usedKB) + localCp1252(edittext::kUsedSuffix) + percentText
             + localCp1252(edittext::kPercentSign);
    u.barMaximum = m;
    u.barPosition = static_cast<int>(std::min<std::int64_t>(u.usedKB, m));
    u.overFull = u.percent >= 100;
    return u;
}

MemoryUsage updateMemoryUsage(const ProjectRecord& record, Messages& messages)
{
    MemoryUsage u = memoryUsage(record);
    if (u.outcome == UsageOutcome::MissingFile) {
        messages.beep();
        messages.show(MessageIcon::Error, kMovedFilesText);
    }
    return u;
}

}  // namespace vorn
