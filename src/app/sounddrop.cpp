/*
 * Binds a dropped sound file to one event of the project document. The file is analysed first; one
 * that is not MP3 goes through the import window, and the converted file is then analysed in its
 * place. The bind request takes its figures and playability from the latest analysis.
 */
#include "app/sounddrop.h"

#include "audio/audioinfo.h"
#include "audio/audiosummary.h"
#include "base/pathparts.h"
#include "convert/importsoundform.h"
#include "project/eventkinds.h"
#include "base/readabletext.h"
#include "ui/working.h"
#include "edit/soundbinding.h"
#include "edit/wizardrules.h"

#include <QDialog>

namespace vorn {

bool bindDroppedSound(AppState& state, Messages& messages, AudioCopier& copier, EventKind kind, std::size_t n,
                      const std::string& file, QWidget* parent)
{
    ProjectDocument& doc = state.doc;
    // Refused without a beep or message, unlike the event that is not set up.
    if (doc.readOnly || !validEvent(kind, n))
        return false;
    // The sound page opens only for an event that is set up.
    if (!isProgrammed(doc.record, kind, n)) {
        messages.beep();
        messages.show(MessageIcon::Error, notEnabledText(kind));
        return false;
    }
    TAudioInfo info;
    SoundClick click;
    {
        BusyCursor busy;
        click = soundFileClicked(info, file);
    }
    std::string mp3 = file;
    if (!click.isMp3) {
        // A dropped file comes as an absolute path: its folder is never empty.
        const std::string folder =
            doc.projectOpen && !doc.projectFolder.empty() ? doc.projectFolder : folderOf(file);
        Timportsoundform window(file, folder, doc.projectOpen ? doc.record.memorySizeKB.get() : 0, messages, parent);
        // An unreadable source never opens the window, and accepting it is not enough unless a
        // conversion was completed.
        if (!window.sourceReadable() || window.exec() != QDialog::Accepted || !window.converted())
            return false;
        mp3 = window.target();
        BusyCursor busy;
        // Replaces the first analysis, so that the checks below judge the converted file and not
        // the dropped one.
        click = soundFileClicked(info, mp3);
    }
    if (click.readFailed) {
        messages.beep();
        messages.show(MessageIcon::Error, std::string(kAudioReadErrorText));
        return false;
    }
    BindRequest request;
    request.kind = kind;
    request.event = n;
    request.file = mp3;
    request.figures = click.figures;
    request.playable = playabilityOf(click);  // analysed once, above
    const BindResult result = bindAudioFile(doc, request, messages, copier);
    // Only a failed save is reported here; other outcomes short of Bound just return false.
    if (result.outcome == BindOutcome::SaveFailed) {
        messages.beep();
        messages.show(MessageIcon::Error, asDesignedText(result.message));  // a path in it keeps every "&"
    }
    return result.outcome == BindOutcome::Bound;
}

}  // namespace vorn
