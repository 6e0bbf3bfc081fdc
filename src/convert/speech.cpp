/*
 * Speaks a text with libespeak-ng into a mono float sound, after checking text, speed and voice.
 * speak() sets voice, rate and callback; the library then hands its sound in pieces to collect(),
 * which appends them to the sound the shared state points at. One mutex guards the library after
 * its start, and it is not recursive: speechProblem() takes it through speechVoices(), so it must
 * be called without the lock, while voicesLocked() is for callers that already hold it.
 */
#include "convert/speech.h"

#include "base/utf8.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

namespace vorn {

namespace {

// The most samples one text may give (ten minutes at the library's rate):
// the callback stops the synthesiser beyond it.
constexpr double kMaxSpeechSeconds = 600.0;

constexpr std::string_view kNoSpeechData =
    VORN_TR_NOOP("vorn", "the speech data cannot be loaded (is the espeak-ng-data package installed?)");
constexpr std::string_view kSynthFailed = VORN_TR_NOOP("vorn", "the synthesiser failed");
constexpr std::string_view kNoSound = VORN_TR_NOOP("vorn", "the synthesiser gave no sound for the text");
constexpr std::string_view kNoUtf8 = VORN_TR_NOOP("vorn", "the text is no valid UTF-8");
// "there is no voice "xx" (vornctl speak --voices lists them)"
constexpr std::string_view kNoVoiceStart = VORN_TR_NOOP("vorn", "there is no voice \"");
constexpr std::string_view kNoVoiceEnd = VORN_TR_NOOP("vorn", "\" (vornctl speak --voices lists them)");
// "the text is longer than 2000 bytes"
constexpr std::string_view kTextTooLongStart = VORN_TR_NOOP("vorn", "the text is longer than ");
constexpr std::string_view kTextTooLongEnd = VORN_TR_NOOP("vorn", " bytes");
// "the speed must lie between 80 and 450 words per minute"
constexpr std::string_view kSpeedStart = VORN_TR_NOOP("vorn", "the speed must lie between ");
constexpr std::string_view kSpeedMiddle = VORN_TR_NOOP("vorn", " and ");
constexpr std::string_view kSpeedEnd = VORN_TR_NOOP("vorn", " words per minute");
// "the text takes longer than 10 minutes to speak"
constexpr std::string_view kTooLongToSpeakStart = VORN_TR_NOOP("vorn", "the text takes longer than ");
constexpr std::string_view kTooLongToSpeakEnd = VORN_TR_NOOP("vorn", " minutes to speak");

// libespeak-ng keeps its state for the whole process and is not reentrant:
// it is started once, and one text is spoken at a time.
struct Synthesiser {
    std::mutex mutex;
    int sampleRate = 0;  // from the library's start; <= 0 when it failed
    // Points at a local of speak() and is set only while a text is being spoken; when null,
    // collect() drops what it gets.
    MonoSound* collecting = nullptr;
    bool overlong = false;
};

Synthesiser& synthesiser()
{
    static Synthesiser s;
    static std::once_flag started;
    // A failed start is not tried again: the rate stays at or below zero and each later call
    // throws. The rate does not change after this, so it may be read without the mutex. The option
    // makes the library return an error for missing data instead of ending the process.
    std::call_once(started, [] {
        s.sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    });
    if (s.sampleRate <= 0)
        throw SpeechError(localText(kNoSpeechData));
    return s;
}

// Called by the library, with the mutex held, for each piece of sound.
int collect(short* wav, int count, espeak_EVENT*)
{
    // Fetching the state takes no lock, which matters because speak() holds the mutex during this
    // call.
    Synthesiser& s = synthesiser();
    // The library also calls without samples, to mark the end of a text; returning 0 lets it carry
    // on.
    if (!s.collecting || !wav || count <= 0)
        return 0;
    const double limit = kMaxSpeechSeconds * s.sampleRate;
    // Checked before appending, so a piece that would cross the limit is left out whole. At 22050
    // Hz the limit is 600 * 22050 = 13230000 samples.
    if (double(s.collecting->samples.size()) + count > limit) {
        s.overlong = true;
        return 1;  // stop
    }
    // Scales 16-bit samples to floats: -32768 becomes -1.0 and 32767 just under 1.0.
    for (int i = 0; i < count; ++i)
        s.collecting->samples.push_back(static_cast<float>(wav[i]) / 32768.0f);
    return 0;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of 0x80 and above can be in a plain char.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<SpeechVoice> voicesLocked()
{
    std::vector<SpeechVoice> voices;
    // Runs parallel to voices, index by index. Sorting moves only the voices, so it has to come
    // after the last lookup here.
    std::vector<int> priorities;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (; list && *list; ++list) {
        const espeak_VOICE* v = *list;
        // languages: a priority byte (lower is preferred) and a language
        // name, repeated, ending with a zero priority. Each language is
        // named by the voice that prefers it most.
        for (const char* l = v->languages; l && *l;) {
            // The bytes 5, "en", 0, 2, "en-gb", 0, 0 give en with priority 5 and en-gb with 2, and
            // the last zero ends the loop.
            const int priority = static_cast<unsigned char>(*l++);
            const std::string language(l, std::strlen(l));
            l += language.size() + 1;
            if (language.empty())
                continue;
            const auto at = std::find_if(voices.begin(), voices.end(),
                                         [&](const SpeechVoice& x) { return x.language == language; });
            if (at == voices.end()) {
                voices.push_back({language, v->name ? v->name : ""});
                priorities.push_back(priority);
            } else if (priority < priorities[static_cast<std::size_t>(at - voices.begin())]) {
                // Only a strictly lower number replaces the name, so among equals the voice listed
                // first stays.
                at->name = v->name ? v->name : "";
                priorities[static_cast<std::size_t>(at - voices.begin())] = priority;
            }
        }
    }
    std::sort(voices.begin(), voices.end(),
              [](const SpeechVoice& a, const SpeechVoice& b) { return a.language < b.language; });
    return voices;
}

// The voice's language as the list spells it; "" when there is none.
std::string findVoice(const std::vector<SpeechVoice>& voices, const std::string& voice)
{
    // Both sides are lowered, so EN-GB finds en-gb, and the caller gets the list's spelling to
    // pass to the library.
    const std::string want = lower(voice);
    for (const SpeechVoice& v : voices)
        if (lower(v.language) == want)
            return v.language;
    return {};
}

}  // namespace

std::vector<SpeechVoice> speechVoices()
{
    Synthesiser& s = synthesiser();
    std::lock_guard lock(s.mutex);
    return voicesLocked();
}

std::string speechText(std::string_view utf8)
{
    // Each run of blanks and control characters becomes one space. The space is written only when
    // a visible character follows, and not before the first one, so "  a \n b " becomes "a b".
    // Invalid UTF-8 gives an empty result, just as a blank text does; speechProblem() tells the
    // two apart.
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8Sequence(utf8, i, cp);
        if (n == 0)
            return {};
        // Zero bytes fall under this too, so the result can be passed on as a C string without
        // being cut.
        if (cp <= 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0xA0) {
            blank = !out.empty();
        } else {
            if (blank)
                out += ' ';
            blank = false;
            out.append(utf8.substr(i, n));
        }
        i += n;
    }
    return out;
}

std::string unknownVoiceText(const std::string& voice)
{
    return localText(kNoVoiceStart) + voice + localText(kNoVoiceEnd);
}

std::string speechProblem(std::string_view text, const std::string& voice, int wordsPerMinute)
{
    // The limit applies to the text as given, before its blanks are collapsed.
    if (text.size() > kSpeechMaxTextBytes)
        return localText(kTextTooLongStart) + std::to_string(kSpeechMaxTextBytes) + localText(kTextTooLongEnd);
    const std::string spoken = speechText(text);
    if (spoken.empty()) {
        // An empty result has two causes, so the text is walked again: a bad sequence means
        // invalid UTF-8, a clean walk means there was nothing but blanks.
        for (std::size_t i = 0; i < text.size();) {
            char32_t cp = 0;
            const std::size_t n = utf8Sequence(text, i, cp);
            if (n == 0)
                return localText(kNoUtf8);
            i += n;
        }
        return localText(kSpeechNoText);
    }
    if (wordsPerMinute < kSpeechMinWpm || wordsPerMinute > kSpeechMaxWpm)
        return localText(kSpeedStart) + std::to_string(kSpeechMinWpm) + localText(kSpeedMiddle)
               + std::to_string(kSpeechMaxWpm) + localText(kSpeedEnd);
    // Comes last because it needs the library, which may have to be started for it; a failed start
    // is thrown as SpeechError rather than returned.
    if (findVoice(speechVoices(), voice).empty())
        return unknownVoiceText(voice);
    return {};
}

MonoSound speak(std::string_view text, const std::string& voice, int wordsPerMinute)
{
    // Must stay ahead of the lock below: the check locks the same mutex and would deadlock.
    if (const std::string problem = speechProblem(text, voice, wordsPerMinute); !problem.empty())
        throw SpeechError(problem);
    const std::string spoken = speechText(text);
    Synthesiser& s = synthesiser();
    std::lock_guard lock(s.mutex);
    espeak_VOICE wanted{};
    // Kept in a variable of its own because wanted only points at its characters.
    const std::string language = findVoice(voicesLocked(), voice);
    wanted.languages = language.c_str();
    if (espeak_SetVoiceByProperties(&wanted) != EE_OK)
        throw SpeechError(unknownVoiceText(voice));
    // The final 0 makes the rate an absolute value instead of a change to the current one.
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_SetSynthCallback(collect);

    MonoSound sound;
    sound.sampleRate = s.sampleRate;
    s.collecting = &sound;
    // The flag is shared between calls, so one left by an earlier text must be cleared.
    s.overlong = false;
    // The size counts the terminating zero as well.
    const espeak_ERROR e = espeak_Synth(spoken.c_str(), spoken.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                        nullptr, nullptr);
    // Waits until the library has finished, so no callback can still be writing when the pointer
    // to the local sound is cleared.
    espeak_Synchronize();
    s.collecting = nullptr;
    if (e != EE_OK)
        throw SpeechError(localText(kSynthFailed) + " (" + std::to_string(static_cast<int>(e)) + ")");
    // A text that was stopped at the limit is refused; the part already collected is discarded,
    // not returned as a shortened sound.
    if (s.overlong)
        throw SpeechError(localText(kTooLongToSpeakStart) + std::to_string(static_cast<int>(kMaxSpeechSeconds / 60))
                          + localText(kTooLongToSpeakEnd));
    if (sound.samples.empty())
        throw SpeechError(localText(kNoSound));
    return sound;
}

}  // namespace vorn
