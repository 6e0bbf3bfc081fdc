/*
 * Fills the sound page's boxes from a stored entry or a clicked file, and binds a chosen file to
 * an event. Binding runs in two stages: planBinding works out target, entry and copy action from
 * an unchanged record, then bindAudioFile reports refusals, makes the copy and only after that
 * edits the record and saves. The event's audio index ties the stages together, with 0 meaning no
 * entry, and an entry may be shared by several events. Paths are UTF-8 while in use and
 * Windows-1252 inside the record, so they are converted at that border.
 */
#include "edit/soundbinding.h"

#include "audio/playablefile.h"

#include "base/regularfile.h"

#include "audio/audiosummary.h"
#include "project/codepage.h"
#include "project/projectops.h"
#include "edit/soundfolder.h"
#include "edit/wizardrules.h"

#include <algorithm>

#include <sys/stat.h>

namespace vorn {

namespace {

// Size of an existing file, or -1.
std::int64_t fileSize(const std::string& path)
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return -1;
    return st.st_size;
}

// The event itself is left out of the search, so the answer is the same before its index is
// cleared (planBinding) and after (bindAudioFile).
bool entryUsedByOthers(const ProjectRecord& r, std::size_t k, EventKind kind, std::size_t event)
{
    for (const EventKindRow& row : kEventKinds)
        for (std::size_t n = 1; n <= kEventSlots; ++n)
            if (audioIndexOf(r, row.kind, n) == k && !(row.kind == kind && n == event))
                return true;
    return false;
}

std::string copyFailureText(const CopyResult& r)
{
    // A reason of the copy's own is marked; the system's come as the system gives them.
    return localText(kCopyFailedText) + "\r\n" + r.file + ": " + localText(r.reason);
}

}  // namespace

std::string entryPath(const AudioFileEntry& entry)
{
    return cp1252ToUtf8(entry.path.view());
}

// Sample rate, bit rate and channel come from the figures stored in the entry; only file size and
// duration are read from the file on disk. A timer whose file is gone skips the locationChanged
// exit and still shows its path and stored figures.
SoundPageStart soundPageStart(const ProjectRecord& record, EventKind kind, std::size_t event, TAudioInfo& info)
{
    SoundPageStart s;
    if (!validEvent(kind, event))
        return s;
    s.boxes.channel = localText(kStereoText);
    if (isProgrammed(record, kind, event)) {
        std::size_t k = audioIndexOf(record, kind, event);
        if (k > kAudioSlots)
            k = 0;  // a damaged index names no entry
        const AudioFileEntry& entry = record.audio(k);
        const std::string path = entryPath(entry);
        if (!path.empty() && kind != kKindTimer && !somethingAt(path)) {
            s.locationChanged = true;
            // Drops the channel text set above as well; path stays empty, so the caller gets no
            // file to load.
            s.boxes = SoundBoxes{};
            return s;
        }
        if (!path.empty()) {
            s.path = path;
            s.figures = AudioFigures{entry.sampleRate.get(), entry.bitRate.get(), entry.stereo != 0};
            s.boxes.sampleRate = std::to_string(s.figures.sampleRate);
            s.boxes.bitRate = std::to_string(s.figures.bitRate);
            s.boxes.channel = localText(s.figures.stereo ? kStereoText : kMonoText);
        }
    }
    if (!s.path.empty() && somethingAt(s.path)) {
        s.boxes.fileSize = fileSizeText(fileSize(s.path));
        const TAudioSummary summary = summariseAudioFile(info, s.path);
        TAudioSummaryTexts texts;
        summary.ApplyTo(texts);
        s.readFailed = summary.ReadFailed;
        // A duration text of one character or none is not shown, which leaves the box empty.
        if (texts.Duration.size() > 1)
            s.boxes.duration = texts.Duration;
        s.preview = true;
    }
    return s;
}

SoundClick soundFileClicked(TAudioInfo& info, const std::string& path)
{
    SoundClick c;
    if (!hasMp3Extension(fileNameOf(path)))
        return c;
    c.isMp3 = true;
    const TAudioSummary summary = summariseAudioFile(info, path);
    TAudioSummaryTexts texts;
    summary.ApplyTo(texts);
    c.readFailed = summary.ReadFailed;
    c.validMpeg = summary.Valid;
    // Clamping keeps the figures within the entry's 16 bits: 70000 becomes 65535, where a bare
    // cast would wrap it to 4464.
    if (summary.Valid)
        c.figures = AudioFigures{static_cast<std::uint16_t>(std::clamp(summary.SampleRate, 0, 0xFFFF)),
                                 static_cast<std::uint16_t>(std::clamp(summary.Bitrate, 0, 0xFFFF)), !summary.Mono};
    if (texts.SampleRate.empty()) {  // no valid MPEG audio: no figures to show
        texts.SampleRate = texts.Bitrate = texts.Duration = std::string(kZeroText);
        texts.ChannelMode.clear();
    }
    c.boxes.sampleRate = texts.SampleRate;
    c.boxes.bitRate = texts.Bitrate;
    c.boxes.channel = texts.ChannelMode;
    c.boxes.duration = texts.Duration;
    const std::int64_t size = fileSize(path);
    // A size of 0 is shown; only -1, when stat fails, leaves the box empty.
    if (size >= 0)
        c.boxes.fileSize = fileSizeText(size);
    return c;
}

BindingPlan planBinding(const ProjectDocument& doc, const BindRequest& request)
{
    BindingPlan plan;
    // The plan's default outcome is InvalidRequest, so returning it untouched is the refusal.
    if (!validEvent(request.kind, request.event) || request.file.empty() || fileNameOf(request.file).empty())
        return plan;
    const ProjectRecord& r = doc.record;
    // The file name is joined straight onto projectFolder below, so that folder has to end in '/'.
    const bool copying = r.copyAudioFiles == 1;

    // 1. The target path, refused when the record cannot hold it whole.
    plan.target = copying ? doc.projectFolder + fileNameOf(request.file) : request.file;
    // The limit counts converted bytes: an accented letter such as é takes two bytes in UTF-8 but
    // one here. 255 bytes still fit, 256 are refused.
    const auto stored = utf8ToCp1252(plan.target);
    if (!stored || stored->size() > CountedText<255>::capacity) {
        plan.outcome = BindOutcome::PathRefused;
        plan.message = plan.target + "\r\n" + localText(stored ? kAudioPathTooLongText : kAudioPathNotStorableText);
        return plan;
    }
    plan.storedTarget = *stored;

    // 2. The entry. The event's own entry is free for this binding when no
    // other event plays it; it is then no longer a match either, as binding
    // lets go of it first.
    const std::size_t old = audioIndexOf(r, request.kind, request.event);
    // Index 0 means the event has no file, and an index above kAudioSlots is damaged; neither may
    // be used to look up or release an entry.
    const bool oldValid = old >= 1 && old <= kAudioSlots;
    const bool oldReleased = oldValid && !entryUsedByOthers(r, old, request.kind, request.event);
    // Set even when other events share the old entry; bindAudioFile checks for sharing again
    // before it frees anything.
    plan.release = oldValid ? old : 0;
    // A matching entry anywhere in the table wins over a free one, so this search has to finish
    // before the next begins. Otherwise a gap at entry 2 would be taken although entry 9 already
    // names the target.
    for (std::size_t k = 1; k <= kAudioSlots && plan.entry == 0; ++k)
        if (!(oldReleased && k == old) && !r.audio(k).path.empty() && r.audio(k).path.view() == plan.storedTarget) {
            plan.entry = k;
            plan.reuse = true;
        }
    // The lowest usable entry is taken. If the event alone plays entry 5 and entry 2 is empty, it
    // moves to 2; with 1 to 4 in use it takes over 5.
    for (std::size_t k = 1; k <= kAudioSlots && plan.entry == 0; ++k)
        if (r.audio(k).path.empty() || (oldReleased && k == old))
            plan.entry = k;
    if (plan.entry == 0) {
        plan.outcome = BindOutcome::TableFull;
        plan.message = kTableFullText;
        return plan;
    }

    // 3. The copy decision.
    if (copying && request.file != plan.target && !sameFile(request.file, plan.target)) {
        // stat follows symbolic links, so a link to a regular file leads to the replace question
        // like the file itself.
        struct stat st {};
        if (::stat(plan.target.c_str(), &st) != 0) {
            plan.copy = CopyAction::Copy;
        } else if (!S_ISREG(st.st_mode)) {
            // A folder, a FIFO, a device: never bound as the event's file nor
            // replaced by the copy; it stays as it is.
            plan.outcome = BindOutcome::CopyFailed;
            plan.message = copyFailureText(CopyResult{false, false, plan.target, kNotRegularFileReason});
            return plan;
        } else {
            plan.copy = CopyAction::AskReplace;
        }
    }
    plan.outcome = BindOutcome::Bound;
    return plan;
}

// readFailed is tested first because a file that could not be read says nothing about its format.
Playability playabilityOf(const SoundClick& click)
{
    if (click.readFailed)
        return Playability::Unreadable;
    return click.validMpeg ? Playability::Mpeg : Playability::NotMpeg;
}

BindResult bindAudioFile(ProjectDocument& doc, const BindRequest& request, Messages& messages, AudioCopier& copier)
{
    const BindingPlan plan = planBinding(doc, request);
    BindResult result;
    result.outcome = plan.outcome;
    // Returns without a beep or a message; the caller learns of it from the outcome alone.
    if (plan.outcome == BindOutcome::InvalidRequest)
        return result;
    const Playability playable = request.playable ? *request.playable : checkPlayable(request.file);
    // Tested ahead of the plan's own refusals, so a file that is not MPEG audio is reported as
    // such even when the table is full or its path cannot be stored.
    if (playable == Playability::NotMpeg) {
        result.outcome = BindOutcome::NotMpeg;
        result.message = request.file + kNotMpegAudioText;
        messages.beep();
        messages.show(MessageIcon::Error, result.message);
        return result;
    }
    if (plan.outcome != BindOutcome::Bound) {
        result.message = plan.message;
        messages.beep();
        messages.show(MessageIcon::Error, plan.message);
        return result;
    }

    // While copy stays false, plan.target is bound as it stands. That covers CopyAction::None and
    // a No to the replace question.
    bool copy = plan.copy == CopyAction::Copy;
    if (plan.copy == CopyAction::AskReplace) {
        switch (request.replace) {
        case ReplaceAnswer::Ask:
            result.asked = true;
            messages.beep();
            copy = messages.ask(MessageIcon::Information, plan.target + localText(kReplaceQuestionText));
            break;
        case ReplaceAnswer::Yes:
            copy = true;
            break;
        case ReplaceAnswer::No:
            break;
        }
    }
    if (copy) {
        const CopyResult copied = copier.copy(request.file, plan.target);
        if (!copied.ok) {
            result.outcome = BindOutcome::CopyFailed;
            result.message = copyFailureText(copied);
            messages.beep();
            messages.show(MessageIcon::Error, result.message);
            return result;
        }
        result.copied = copied.copied;
    }

    // The record is changed only from here on; the refusals and a failed copy have returned above,
    // so the event still has its previous file after them.
    ProjectRecord& r = doc.record;
    audioIndexOf(r, request.kind, request.event) = 0;
    // The old entry is kept when it is the one being filled, or when another event still plays it.
    if (plan.release != 0 && plan.release != plan.entry && !entryUsedByOthers(r, plan.release, request.kind, request.event))
        releaseAudioFile(r, plan.release);
    AudioFileEntry& entry = r.audio(plan.entry);
    // A reused entry is not released, since other events may be playing it.
    if (!plan.reuse)
        releaseAudioFile(r, plan.entry);  // the old entry taken over, or a free one: start clean
    // For a shared entry these figures replace the ones that the other events playing it show too.
    entry.path.assign(plan.storedTarget);
    entry.fileKind = 1;
    entry.sampleRate.set(request.figures.sampleRate);
    entry.bitRate.set(request.figures.bitRate);
    entry.stereo = request.figures.stereo ? 1 : 0;
    audioIndexOf(r, request.kind, request.event) = static_cast<std::uint8_t>(plan.entry);
    result.entry = plan.entry;
    result.boundPath = plan.target;
    const OpOutcome saved = saveOutcome(doc);
    // The binding is not rolled back: entry and boundPath stay filled and the record keeps the
    // change in memory.
    if (saved.status == OpStatus::SaveFailed) {
        result.outcome = BindOutcome::SaveFailed;
        result.message = saved.message;
    }
    return result;
}

bool rememberAudioFolder(Settings& settings, const std::string& folder)
{
    std::string f = folder;
    // An empty folder becomes "/".
    if (f.empty() || f.back() != '/')
        f += '/';
    const auto stored = utf8ToCp1252(f);
    // The settings file is written only after the folder was converted and stored whole.
    if (!stored || !settings.record.lastAudioFolder.assign(*stored))
        return false;
    settings.writeSettings();
    return true;
}

}  // namespace vorn
