// The download's stamp goes into the project as it is on disk when it is
// written: a change another program saved after the download read the
// project stays, and one that alters the image is reported.
#include "download/downloadstamp.h"

#include "download/downloadfixture.h"
#include "project/project.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using namespace vorn;
using namespace vorn::dltest;

TEST(DownloadStamp, AChangeAnotherProgramSavedMeanwhileIsKeptAndAnImageChangeIsSaid)
{
    struct Case {
        const char* name;
        std::function<void(ProjectRecord&)> change;  // by the other program
        bool imageChanged;
    };
    const Case cases[] = {
        {"an RS-485 trigger set up", [](ProjectRecord& r) { r.rs485(9).programmed = 1; }, true},
        {"the memory size", [](ProjectRecord& r) { r.memorySizeKB.set(16384); }, true},
        {"the title only", [](ProjectRecord& r) { r.title.assign("Other title"); }, false},
        {"nothing", [](ProjectRecord&) {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        ProjectDocument doc;  // as the download read it
        doc.record = newRecord(8192);
        doc.projectPath = dir / "p.psf";
        doc.projectFolder = dir.path();
        doc.projectOpen = true;
        createProjectFile(doc.projectPath, doc.record);

        ProjectDocument other;
        ASSERT_EQ(loadProjectFile(doc.projectPath, other.record), LoadResult::Ok);
        other.projectPath = doc.projectPath;
        other.projectOpen = true;
        c.change(other.record);
        saveProject(other);

        RecordingReport report;
        storeDownloadStamp(doc, 4321, report);
        EXPECT_EQ(doc.record.downloadStamp.get(), 4321);
        auto disk = std::make_unique<ProjectRecord>();
        ASSERT_EQ(loadProjectFile(doc.projectPath, *disk), LoadResult::Ok);
        EXPECT_EQ(disk->downloadStamp.get(), 4321);
        other.record.downloadStamp.set(4321);
        EXPECT_EQ(std::memcmp(disk.get(), &other.record, sizeof *disk), 0) << "the other program's change is kept";
        const bool said = !report.lines.empty() && report.lines.back() == kProjectChangedText;
        EXPECT_EQ(said, c.imageChanged);
    }
}
