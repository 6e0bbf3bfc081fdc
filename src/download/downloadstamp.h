// Writing a download's stamp back into its project. The download built its
// image from the project as it read it at its start; another program may
// have changed the file since. The stamp goes into the file as it is on disk
// now, under the project lock, so that such a change is never lost.
#pragma once

#include "project/project.h"

#include <cstdint>

namespace vorn {

class DownloadReport;

// Said when the project on disk would make another image than the one sent.
inline constexpr const char* kProjectChangedText =
    "The project file was changed by another program while this download was prepared; the unit receives the "
    "project as it was read before. Download again to send the changes.";

// True when the two records agree in all an image is built from: memory
// size, audio entries and event slots. The summary texts and the stamp do
// not count.
bool sameImageContent(const ProjectRecord& a, const ProjectRecord& b);

// Sets the stamp in doc.record, then in the project file: read under the
// project lock, stamped and saved, keeping whatever another program changed.
// A read-only project gets the read-only line instead; a changed image gets
// kProjectChangedText in the report. Throws FileError.
void storeDownloadStamp(ProjectDocument& doc, std::uint16_t stamp, DownloadReport& report);

}  // namespace vorn
