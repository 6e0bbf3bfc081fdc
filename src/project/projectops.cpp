/*
 * Changes to an open project run in a fixed order here: test the request, answer Refused with a
 * text if it fails, change the record in the shared ProjectDocument, then let saveOutcome save it
 * and turn a FileError into an outcome. Creating and importing go the other way round: a separate
 * record is built and written to disk first, and the caller's document or record is filled only
 * once that succeeded. Clearing and moving events share emptyEvent, which also frees an audio slot
 * that no event names any more.
 */
#include "project/projectops.h"

#include "base/fileerror.h"
#include "base/translatable.h"
#include "project/codepage.h"
#include "project/eventtime.h"
#include "project/eventkinds.h"
#include "project/memorysize.h"
#include "project/newprojectfile.h"
#include "project/projectjson.h"
#include "project/projectmessages.h"

#include <cstring>
#include <memory>

namespace vorn {

namespace {

// The refusal of a summary text that is too long: its start names the text,
// then the limit, the end, the length typed and a full stop.
constexpr const char* kSummaryTooLongStart[8] = {
    VORN_TR_NOOP("vorn", "The title can hold at most "),    VORN_TR_NOOP("vorn", "The subject can hold at most "),
    VORN_TR_NOOP("vorn", "The author can hold at most "),   VORN_TR_NOOP("vorn", "The manager can hold at most "),
    VORN_TR_NOOP("vorn", "The company can hold at most "),  VORN_TR_NOOP("vorn", "The category can hold at most "),
    VORN_TR_NOOP("vorn", "The keywords can hold at most "), VORN_TR_NOOP("vorn", "The comments can hold at most "),
};
constexpr const char* kLineTooLongEnd = VORN_TR_NOOP("vorn", " characters, not ");
constexpr const char* kCommentsTooLongEnd = VORN_TR_NOOP("vorn", " characters (a line break counts two), not ");

OpOutcome refused(std::string message, int field = -1)
{
    OpOutcome o;
    o.status = OpStatus::Refused;
    o.message = std::move(message);
    o.field = field;
    return o;
}

// ok() counts Unchanged as success while changed() does not, so a check that passes lets the
// operation go on without reporting a change.
OpOutcome unchanged()
{
    OpOutcome o;
    o.status = OpStatus::Unchanged;
    return o;
}

}  // namespace

OpOutcome checkSummaryTexts(const SummaryTexts& texts, std::size_t commentsLimit, SummaryTexts& stored)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The comments are the last text, index 7 of 8; they alone take the caller's limit, the
        // other seven share kSummaryLineLimit.
        const bool comments = i + 1 == texts.size();
        const TextFit fit = comments ? commentsForFile(texts[i], stored[i]) : summaryLineForFile(texts[i], stored[i]);
        const std::size_t limit = comments ? commentsLimit : kSummaryLineLimit;
        if (fit == TextFit::NotStorable)
            return refused(kNotStorableText, static_cast<int>(i));
        // Measured on the converted text, not on what was typed: comments of "a", a line break and
        // "b" count 4, because the break is kept as CR LF.
        if (stored[i].size() > limit)
            return refused(localText(kSummaryTooLongStart[i]) + std::to_string(limit)
                               + localText(comments ? kCommentsTooLongEnd : kLineTooLongEnd)
                               + std::to_string(stored[i].size()) + ".",
                           static_cast<int>(i));
    }
    return unchanged();
}

namespace {

// The fresh file at path: Exists and ReadOnly are refusals.
OpOutcome writeNewFile(const std::string& path, const ProjectRecord& record, bool replace)
{
    // A FileError becomes Refused here, not SaveFailed: the callers have not touched the open
    // document yet, so nothing in memory has changed.
    try {
        switch (writeNewProjectFile(path, record, replace)) {
        case NewFileOutcome::Written:
            return OpOutcome{};
        case NewFileOutcome::Exists:
            return refused(kProjectExistsText);
        case NewFileOutcome::ReadOnly:
            return refused(kReadOnlyProjectText);
        }
    } catch (const FileError& e) {
        return refused(e.screenText());
    }
    return refused(kProjectExistsText);
}

// Empties event n of kind in the record; true when it named an audio file.
bool emptyEvent(ProjectRecord& record, EventKind kind, std::size_t n)
{
    // Read before the entry is zeroed, because the index is stored in it.
    const std::size_t k = audioIndexOf(record, kind, n);
    // Zeroing comes before the audioSlotInUse test so that this event no longer counts as a user
    // of the slot. If two events name slot 9, emptying the first leaves slot 9 alone, and emptying
    // the second frees it.
    std::memset(entryBytes(record, kind, n), 0, kindRow(kind).entrySize);
    if (k == 0)
        return false;
    // An index beyond the table (a damaged file) names no audio slot.
    if (k <= kAudioSlots && !audioSlotInUse(record, k)) {
        std::memset(&record.audio(k), 0, sizeof(AudioFileEntry));  // a free slot reads mono
    }
    return true;
}

}  // namespace

OpOutcome saveOutcome(const ProjectDocument& doc)
{
    try {
        saveProject(doc);
    } catch (const FileError& e) {
        // The change in the record is not rolled back, so memory and file differ until a later
        // save succeeds.
        OpOutcome o;
        o.status = OpStatus::SaveFailed;
        o.message = e.screenText();
        return o;
    }
    return OpOutcome{};
}

OpOutcome createProject(ProjectDocument& doc, const std::string& path, const SummaryInput& input, bool replace)
{
    SummaryTexts stored;
    OpOutcome check = checkSummaryTexts(input.texts, kCommentsLimit, stored);
    if (!check.ok())
        return check;
    if (!isValidMemorySize(input.memoryKB))
        return refused(kMemorySizeText);
    // A path of 255 bytes still fits the counted text, 256 does not; an empty path gets the same
    // refusal.
    if (path.empty() || path.size() > CountedText<255>::capacity)
        return refused(kProjectPathTooLongText);

    auto record = std::make_unique<ProjectRecord>();
    // Carried over because the whole record is assigned back to doc below, which would otherwise
    // replace the slot 0 it holds.
    record->audio(0) = doc.record.audio(0);  // slot 0 is not the project's
    initProject(*record);
    applySummary(*record, stored, input.date);
    record->memorySizeKB.set(static_cast<std::int32_t>(input.memoryKB));
    record->copyAudioFiles = input.copyAudioFiles ? 1 : 0;
    OpOutcome written = writeNewFile(path, *record, replace);
    if (!written.ok())
        return written;
    // The first change to doc: each return above leaves the document that was open as it was.
    doc.record = *record;
    doc.projectOpen = true;
    doc.readOnly = false;
    doc.projectPath = path;
    doc.projectFolder = folderOf(path);
    return written;
}

const char* loadProblemText(LoadResult result, bool missingIsInvalid)
{
    switch (result) {
    case LoadResult::Ok:
        return nullptr;
    case LoadResult::NotFound:
        return missingIsInvalid ? kInvalidProjectFileText : kProjectNotFoundText;
    case LoadResult::WrongSize:
    case LoadResult::BadMagic:
        break;
    }
    return kInvalidProjectFileText;
}

OpOutcome openProjectFile(ProjectDocument& doc, const std::string& path, bool missingIsInvalid)
{
    // A null pointer, for Ok, skips the return. The load goes straight into doc.record, without
    // the separate record that createProject uses; path, folder and flags follow only after it
    // succeeded.
    if (const char* problem = loadProblemText(loadProjectFile(path, doc.record), missingIsInvalid))
        return refused(problem);
    doc.projectOpen = true;
    doc.projectPath = path;
    doc.projectFolder = folderOf(path);
    doc.readOnly = isReadOnlyFile(path);
    return {};
}

OpOutcome setSummary(ProjectDocument& doc, const SummaryInput& input)
{
    if (doc.readOnly)
        return refused(kReadOnlyProjectText);
    // A longer comment from the file is kept whole, never cut.
    const std::size_t commentsLimit = std::max<std::size_t>(kCommentsLimit, doc.record.comments.length());
    // If the record's comments are 40 bytes over kCommentsLimit, this call accepts up to that
    // length. Once shorter ones are stored, the next call's limit shrinks with them, down to
    // kCommentsLimit.
    SummaryTexts stored;
    OpOutcome check = checkSummaryTexts(input.texts, commentsLimit, stored);
    if (!check.ok())
        return check;
    if (!isValidMemorySize(input.memoryKB))
        return refused(kMemorySizeText);
    applySummary(doc.record, stored, input.date);
    doc.record.memorySizeKB.set(static_cast<std::int32_t>(input.memoryKB));
    return saveOutcome(doc);
}

OpOutcome setEventFields(ProjectDocument& doc, EventKind kind, std::size_t n, const EventFields& f)
{
    if (!validEvent(kind, n))
        return refused(kNoSuchEventText);
    const EventKindRow& row = kindRow(kind);
    if (doc.readOnly)
        return refused(kReadOnlyProjectText);
    // Tests whether a field was given, not its value: inverted set to false is refused too for a
    // kind without polarity.
    if ((f.inverted || f.loop) && !row.hasPolarityAndInput)
        return refused(kOnlyHardwareText);
    if ((f.startTime || f.days) && !row.hasTimeAndDays)
        return refused(kOnlyTimersText);
    if (f.priority && (*f.priority < 1 || *f.priority > kLowestPriority))
        return refused(kPriorityRangeText);
    if (f.startTime && (f.startTime->hour > 23 || f.startTime->minute > 59))
        return refused(invalidStartTimeText());
    if (f.days && *f.days > kAllDaysMask)
        return refused(kDaysRangeText);
    // Converted before the first write to the record, so that a text the file cannot hold still
    // refuses the whole call.
    std::optional<std::string> description;
    if (f.description) {
        description = storedDescription(*f.description);
        if (!description)
            return refused(descriptionRefusal(*f.description));
    }

    ProjectRecord& r = doc.record;
    // Set even when f holds no field, so an empty request still programs the event. Fields not
    // given keep what the slot already has.
    programmedFlag(r, kind, n) = 1;
    if (f.priority)
        priorityOf(r, kind, n) = static_cast<std::uint8_t>(*f.priority);
    if (f.inverted)
        r.hardware(n).polarity = *f.inverted ? 1 : 0;
    if (f.loop)
        r.hardware(n).inputType = *f.loop ? 1 : 0;
    if (f.startTime) {
        r.timer(n).hour = f.startTime->hour;
        r.timer(n).minute = f.startTime->minute;
    }
    if (f.days)
        r.timer(n).days = static_cast<std::uint8_t>(*f.days);
    if (description)
        descriptionOf(r, kind, n).assign(*description);
    return saveOutcome(doc);
}

OpOutcome clearEvent(ProjectDocument& doc, EventKind kind, std::size_t n)
{
    // Any slot of the table: a hardware slot above 16 of a damaged file can be emptied too.
    if (kind >= kEventKinds.size() || n < 1 || n > kEventSlots)
        return refused(kNoSuchEventText);
    if (doc.readOnly)
        return refused(kReadOnlyProjectText);
    emptyEvent(doc.record, kind, n);
    return saveOutcome(doc);
}

OpOutcome moveEvent(ProjectDocument& doc, EventKind kind, std::size_t from, long to, bool overwrite)
{
    const EventKindRow& row = kindRow(kind);
    if (!row.movable)
        return refused(kNotMovableText);
    if (doc.readOnly)
        return refused(kReadOnlyProjectText);
    // The number is signed, so 0 and negative input are caught here, before the cast to an
    // unsigned index.
    if (to < 1 || static_cast<std::size_t>(to) > row.count)
        return refused(row.moveRangeText);
    const auto target = static_cast<std::size_t>(to);
    if (!validEvent(kind, from) || !isProgrammed(doc.record, kind, from))
        return refused(localText(row.messageName) + std::to_string(from) + localText(kNothingToMoveSuffix));
    // Copying onto itself and then clearing the source would delete the event.
    if (target == from)
        return unchanged();
    const bool targetInUse = isProgrammed(doc.record, kind, target);
    // Nothing has been written yet, so the caller can put the question and either call again with
    // overwrite or drop the move.
    if (targetInUse && !overwrite) {
        OpOutcome ask;
        ask.status = OpStatus::AskOverwrite;
        ask.message = row.overwriteQuestion;
        return ask;
    }

    ProjectRecord& r = doc.record;
    // The source still names its own file at this point: moving 2 onto 5 when both name audio slot
    // 4 keeps slot 4.
    if (targetInUse)
        emptyEvent(r, kind, target);  // releases a file that only the overwritten event used
    std::memcpy(entryBytes(r, kind, target), entryBytes(r, kind, from), row.entrySize);
    // The target names the source's file now, so emptying the source keeps it.
    emptyEvent(r, kind, from);
    return saveOutcome(doc);
}

OpOutcome importProject(std::string_view json, const std::string& path, bool replace, ProjectRecord& record)
{
    // importProjectJson spares its target when the document is wrong; the separate record extends
    // that to a project file that cannot be written.
    auto imported = std::make_unique<ProjectRecord>();
    const ProjectImport result = importProjectJson(json, *imported);
    if (!result.ok)
        return refused(result.error);
    OpOutcome written = writeNewFile(path, *imported, replace);
    if (written.ok())
        record = *imported;
    return written;
}

}  // namespace vorn
