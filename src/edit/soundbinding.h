// The sound page's rules without a window: what the page shows for an event
// and for a clicked file, and binding a file to an event (APPLY). The window
// and vornctl call the same functions; the window only shows their results.
//
// Binding a file (bindAudioFile) is one operation:
//   1. the target path: the file itself, or in a project that copies its
//      audio files, the project folder followed by the file's name; a path
//      the project file cannot hold whole (over 255 bytes, or a character
//      outside Windows-1252) is refused;
//   2. the entry: the first audio entry whose path is the target (events that
//      play one file share its entry), otherwise the first free one, where the
//      event's own entry counts as free when no other event uses it; with no
//      entry to take, the 62-file message is shown;
//   3. the copy decision, in a copying project only: nothing when the chosen
//      file is the target (by its text, or by device and inode); otherwise a
//      copy, after asking whether to replace a target that exists already
//      (No uses the file in the project folder as it is);
//   4. the copy, through the caller's AudioCopier;
//   5. only then the event lets go of its old file (freeing its entry when no
//      other event uses it), the entry is filled and the project is saved.
// Any refusal or failure before step 5 shows its message through Messages,
// keeps the event's previous file and changes nothing in the record or on
// disk; a failed save is returned (SaveFailed) for the caller to show.
#pragma once

#include "base/translatable.h"
#include "audio/audioinfo.h"
#include "audio/playablefile.h"
#include "project/appstate.h"
#include "base/messages.h"
#include "project/project.h"
#include "project/projectmessages.h"
#include "project/settings.h"
#include "edit/filecopy.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vorn {

// No audio entry is left for another file.
inline constexpr const char* kTableFullText = VORN_TR_NOOP(
    "vorn",
    "There are already 62 Audio files assigned to triggers!\r\n"
    "The VORN Hardware can only accomodate 62 downloaded files");

// The replace question reads the target path followed by this text.
inline constexpr const char* kReplaceQuestionText = VORN_TR_NOOP(
    "vorn",
    " already exists.\r\n This project's option was set to copy all audio files to the project  directory from "
    "the source directory. The audio file shown above already exist in the project directory. Do you want to "
    "replace it?");

// A path that the project file cannot hold whole; shown after the path.
inline constexpr const char* kAudioPathTooLongText = VORN_TR_NOOP(
    "vorn",
    "The path of this audio file is too long to be stored in the project: at most 255 characters can be "
    "stored.\r\nPlease choose a file with a shorter path.");
inline constexpr const char* kAudioPathNotStorableText = VORN_TR_NOOP(
    "vorn",
    "The path of this audio file cannot be stored in the project: it contains a character outside the "
    "Windows-1252 character set (Western European letters, digits and signs).\r\n"
    "Please rename the file or its folder, or choose another file.");

// A copy that failed; followed by a line with the file and the reason.
inline constexpr const char* kCopyFailedText = VORN_TR_NOOP(
    "vorn", "The audio file could not be copied into the project folder. The event keeps the audio file it had.");

// Channel box texts that the page and the entry share.
inline constexpr const char* kStereoText = VORN_TR_NOOP("vorn", "Stereo");
inline constexpr const char* kMonoText = VORN_TR_NOOP("vorn", "Mono");

// The five read-only boxes of the sound page.
struct SoundBoxes {
    std::string fileSize;    // "977 Kbyte"
    std::string duration;    // "0:01:02", " < 1 s"
    std::string sampleRate;  // "44100"
    std::string bitRate;     // "128"
    std::string channel;     // "Stereo", "Joint Stereo", "Dual", "Mono"
};

// The figures an audio entry keeps, as numbers: a file that is not valid
// MPEG audio has 0 and 0, and counts as stereo.
struct AudioFigures {
    std::uint16_t sampleRate = 0;  // Hz
    std::uint16_t bitRate = 0;     // kbit/s
    bool stereo = true;
};

// What the page shows when it opens for an event.
struct SoundPageStart {
    std::string path;              // the event's file (the memo shows it), empty: none
    SoundBoxes boxes;
    AudioFigures figures;          // what the boxes show, as numbers
    bool locationChanged = false;  // beep, then kMovedFilesText; the boxes stay empty
    bool readFailed = false;       // beep, then the audio summary's read error text
    bool preview = false;          // load path into the preview player
};
SoundPageStart soundPageStart(const ProjectRecord& record, EventKind kind, std::size_t event, TAudioInfo& info);

// What the page shows for a clicked file.
struct SoundClick {
    bool isMp3 = false;       // ".mp3" in any letter case; otherwise the page shows nothing
    SoundBoxes boxes;
    AudioFigures figures;     // what the boxes show, as numbers
    bool validMpeg = false;   // the file holds valid MPEG audio (else it binds with 0 and 0)
    bool readFailed = false;  // beep, then the audio summary's read error text
};
SoundClick soundFileClicked(TAudioInfo& info, const std::string& path);
// Whether the unit can play a clicked ".mp3" file, as its analysis found.
Playability playabilityOf(const SoundClick& click);

enum class ReplaceAnswer {
    Ask,  // beep and ask through Messages::ask
    Yes,  // replace the file in the project folder
    No,   // use the file already in the project folder
};

struct BindRequest {
    EventKind kind = kKindHardwareTrigger;
    std::size_t event = 1;          // 1..16 for hardware triggers, 1..62 otherwise
    std::string file;               // the chosen file, a path of this system
    AudioFigures figures;           // what the entry keeps about the file
    // The file's analysis when the caller made one (playabilityOf); without
    // it the binding analyses the file itself.
    std::optional<Playability> playable;
    ReplaceAnswer replace = ReplaceAnswer::Ask;
};

// Copies a file for the binding: the window shows its progress window,
// vornctl and tests copy at once (DirectCopier).
class AudioCopier {
public:
    virtual ~AudioCopier() = default;
    virtual CopyResult copy(const std::string& source, const std::string& target) = 0;
};

class DirectCopier : public AudioCopier {
public:
    CopyResult copy(const std::string& source, const std::string& target) override
    {
        return copyFileSafely(source, target);
    }
};

enum class BindOutcome {
    Bound,           // the event plays the file; the project was saved
    PathRefused,     // the target path cannot be stored whole
    TableFull,       // no entry left
    CopyFailed,      // the copy failed, or a folder stands at the target path
    InvalidRequest,  // no such event, or no file named
    NotMpeg,         // the file is not MPEG audio: the unit cannot play it
    SaveFailed,      // the record holds the binding, but the project file could not be written
};

enum class CopyAction {
    None,        // the entry names the chosen file itself, or the file is in the project folder
    Copy,        // the target does not exist yet
    AskReplace,  // the target exists: replace it (Yes) or use it (No)
};

// What APPLY will do, worked out without changing anything.
struct BindingPlan {
    BindOutcome outcome = BindOutcome::InvalidRequest;  // Bound: it can go ahead
    std::string target;        // the path the entry will name, a path of this system
    std::string storedTarget;  // the same as the record stores it (Windows-1252)
    std::size_t entry = 0;     // 1..62
    bool reuse = false;        // the entry names the target already
    std::size_t release = 0;   // the event's old entry, freed on binding (0: none)
    CopyAction copy = CopyAction::None;
    std::string message;       // the refusal's text
};
BindingPlan planBinding(const ProjectDocument& doc, const BindRequest& request);

struct BindResult {
    BindOutcome outcome = BindOutcome::InvalidRequest;
    std::size_t entry = 0;     // the entry the event plays
    std::string boundPath;     // the path the entry names
    bool asked = false;        // the replace question was put
    bool copied = false;       // the file was copied into the project folder
    std::string message;       // the text shown for a refusal or failure
};

// Binds request.file to the event as described at the top of this file.
// Messages shows the refusals and failures and asks the replace question
// (when request.replace is Ask); copier makes the copy. When the project file
// cannot be saved, the record holds the binding and the outcome is SaveFailed
// with the reason in message, for the caller to show as after any other
// project operation.
BindResult bindAudioFile(ProjectDocument& doc, const BindRequest& request, Messages& messages, AudioCopier& copier);

// Remembers the folder the page showed (a trailing '/' is added) as
// lastAudioFolder and writes the settings. A folder the settings cannot hold
// whole is not remembered. Returns true when it was stored.
bool rememberAudioFolder(Settings& settings, const std::string& folder);

// The path an audio entry names, as a path of this system.
std::string entryPath(const AudioFileEntry& entry);

}  // namespace vorn
