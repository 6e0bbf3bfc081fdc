/*
 * Answers whether a file can be played by running the audio analysis and sorting its result into
 * three cases.
 */
#include "audio/playablefile.h"

#include "audio/audiosummary.h"

namespace vorn {

Playability checkPlayable(const std::string& path)
{
    TAudioInfo info;
    const TAudioSummary s = summariseAudioFile(info, path);
    if (s.ReadFailed)
        return Playability::Unreadable;
    return s.Valid ? Playability::Mpeg : Playability::NotMpeg;
}

}  // namespace vorn
