// A spoken announcement: a text spoken by libespeak-ng, with an optional
// chime before it, converted like any recording into the unit's MP3 with
// the text in its title tag.
#pragma once

#include "convert/converter.h"
#include "convert/speech.h"

#include <string>

namespace vorn {

// The longest chime taken, in seconds.
inline constexpr double kMaxChimeSeconds = 30.0;
// The loudness announcements are levelled to. Synthesised speech peaks
// about 19 dB above its loudness, so under the -1 dBTP ceiling, with no
// limiter, it reaches about -20 LUFS and no more.
inline constexpr double kAnnouncementLoudnessLufs = -20.0;
// What stands for an announcement in the converter's messages.
inline constexpr const char* kAnnouncementName = "the announcement";

struct Announcement {
    std::string text;  // UTF-8
    std::string voice = kSpeechDefaultVoice;
    int wordsPerMinute = kSpeechDefaultWpm;
    std::string chime;  // a recording played before the speech; "" none
};

// The speech preset, with its leading and trailing quiet trimmed and levelled
// to kAnnouncementLoudnessLufs; no lead-in and no size limit.
ConvertSettings announcementSettings();

// Why the announcement cannot be made ("" when it can): see speechProblem.
// The chime is checked when it is decoded. Throws SpeechError.
std::string announcementProblem(const Announcement& announcement);

// The chime (decoded at the speech's rate) followed by the speech. Throws
// SpeechError and ConvertError.
MonoSound announcementSound(const Announcement& announcement);

// The MP3 an announcement is saved as in folder (with its trailing '/'):
// its first words in letters and digits joined by '_', at most 32 of them,
// ".mp3"; "announcement.mp3" when the text has none.
std::string announcementFileName(const std::string& text, const std::string& folder);

// Speaks and converts the announcement to output. Throws as announcementSound
// and convertSoundToMp3 do; nothing is left at output then.
ConvertOutcome makeAnnouncement(const Announcement& announcement, const std::string& output,
                                const ConvertSettings& settings, ProgressObserver* observer = nullptr);

}  // namespace vorn
