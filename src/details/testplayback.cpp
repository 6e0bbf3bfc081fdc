#include "details/testplayback.h"

#include "link/linktexts.h"
#include "link/portaccess.h"
#include "details/detailstexts.h"
#include "project/eventkinds.h"

namespace vorn {

std::uint8_t eventAudioIndex(const ProjectRecord& record, EventKind kind, std::size_t slot)
{
    if (slot < 1 || slot > kEventSlots)
        return 0;
    if (kind >= kEventKinds.size())
        return 0;
    const std::uint8_t k = audioIndexOf(record, kind, slot);
    return k <= kAudioSlots ? k : 0;
}

PlayOutcome playEventFile(const ProjectRecord& record, Link& link, EventKind kind, std::size_t slot)
{
    if (!link.readDownloadRecord() || link.downloadRecord().unitStamp == 0)
        return PlayOutcome::NoConnection;
    if (link.downloadRecord().unitStamp != record.downloadStamp.get())
        return PlayOutcome::DifferentProject;
    const std::uint8_t k = eventAudioIndex(record, kind, slot);
    if (k == 0)
        return PlayOutcome::NoFile;
    return link.playFile(k) ? PlayOutcome::Played : PlayOutcome::PlayFailed;
}

void reportPlayOutcome(PlayOutcome outcome, Messages& messages, const PortIo* port)
{
    switch (outcome) {
    case PlayOutcome::Played:
    case PlayOutcome::NoFile:
        return;
    case PlayOutcome::DifferentProject:
        messages.beep();
        messages.show(MessageIcon::Error, detailstext::kProjectDiffers);
        return;
    case PlayOutcome::NoConnection:
    case PlayOutcome::PlayFailed:
        messages.beep();
        messages.show(MessageIcon::Error,
                      port ? withPortAdvice(*port, linktext::kNoConnection) : std::string(linktext::kNoConnection));
        return;
    }
}

PlayOutcome testPlayEvent(const ProjectRecord& record, Link& link, Messages& messages, EventKind kind,
                          std::size_t slot)
{
    const PlayOutcome outcome = playEventFile(record, link, kind, slot);
    reportPlayOutcome(outcome, messages, &link.port());
    return outcome;
}

bool stopPlayback(Link& link, Messages& messages)
{
    if (link.stopPlaying())
        return true;
    messages.beep();
    messages.show(MessageIcon::Error, withPortAdvice(link.port(), linktext::kNoConnection));
    return false;
}

}  // namespace vorn
