// The open project: the one record, the file it came from, and the operations
// that every editor shares.
#pragma once

#include "base/pathparts.h"
#include "project/projectrecord.h"

#include <cstddef>
#include <memory>
#include <string>

namespace vorn {

class ProjectLock;

struct ProjectDocument {
    ProjectRecord record{};   // zero-filled at start
    bool projectOpen = false;
    bool readOnly = false;     // the file carries no write permission
    std::string projectPath;   // full path of the open (or last opened) file
    std::string projectFolder; // folder of projectPath with a trailing '/'
    // Held from before the project was read until its change is saved (a
    // command's whole run); without it each save takes the lock for itself.
    std::shared_ptr<ProjectLock> lock;
};

// Resets the record for a new project (audio slot 0 is left as it is).
void initProject(ProjectRecord& record);

// Replaces the open file with the whole record, through a temporary file
// in the same folder, so that the file always holds the old or the new
// project; its mode and owner are kept. A file with several hard links is
// written in place instead, so that every name keeps seeing the project (the
// rule of every write of a project file). Under the project lock: doc.lock
// when it holds the file, else one taken for this save (ProjectBusy when
// another program keeps it). Does nothing without an open project or on a
// read-only one. Throws FileError when the file is gone (it is not
// re-created), is not a regular file, or cannot be written.
void saveProject(const ProjectDocument& doc);

// True when an event of any kind (any slot 1..62 of the three tables) plays
// audio slot k.
bool audioSlotInUse(const ProjectRecord& record, std::size_t k);

// Returns audio slot k (0..62) to its new-project state; does not save.
void releaseAudioFile(ProjectRecord& record, std::size_t k);

// How many of audio slots 1..62 name a file.
int audioFileCount(const ProjectRecord& record);

// Creates the file at path (replacing an existing one, under its project
// lock and by the rule of saveProject) and writes the record: the last step
// of creating a new project. Throws FileError on failure.
void createProjectFile(const std::string& path, const ProjectRecord& record);

enum class LoadResult { Ok, NotFound, WrongSize, BadMagic };

// Reads a project file into record when it is valid (exact size, both magic
// texts with their length byte). On any result but Ok the record is unchanged.
// Throws FileError when an existing file of the right size cannot be read.
LoadResult loadProjectFile(const std::string& path, ProjectRecord& record);

// True when the file has no write permission bits (the read-only attribute);
// checked on the mode, so that it also holds for root.
bool isReadOnlyFile(const std::string& path);

// folderOf and fileNameOf: base/pathparts.h.

// The date a project summary is stamped with: DD/MM/YYYY, always the ten
// characters the record keeps, whatever the PC's locale.
std::string summaryDateText(int year, int month, int day);

}  // namespace vorn
