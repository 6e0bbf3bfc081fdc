// Test playback: the connected unit plays an event's audio file, once it is
// sure that the unit holds the open project; and the command that stops it.
#pragma once

#include "link/link.h"
#include "project/appstate.h"
#include "base/messages.h"
#include "project/projectrecord.h"

#include <cstddef>
#include <string>

namespace vorn {

enum class PlayOutcome {
    Played,            // the play command went through
    NotDownloaded,     // the project was never downloaded (its stamp is 0): nothing asked of the unit
    NoConnection,      // the download record could not be read, or its stamp is 0
    DifferentProject,  // the unit's stamp is not the project's downloadStamp
    NoFile,            // the event has no audio file (or no such event): nothing sent
    PlayFailed,        // the play command failed
};

// The audio slot that event `slot` (1..62) of `kind` plays; 0 for none, for a
// slot or kind out of range, and for an index beyond the audio table (a
// damaged file), which names no file the unit could play.
std::uint8_t eventAudioIndex(const ProjectRecord& record, EventKind kind, std::size_t slot);

// The unit work of test playback, without any message: read the download
// record; compare its stamp with the project's; send "T" with the event's
// audio index. May take up to the link's time-outs.
PlayOutcome playEventFile(const ProjectRecord& record, Link& link, EventKind kind, std::size_t slot);

// What test playback says it did, or why it did not play: "Playing timer 3
// on the unit", the event without a file, the project never downloaded, and
// the error texts of the other outcomes.
std::string playOutcomeText(PlayOutcome outcome, EventKind kind, std::size_t slot);

// What the user is told about an outcome: an information box for Played and
// NoFile; a warning beep and a box for the others. With the port given, a
// connection failure also says why the program cannot reach the port, when
// that is the cause.
void reportPlayOutcome(PlayOutcome outcome, Messages& messages, EventKind kind, std::size_t slot,
                       const PortIo* port = nullptr);
void reportPlayOutcome(PlayOutcome outcome, Messages& messages, const PortIo* port = nullptr);

// Both: the test playback as a front end without a busy cursor runs it. A
// window runs playEventFile under its busy cursor and reports afterwards, so
// that the box never shows with the busy cursor.
PlayOutcome testPlayEvent(const ProjectRecord& record, Link& link, Messages& messages, EventKind kind,
                          std::size_t slot);

// "T" with 0; on failure the warning beep and the connection box.
bool stopPlayback(Link& link, Messages& messages);

}  // namespace vorn
