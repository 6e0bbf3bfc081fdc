// Writing a whole new project file from outside the windows (vornctl new and
// import): through a temporary file renamed into place, never over a file
// that is there unless asked to, and never over a read-only one.
#pragma once

#include "project/projectrecord.h"

#include <string>

namespace vorn {

enum class NewFileOutcome {
    Written,   // the file holds the record
    Exists,    // something stands at the path and replace was not asked for: nothing written
    ReadOnly,  // the file at the path is read-only: nothing written
};

// Writes record to path. Without replace the file appears only when nothing
// stood at the path (a check that no other program can slip past); with
// replace an existing file (a link: the file it leads to) is replaced unless
// it is read-only. Throws FileError when the file cannot be written.
NewFileOutcome writeNewProjectFile(const std::string& path, const ProjectRecord& record, bool replace);

}  // namespace vorn
