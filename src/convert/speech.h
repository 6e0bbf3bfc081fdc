// Spoken text from libespeak-ng, offline: the voices it has, and a text
// spoken into memory as one channel of samples at the library's own rate.
#pragma once

#include "base/translatable.h"
#include "convert/converter.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Speeds the synthesiser takes, in words per minute, and its usual one.
inline constexpr int kSpeechMinWpm = 80;
inline constexpr int kSpeechMaxWpm = 450;
inline constexpr int kSpeechDefaultWpm = 175;
inline constexpr const char* kSpeechDefaultVoice = "en";
// The longest text spoken at once, in bytes of UTF-8: a few minutes of speech.
inline constexpr std::size_t kSpeechMaxTextBytes = 2000;

// The speech data cannot be loaded, or the synthesiser failed.
class SpeechError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SpeechVoice {
    std::string language;  // "en", "en-us", "de": what --voice takes
    std::string name;      // "English (Great Britain)"
};

// Every voice, by language, sorted. Throws SpeechError.
std::vector<SpeechVoice> speechVoices();

// The text as it is spoken: controls and runs of blanks become one blank,
// with none at either end. "" when the text is no valid UTF-8.
std::string speechText(std::string_view utf8);

// Why text, voice and speed cannot be spoken ("" when they can): no text,
// text too long or no UTF-8, a voice that is not in speechVoices(), a speed
// outside kSpeechMinWpm..kSpeechMaxWpm. Throws SpeechError.
std::string speechProblem(std::string_view text, const std::string& voice, int wordsPerMinute);

// The message texts, each kept once here; speechProblem and SpeechError give
// them in the program's language.
inline constexpr const char* kSpeechNoText = VORN_TR_NOOP("vorn", "there is no text to speak");
std::string unknownVoiceText(const std::string& voice);

// Speaks text with the voice of that language at that speed. Throws
// SpeechError, also for what speechProblem refuses.
MonoSound speak(std::string_view text, const std::string& voice, int wordsPerMinute);

}  // namespace vorn
