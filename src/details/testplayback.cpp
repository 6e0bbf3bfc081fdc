/*
 * Plays an event's audio file on the connected unit as a test and tells the user how it went.
 * testPlayEvent is the full path: playEventFile compares the project with the unit and starts the
 * file, then reportPlayOutcome picks the box and playOutcomeText the words. stopPlayback ends the
 * playing and speaks up only on failure.
 */
#include "details/testplayback.h"

#include "base/translatable.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "details/detailstexts.h"
#include "project/eventkinds.h"

namespace vorn {

std::uint8_t eventAudioIndex(const ProjectRecord& record, EventKind kind, std::size_t slot)
{
    if (slot < 1 || slot > kEventSlots)
        return 0;
    // Keeps an unknown kind away from the lookup; 0 stands for "no file" throughout.
    if (kind >= kEventKinds.size())
        return 0;
    const std::uint8_t k = audioIndexOf(record, kind, slot);
    // An index beyond the audio slots counts as no file, so it is never sent to the unit.
    return k <= kAudioSlots ? k : 0;
}

PlayOutcome playEventFile(const ProjectRecord& record, Link& link, EventKind kind, std::size_t slot)
{
    // Tested before the link is used, so a project without a download stamp causes no traffic. It
    // also makes the stamp comparison below one between two nonzero values.
    if (record.downloadStamp.get() == 0)
        return PlayOutcome::NotDownloaded;
    if (!link.readDownloadRecord() || link.downloadRecord().unitStamp == 0)
        return PlayOutcome::NoConnection;
    // Files are played by number, and the same number can mean another file in another project.
    // Stamps 100 and 101 therefore stop here.
    if (link.downloadRecord().unitStamp != record.downloadStamp.get())
        return PlayOutcome::DifferentProject;
    const std::uint8_t k = eventAudioIndex(record, kind, slot);
    if (k == 0)
        return PlayOutcome::NoFile;
    return link.playFile(k) ? PlayOutcome::Played : PlayOutcome::PlayFailed;
}

namespace {

// "timer 3", "hardware trigger 3", "RS-485 trigger 3": the kind's name as
// it reads inside a sentence, in the program's language.
std::string eventInSentence(EventKind kind, std::size_t slot)
{
    // Uses the form of the name for the middle of a sentence; the NoFile text starts with the name
    // and takes it from kindRow instead.
    return localText(kindNameInSentence(kind)) + " " + std::to_string(slot);
}

}  // namespace

std::string playOutcomeText(PlayOutcome outcome, EventKind kind, std::size_t slot)
{
    switch (outcome) {
    case PlayOutcome::Played:
        return localText(detailstext::kPlayingPrefix) + eventInSentence(kind, slot)
               + localText(detailstext::kPlayingSuffix);
    case PlayOutcome::NoFile:
        return localText(kindRow(kind).name) + " " + std::to_string(slot)
               + localText(detailstext::kNothingToPlaySuffix);
    case PlayOutcome::NotDownloaded:
        return detailstext::kNotDownloaded;
    case PlayOutcome::DifferentProject:
        return detailstext::kProjectDiffers;
    case PlayOutcome::NoConnection:
    case PlayOutcome::PlayFailed:
        // Leaves the switch for the final return, as both failures share one text.
        break;
    }
    return linktext::kNoConnection;
}

void reportPlayOutcome(PlayOutcome outcome, Messages& messages, EventKind kind, std::size_t slot,
                       const PortIo* port)
{
    switch (outcome) {
    case PlayOutcome::Played:
    case PlayOutcome::NoFile:
        messages.show(MessageIcon::Information, playOutcomeText(outcome, kind, slot));
        return;
    case PlayOutcome::NotDownloaded:
        messages.beep();
        messages.show(MessageIcon::Warning, playOutcomeText(outcome, kind, slot));
        return;
    case PlayOutcome::DifferentProject:
        messages.beep();
        messages.show(MessageIcon::Error, playOutcomeText(outcome, kind, slot));
        return;
    case PlayOutcome::NoConnection:
    case PlayOutcome::PlayFailed:
        messages.beep();
        // Advice about the port can be added only when the caller passes one; a null port gives
        // the plain text.
        messages.show(MessageIcon::Error,
                      port ? withPortAdvice(*port, linktext::kNoConnection) : std::string(linktext::kNoConnection));
        return;
    }
}

PlayOutcome testPlayEvent(const ProjectRecord& record, Link& link, Messages& messages, EventKind kind,
                          std::size_t slot)
{
    const PlayOutcome outcome = playEventFile(record, link, kind, slot);
    // Passes the link's port, so that a connection failure is shown with the port advice.
    reportPlayOutcome(outcome, messages, kind, slot, &link.port());
    return outcome;
}

bool stopPlayback(Link& link, Messages& messages)
{
    // Success shows no box; the caller learns of it from the result alone.
    if (link.stopPlaying())
        return true;
    messages.beep();
    messages.show(MessageIcon::Error, withPortAdvice(link.port(), linktext::kNoConnection));
    return false;
}

}  // namespace vorn
