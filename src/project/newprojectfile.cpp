/*
 * Writes a record as a whole new project file, refusing a read-only regular file when replacing.
 */
#include "project/newprojectfile.h"

#include "base/atomicfile.h"
#include "project/project.h"

#include <sys/stat.h>

namespace vorn {

NewFileOutcome writeNewProjectFile(const std::string& path, const ProjectRecord& record, bool replace)
{
    if (replace) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && isReadOnlyFile(path))
            return NewFileOutcome::ReadOnly;
        createProjectFile(path, record);
        return NewFileOutcome::Written;
    }
    ReplacementFile file(path);
    file.write(&record, sizeof record);
    // Whether the path is free is decided here, at the commit, not by an earlier test.
    return file.commitIfAbsent() ? NewFileOutcome::Written : NewFileOutcome::Exists;
}

}  // namespace vorn
