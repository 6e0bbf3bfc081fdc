// Every change a user makes to a project, as one operation each: create a
// project, set its summary and memory size, set an event's fields, clear an
// event, move one to another number, and import a JSON document. (Binding an
// audio file is the sound page's operation in the wizard folder; it answers
// with the same outcome.)
//
// Each operation takes numbers and plain values, checks everything first and
// changes the record only when every check passes, then saves through the
// project's atomic writer and returns an outcome with the message to show.
// The windows and vornctl gather the input, call the operation and show the
// outcome; no window writes a record field itself.
#pragma once

#include "project/appstate.h"
#include "project/eventfields.h"
#include "project/memorysize.h"
#include "project/project.h"
#include "project/summarytext.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

enum class OpStatus {
    Done,          // changed and saved
    Unchanged,     // nothing to do (a move onto itself)
    Refused,       // a check failed: nothing changed; message says why
    AskOverwrite,  // a move onto an event in use: message is the question; call again with overwrite
    SaveFailed,    // the record holds the change, but the file could not be written: message says why
};

struct OpOutcome {
    OpStatus status = OpStatus::Done;
    std::string message;  // the text to show for anything but Done and Unchanged
    int field = -1;       // a refused summary text: its index in SummaryTexts
    bool ok() const { return status == OpStatus::Done || status == OpStatus::Unchanged; }
    bool changed() const { return status == OpStatus::Done || status == OpStatus::SaveFailed; }
};

// Said for a move of an event whose kind has no reassign dialog.
inline constexpr const char* kNotMovableText = "Only hardware and RS-485 triggers can be moved to another number.";
// Said when a new project would replace a file that is there.
inline constexpr const char* kProjectExistsText =
    "There is a file of this name already; it is replaced only when you ask for it.";
// Said for a memory size that is not one of the unit's four.
inline constexpr auto kMemorySizeChars = joinedText("The memory size must be ", kMemorySizesMBText, " MByte.");
inline constexpr const char* kMemorySizeText = kMemorySizeChars.data();

// The summary as the user gave it: the texts in UTF-8 (comments with "\n"
// line breaks), the memory size in kByte, and the copy choice (only a new
// project takes it).
struct SummaryInput {
    SummaryTexts texts;
    std::int64_t memoryKB = 0;
    bool copyAudioFiles = false;
    std::string date;  // summaryDateText of today
};

// The eight texts as the file keeps them (stored); commentsLimit is the
// bytes the comments may take. Refuses the first text that does not fit,
// naming it in field; Unchanged when all fit.
OpOutcome checkSummaryTexts(const SummaryTexts& texts, std::size_t commentsLimit, SummaryTexts& stored);

// Creates the project file at path from the summary and opens it in doc.
// Refuses a text the file cannot hold, a memory size not of the unit, a path
// longer than 255 bytes, an existing file unless replace is asked, and a
// read-only file always. On a refusal doc is unchanged.
OpOutcome createProject(ProjectDocument& doc, const std::string& path, const SummaryInput& input, bool replace);

// Reads the project file at path into doc and opens it there: its path, its
// folder, and whether the file is read-only. Refuses a missing file
// (kProjectNotFoundText, or kInvalidProjectFileText with missingIsInvalid)
// and a file that is not a project (kInvalidProjectFileText); then doc is
// not opened. Throws FileError when the file cannot be read.
OpOutcome openProjectFile(ProjectDocument& doc, const std::string& path, bool missingIsInvalid = false);
// What is said for a file that did not load (nullptr for Ok), as above.
const char* loadProblemText(LoadResult result, bool missingIsInvalid = false);

// Sets the summary and the memory size of the open project (the copy choice
// stays as it was made) and saves. A read-only project is refused.
OpOutcome setSummary(ProjectDocument& doc, const SummaryInput& input);

// Marks event n of kind programmed and stores the given fields, then saves.
// Refuses an event that does not exist, a field the kind does not have, a
// value out of its range (kInvalidTimeText for a start time) and a
// description the file cannot hold.
OpOutcome setEventFields(ProjectDocument& doc, EventKind kind, std::size_t n, const EventFields& fields);

// Empties event n of kind, releases its audio file when no other event names
// it, and saves.
OpOutcome clearEvent(ProjectDocument& doc, EventKind kind, std::size_t n);

// Moves trigger `from` to number `to` (any number the user typed): the whole
// entry is copied and the source cleared; an event the target held is
// cleared first (releasing a file only it used), but only with overwrite:
// without it the outcome is AskOverwrite with the question. Refuses a target
// outside the kind's numbers, a source that is not set up and a kind that
// cannot be moved. A target equal to the source changes nothing.
OpOutcome moveEvent(ProjectDocument& doc, EventKind kind, std::size_t from, long to, bool overwrite);

// Reads a JSON document (as show --json writes it) into a new project file at
// path, replacing an existing file only when asked and never a read-only one.
// The document's error is the refusal's message. record receives the project.
OpOutcome importProject(std::string_view json, const std::string& path, bool replace, ProjectRecord& record);

// The outcome of an operation that changed the record but could not save;
// the operations that save elsewhere (binding a file) use it too.
OpOutcome saveOutcome(const ProjectDocument& doc);

}  // namespace vorn
