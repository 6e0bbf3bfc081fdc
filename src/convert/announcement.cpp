/*
 * Turns a text into a spoken MP3, with a chime in front if one is named. makeAnnouncement checks
 * the settings, has announcementSound build the samples in memory and passes them to the
 * converter. announcementFileName separately derives a name from the text.
 */
#include "convert/announcement.h"

namespace vorn {

ConvertSettings announcementSettings()
{
    ConvertSettings s = presetSettings(ConvertPreset::Speech);
    s.trimDbfs = kDefaultTrimDbfs;
    s.loudnessLufs = kAnnouncementLoudnessLufs;
    return s;
}

std::string announcementProblem(const Announcement& a)
{
    return speechProblem(a.text, a.voice, a.wordsPerMinute);
}

MonoSound announcementSound(const Announcement& a)
{
    // Spoken first, because its sample rate is the one the chime is decoded at.
    MonoSound speech = speak(a.text, a.voice, a.wordsPerMinute);
    if (a.chime.empty())
        return speech;
    // Played one after the other at one rate: the chime's samples, then the speech's.
    MonoSound sound = decodeMono(a.chime, speech.sampleRate, kMaxChimeSeconds);
    sound.samples.insert(sound.samples.end(), speech.samples.begin(), speech.samples.end());
    return sound;
}

std::string announcementFileName(const std::string& text, const std::string& folder)
{
    constexpr std::size_t kMaxNameChars = 32;
    std::string name;
    bool gap = false;
    // A run of other characters becomes one '_', written only once another word follows: "Gate 2 -
    // open!" gives "Gate_2_open". Bytes of non-ASCII letters count as such characters.
    for (char c : text) {
        const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!word) {
            gap = !name.empty();
            continue;
        }
        if (gap && name.size() + 1 < kMaxNameChars)
            name += '_';
        gap = false;
        if (name.size() >= kMaxNameChars)
            break;
        name += c;
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return folder + (name.empty() ? std::string("announcement") : name) + ".mp3";
}

ConvertOutcome makeAnnouncement(const Announcement& a, const std::string& output, const ConvertSettings& settings,
                                ProgressObserver* observer)
{
    // Checked first, so that bad settings fail before any speech is made.
    if (const std::string problem = settingsProblem(settings); !problem.empty())
        throw ConvertError(kAnnouncementName, problem);
    const MonoSound sound = announcementSound(a);
    return convertSoundToMp3(sound, kAnnouncementName, speechText(a.text), output, settings, observer);
}

}  // namespace vorn
