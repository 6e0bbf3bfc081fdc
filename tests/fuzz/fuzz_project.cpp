// Project files: the reader, and what is built from a record it accepts (the
// texts as shown, the setup file, the paths of the audio files).
#include "fuzztarget.h"

#include "base/terminaltext.h"
#include "download/flashimage.h"
#include "project/codepage.h"
#include "project/eventtime.h"
#include "project/project.h"
#include "base/fileerror.h"

#include <memory>

using namespace vorn;

namespace {

template <std::size_t N>
std::size_t shownLength(const CountedText<N>& t)
{
    return terminalSafe(toUtf8(t)).size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::scratch().write("project.psf", data, size);
    auto record = std::make_unique<ProjectRecord>();
    try {
        if (loadProjectFile(path, *record) != LoadResult::Ok)
            return 0;
    } catch (const FileError&) {
        return 0;
    }
    const ProjectRecord& r = *record;
    std::size_t shown = shownLength(r.title) + shownLength(r.subject) + shownLength(r.author) + shownLength(r.manager)
                        + shownLength(r.company) + shownLength(r.category) + shownLength(r.keywords)
                        + terminalSafeLines(toUtf8(r.comments)).size() + shownLength(r.summaryDate);

    // The setup file for a plan with every named audio file; sizes and start
    // blocks come from the record's own figures, so every value range is met.
    ImagePlan plan;
    std::uint64_t block = kSetupBlocks;
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        const AudioFileEntry& e = r.audio(k);
        shown += shownLength(e.path);
        if (e.path.empty())
            continue;
        AudioPlacement p;
        p.index = k;
        p.path = audioFileUsed(recordPath(e));
        p.size = static_cast<std::uint32_t>(e.sampleRate.get()) * 7u + e.bitRate.get();
        p.startBlock = block;
        block += reservedBlocks(p.size);
        plan.files.push_back(p);
    }
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        shown += shownLength(r.hardware(n).description) + shownLength(r.timer(n).description)
                 + shownLength(r.rs485(n).description);
        shown += startTimeText(r.timer(n).hour, r.timer(n).minute).size();
    }
    const std::vector<std::uint8_t> setup =
        composeSetupFile(r, plan, static_cast<std::uint16_t>(shown), "16/12/2026 10:15:30", fileNameOf(path));
    if (setup.size() < kSetupFileMinSize)
        __builtin_trap();
    return 0;
}
