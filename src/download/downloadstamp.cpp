#include "download/downloadstamp.h"

#include "download/downloadreport.h"
#include "download/downloadtexts.h"
#include "project/projectlock.h"

#include <cstring>
#include <memory>

namespace vorn {

bool sameImageContent(const ProjectRecord& a, const ProjectRecord& b)
{
    // Everything from the audio table on, and the memory size: what the
    // image is built from (the event descriptions live in the same slots and
    // count with them).
    constexpr std::size_t from = offsetof(ProjectRecord, audioFiles);
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    return a.memorySizeKB.get() == b.memorySizeKB.get() && a.copyAudioFiles == b.copyAudioFiles
           && std::memcmp(pa + from, pb + from, sizeof(ProjectRecord) - from) == 0;
}

void storeDownloadStamp(ProjectDocument& doc, std::uint16_t stamp, DownloadReport& report)
{
    doc.record.downloadStamp.set(stamp);
    if (doc.readOnly) {
        report.addLine(localText(texts::kReadOnlyStamp));
        return;
    }
    std::shared_ptr<ProjectLock> lock = doc.lock;
    if (!lock || !lock->holds(doc.projectPath))
        lock = ProjectLock::acquire(doc.projectPath);
    ProjectDocument onDisk;
    onDisk.projectOpen = true;
    onDisk.projectPath = doc.projectPath;
    onDisk.projectFolder = doc.projectFolder;
    onDisk.lock = lock;
    auto record = std::make_unique<ProjectRecord>();
    if (loadProjectFile(doc.projectPath, *record) != LoadResult::Ok) {
        // No longer a project (damaged or replaced by something else): the
        // download's own project is written back, as before.
        onDisk.record = doc.record;
        saveProject(onDisk);
        return;
    }
    record->downloadStamp.set(stamp);
    onDisk.record = *record;
    saveProject(onDisk);
    if (!sameImageContent(*record, doc.record))
        report.addLine(kProjectChangedText);
}

}  // namespace vorn
