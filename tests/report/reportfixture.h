// Projects for the report's tests and measurements.
#pragma once

#include "project/project.h"

#include <cstddef>
#include <string>

namespace vorn::test {

// A description of exactly `length` characters (at most 254) that starts with
// `marker` and goes on with ordinary words, so that it wraps in its cell.
inline std::string longDescription(const std::string& marker, std::size_t length)
{
    static const char* const kWords[] = {"announcement", "for", "the", "north", "entrance", "plays", "when",
                                         "the", "door", "contact", "opens", "during", "opening", "hours"};
    std::string text = marker;
    // Adds whole words until the text is long enough; the resize below then cuts it to the exact
    // length, often in the middle of a word.
    for (std::size_t i = 0; text.size() < length; ++i)
        text += std::string(" ") + kWords[i % (sizeof kWords / sizeof *kWords)];
    text.resize(length);
    // A cut just after a word would leave a space at the end. With length 10, "H01-event" grows by
    // a word, is cut to "H01-event " and becomes "H01-eventx". The length must be at least 1, as
    // back() needs a character.
    if (text.back() == ' ')
        text.back() = 'x';
    return text;
}

// Pads to two digits, so slot 3 of kind H gives "H03-event" and markers of slots 1 to 99 have
// equal length.
inline std::string slotMarker(char kind, std::size_t n)
{
    return std::string(1, kind) + (n < 10 ? "0" : "") + std::to_string(n) + "-event";
}

// Every event of every kind programmed, each with a description of
// `descriptionLength` characters and one of three audio files.
inline void fillFullProject(ProjectRecord& r, std::size_t descriptionLength = 254)
{
    // Must come first, since it would undo anything set before it.
    initProject(r);
    r.title.assign("Station North platform announcements");
    r.subject.assign("Every event of the unit");
    r.author.assign("Report test");
    r.manager.assign("Operations");
    r.company.assign("Example Transit");
    r.comments.assign("Kept with the installation.\r\nSecond line of the comments.");
    r.summaryDate.assign("2026-12-16");
    r.memorySizeKB.set(65536);
    const char* const files[] = {"/srv/sounds/north/opening.mp3", "/srv/sounds/north/closing.mp3",
                                 "/srv/sounds/alarm.mp3"};
    for (std::size_t k = 1; k <= 3; ++k) {
        r.audio(k).path.assign(files[k - 1]);
        r.audio(k).fileKind = 1;
    }
    for (std::size_t n = 1; n <= kHardwareInputs; ++n) {
        auto& e = r.hardware(n);
        e.programmed = 1;
        // Together with the next line, four slots in a row cover all pairs of polarity and input
        // type: slots 1 to 4 give 1/0, 0/1, 1/1 and 0/0.
        e.polarity = n % 2;
        e.inputType = (n / 2) % 2;
        e.priority = static_cast<std::uint8_t>(n);
        // Cycles through the three audio files: slot 1 uses file 2, slot 2 file 3, slot 3 file 1.
        e.audioIndex = static_cast<std::uint8_t>(1 + n % 3);
        e.description.assign(longDescription(slotMarker('H', n), descriptionLength));
    }
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        auto& t = r.timer(n);
        t.programmed = 1;
        t.priority = static_cast<std::uint8_t>(100 + n);
        // The slot number doubles as the day bits, which gives varied day lists. Slots below 64 do
        // not reach bit 6, Sunday, so the last slot takes all seven days.
        t.days = static_cast<std::uint8_t>(n == kEventSlots ? 0x7F : n);
        t.hour = static_cast<std::uint8_t>(n % 24);
        t.minute = static_cast<std::uint8_t>(n % 60);
        t.audioIndex = static_cast<std::uint8_t>(1 + n % 3);
        t.description.assign(longDescription(slotMarker('T', n), descriptionLength));
        auto& s = r.rs485(n);
        s.programmed = 1;
        // Falls as the slot number rises, 249 for slot 1, so RS-485 priorities differ from the
        // timers' in the same slot.
        s.priority = static_cast<std::uint8_t>(250 - n);
        s.audioIndex = static_cast<std::uint8_t>(1 + n % 3);
        s.description.assign(longDescription(slotMarker('R', n), descriptionLength));
    }
}

}  // namespace vorn::test
