#include "project/projectjson.h"

#include "project/eventfields.h"
#include "project/eventkinds.h"
#include "project/eventtime.h"
#include "base/jsonwriter.h"
#include "project/codepage.h"
#include "project/memorysize.h"
#include "project/project.h"
#include "project/summarytext.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace vorn {

namespace {

// The summary's one-line texts, in the document's order.
struct SummaryField {
    const char* key;
    // A pointer to member lets one table serve both directions: the writer reads r.*text and the
    // importer assigns through the same pointer, so a new line of this type needs an entry here
    // and its key in kTopKeys.
    CountedText<100> ProjectRecord::*text;
};
// The order is that of the written document and also the order of checking, so with a bad title
// and a bad author the title is the one reported.
constexpr SummaryField kSummaryFields[] = {
    {"title", &ProjectRecord::title},       {"subject", &ProjectRecord::subject},
    {"author", &ProjectRecord::author},     {"manager", &ProjectRecord::manager},
    {"company", &ProjectRecord::company},   {"category", &ProjectRecord::category},
    {"keywords", &ProjectRecord::keywords},
};

// Any key outside this list is refused on import, so a key added to writeProjectJson must be added
// here too, or a document just written could not be read back. The importer also requires each of
// these keys to be present.
constexpr const char* kTopKeys[] = {"title",         "subject",       "author",           "manager",
                                    "company",       "category",      "keywords",         "comments",
                                    "summaryDate",   "memorySizeKB",  "copyAudioFiles",   "downloadStamp",
                                    "audioFiles",    "clearedAudioSlots", "hardwareTriggers", "timers",
                                    "rs485Triggers"};
// The keys of one array item, under the same rule: what the writer puts into an item must appear
// in its list.
constexpr const char* kAudioKeys[] = {"slot", "path", "sampleRate", "bitRate", "stereo", "fileKind"};
constexpr const char* kHardwareKeys[] = {"slot", "polarity", "inputType", "priority", "audioIndex", "description"};
constexpr const char* kTimerKeys[] = {"slot", "priority", "days", "hour", "minute", "audioIndex", "description"};
constexpr const char* kRs485Keys[] = {"slot", "priority", "audioIndex", "description"};

}  // namespace

void writeProjectJson(const ProjectRecord& r, std::ostream& out)
{
    JsonWriter j(out);
    j.beginObject();
    for (const auto& f : kSummaryFields)
        j.field(f.key, toUtf8(r.*f.text));
    j.field("comments", toUtf8(r.comments));
    j.field("summaryDate", toUtf8(r.summaryDate));
    j.field("memorySizeKB", r.memorySizeKB.get());
    j.field("copyAudioFiles", r.copyAudioFiles == 1);
    j.field("downloadStamp", unsigned(r.downloadStamp.get()));

    j.key("audioFiles");
    j.beginArray();
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        const auto& a = r.audio(k);
        if (a.path.empty())
            continue;
        j.beginObject();
        j.field("slot", k);
        j.field("path", toUtf8(a.path));
        j.field("sampleRate", unsigned(a.sampleRate.get()));
        j.field("bitRate", unsigned(a.bitRate.get()));
        j.field("stereo", a.stereo != 0);
        j.field("fileKind", unsigned(a.fileKind));
        j.endObject();
    }
    j.endArray();

    j.key("clearedAudioSlots");
    j.beginArray();
    for (std::size_t k = 1; k <= kAudioSlots; ++k)
        if (r.audio(k).path.empty() && r.audio(k).stereo == 0)
            j.value(k);
    j.endArray();

    j.key("hardwareTriggers");
    j.beginArray();
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& e = r.hardware(n);
        if (!isProgrammed(e))
            continue;
        j.beginObject();
        j.field("slot", n);
        j.field("polarity", unsigned(e.polarity));
        j.field("inputType", unsigned(e.inputType));
        j.field("priority", unsigned(e.priority));
        j.field("audioIndex", unsigned(e.audioIndex));
        j.field("description", toUtf8(e.description));
        j.endObject();
    }
    j.endArray();

    j.key("timers");
    j.beginArray();
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& e = r.timer(n);
        if (!isProgrammed(e))
            continue;
        j.beginObject();
        j.field("slot", n);
        j.field("priority", unsigned(e.priority));
        j.field("days", unsigned(e.days));
        j.field("hour", unsigned(e.hour));
        j.field("minute", unsigned(e.minute));
        j.field("audioIndex", unsigned(e.audioIndex));
        j.field("description", toUtf8(e.description));
        j.endObject();
    }
    j.endArray();

    j.key("rs485Triggers");
    j.beginArray();
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& e = r.rs485(n);
        if (!isProgrammed(e))
            continue;
        j.beginObject();
        j.field("slot", n);
        j.field("priority", unsigned(e.priority));
        j.field("audioIndex", unsigned(e.audioIndex));
        j.field("description", toUtf8(e.description));
        j.endObject();
    }
    j.endArray();
    j.endObject();
}

namespace {

// Slot numbers as short ranges: "1..3, 7".
std::string slotList(const std::vector<std::size_t>& slots)
{
    // Needs ascending numbers without repeats. For 1, 2, 3, 7 the first run goes from index 0 to 2
    // and gives "1..3", then index 3 gives ", 7". An empty list gives an empty text.
    std::string text;
    for (std::size_t i = 0; i < slots.size();) {
        std::size_t j = i;
        // Extends j while the next number follows directly; the size test comes first so that
        // slots[j + 1] is not read past the end.
        while (j + 1 < slots.size() && slots[j + 1] == slots[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        text += std::to_string(slots[i]);
        // A run of two is written as a pair, "4, 5", and the dots are kept for three or more.
        if (j > i)
            text += (j == i + 1 ? ", " : "..") + std::to_string(slots[j]);
        i = j + 1;
    }
    return text;
}

// What a value holds, for "not ..." in messages.
std::string found(const JsonValue& v)
{
    // A number is quoted by its text rather than its integer value, so one that does not fit 64
    // bits can still be shown. Strings, arrays and objects are named by type alone, which keeps
    // the message short.
    switch (v.type) {
    case JsonValue::Type::Number:
        return v.text;
    case JsonValue::Type::Bool:
        return v.boolean ? "true" : "false";
    default:
        return jsonTypeName(v.type);
    }
}

// Reads the document, stopping at the first fault.
class Importer {
public:
    // Expects a record that initProject has prepared: slots the document does not mention keep
    // what they hold at this point.
    explicit Importer(ProjectRecord& r) : r_(r) {}

    bool run(const JsonValue& doc)
    {
        if (doc.type != JsonValue::Type::Object)
            return fail("the document must be an object (as vornctl show --json writes it), not " + found(doc));
        if (!keys(doc, "", kTopKeys))
            return false;
        for (const auto& f : kSummaryFields)
            if (!text(doc, "", f.key, r_.*f.text, false, kSummaryLineLimit))
                return false;
        if (!text(doc, "", "comments", r_.comments, false, kCommentsLimit)
            || !text(doc, "", "summaryDate", r_.summaryDate))
            return false;

        const JsonValue* memory = member(doc, "", "memorySizeKB", kMemorySizesKBText);
        if (!memory)
            return false;
        if (memory->type != JsonValue::Type::Number || !memory->fitsInt64 || !isValidMemorySize(memory->intValue))
            return fail(key("", "memorySizeKB") + ": must be " + kMemorySizesKBText + ", not " + found(*memory));
        r_.memorySizeKB.set(static_cast<std::int32_t>(memory->intValue));

        const auto copy = boolean(doc, "", "copyAudioFiles");
        if (!copy)
            return false;
        r_.copyAudioFiles = *copy ? 1 : 0;
        const auto stamp = number(doc, "", "downloadStamp", 0, 0xFFFF);
        if (!stamp)
            return false;
        r_.downloadStamp.set(static_cast<std::uint16_t>(*stamp));

        return audioFiles(doc) && clearedSlots(doc) && hardwareTriggers(doc) && timers(doc) && rs485Triggers(doc);
    }

    const std::string& error() const { return error_; }

private:
    // Returns false so that a bool method can write "return fail(...)". Methods that return a
    // pointer or an optional ignore the result and return their own empty value.
    bool fail(std::string text)
    {
        error_ = std::move(text);
        return false;
    }

    // Builds the path shown in messages: "title" at the top level, "audioFiles[slot 3].path"
    // inside an item.
    static std::string key(const std::string& where, std::string_view name)
    {
        return where.empty() ? std::string(name) : where + "." + std::string(name);
    }

    // Unknown keys are refused first, naming the keys there are.
    template <std::size_t N>
    bool keys(const JsonValue& obj, const std::string& where, const char* const (&allowed)[N])
    {
        // Runs before the values of the object are read, so a misspelt key is reported under its
        // own name and not as a missing one.
        for (const auto& m : obj.members) {
            bool known = false;
            for (const char* k : allowed)
                known = known || m.first == k;
            if (!known) {
                std::string list;
                for (const char* k : allowed)
                    list += (list.empty() ? "" : ", ") + std::string(k);
                return fail(key(where, m.first) + ": unknown key; the keys " + (where.empty() ? "of the document" : "here")
                            + " are " + list);
            }
        }
        return true;
    }

    // Null means the key is missing and the error is already set. The type is left to the caller,
    // which passes the same expected text it uses for a wrong value.
    const JsonValue* member(const JsonValue& obj, const std::string& where, std::string_view name,
                            const std::string& expected)
    {
        const JsonValue* v = obj.find(name);
        if (!v)
            fail(key(where, name) + ": missing; must be " + expected);
        return v;
    }

    // Both bounds are inclusive. A returned value lies within min..max, and the callers rely on
    // this when they cast it to 8 or 16 bits without another test.
    std::optional<std::int64_t> number(const JsonValue& obj, const std::string& where, std::string_view name,
                                       std::int64_t min, std::int64_t max)
    {
        const std::string expected = "a whole number " + std::to_string(min) + ".." + std::to_string(max);
        const JsonValue* v = member(obj, where, name, expected);
        if (!v)
            return std::nullopt;
        if (v->type != JsonValue::Type::Number || !v->fitsInt64 || v->intValue < min || v->intValue > max) {
            fail(key(where, name) + ": must be " + expected + ", not " + found(*v));
            return std::nullopt;
        }
        return v->intValue;
    }

    std::optional<bool> boolean(const JsonValue& obj, const std::string& where, std::string_view name)
    {
        const JsonValue* v = member(obj, where, name, "true or false");
        if (!v)
            return std::nullopt;
        // The numbers 0 and 1 are not accepted in place of false and true.
        if (v->type != JsonValue::Type::Bool) {
            fail(key(where, name) + ": must be true or false, not " + found(*v));
            return std::nullopt;
        }
        return v->boolean;
    }

    // limit: the bytes every door lets the field take (the windows' limit,
    // which may be below what the file could hold).
    template <std::size_t N>
    bool text(const JsonValue& obj, const std::string& where, std::string_view name, CountedText<N>& field,
              bool mustHaveText = false, std::size_t limit = N)
    {
        // Composed before the lookup because a missing key is reported with the same words as a
        // wrong value.
        const std::string expected = std::string("a string of ") + (mustHaveText ? "1 to " : "at most ")
                                     + std::to_string(limit) + " Windows-1252 characters";
        const JsonValue* v = member(obj, where, name, expected);
        if (!v)
            return false;
        if (v->type != JsonValue::Type::String)
            return fail(key(where, name) + ": must be " + expected + ", not " + found(*v));
        // Converted before measuring, because the limit counts stored bytes. An "é" takes two
        // bytes in UTF-8 but one in Windows-1252, so 100 of them fit a limit of 100.
        const auto stored = utf8ToCp1252(v->text);
        if (!stored)
            return fail(key(where, name) + ": must be " + expected
                        + ", not one with a character outside Windows-1252");
        if (stored->size() > limit)
            return fail(key(where, name) + ": must be " + expected + ", not one of " + std::to_string(stored->size()));
        if (mustHaveText && stored->empty())
            return fail(key(where, name) + ": must be " + expected + ", not an empty one");
        // Reached after all checks, so a refused text does not touch the field.
        field.assign(*stored);
        return true;
    }

    // For arrays at the top level of the document. Null means missing or of another type, with the
    // error set in both cases. An empty array is accepted.
    const JsonValue* array(const JsonValue& doc, std::string_view name)
    {
        const JsonValue* v = member(doc, "", name, "an array");
        if (v && v->type != JsonValue::Type::Array) {
            fail(std::string(name) + ": must be an array, not " + found(*v));
            return nullptr;
        }
        return v;
    }

    // The slot of array item i (1-based in messages), unique and in range;
    // where becomes "name[slot N]".
    std::optional<std::size_t> slot(const JsonValue& item, std::string_view name, std::size_t i, std::size_t last,
                                    std::vector<bool>& seen, std::string& where)
    {
        where = std::string(name) + "[item " + std::to_string(i + 1) + "]";
        // Until the slot number is known, messages name the item by its position, counted from 1.
        if (item.type != JsonValue::Type::Object) {
            fail(where + ": must be an object, not " + found(item));
            return std::nullopt;
        }
        // The range check also guards seen[s] below, so the caller's vector must have at least
        // last + 1 elements.
        const auto n = number(item, where, "slot", 1, static_cast<std::int64_t>(last));
        if (!n)
            return std::nullopt;
        const auto s = static_cast<std::size_t>(*n);
        // If the second item repeats slot 3, the message begins with "audioFiles[item 2].slot",
        // since the slot number alone would not tell the two items apart.
        if (seen[s]) {
            fail(where + ".slot: slot " + std::to_string(s) + " appears twice in " + std::string(name)
                 + "; each slot once");
            return std::nullopt;
        }
        seen[s] = true;
        where = std::string(name) + "[slot " + std::to_string(s) + "]";
        return s;
    }

    bool audioFiles(const JsonValue& doc)
    {
        const JsonValue* list = array(doc, "audioFiles");
        if (!list)
            return false;
        // One element more than there are slots, so that a slot number is its own index; element 0
        // stays unused.
        std::vector<bool> seen(kAudioSlots + 1, false);
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            const JsonValue& item = list->items[i];
            std::string where;
            const auto k = slot(item, "audioFiles", i, kAudioSlots, seen, where);
            if (!k || !keys(item, where, kAudioKeys))
                return false;
            // Refers to the record itself: the path is stored before the remaining fields are
            // checked, and the comparison below reads it back from there.
            AudioFileEntry& a = r_.audio(*k);
            if (!text(item, where, "path", a.path, true))
                return false;
            // Compares the stored bytes with those of the slots this list has filled so far, so
            // each pair is checked once, when its later item is read. Paths that differ only in
            // letter case count as different.
            for (std::size_t other = 1; other <= kAudioSlots; ++other)
                if (other != *k && seen[other] && !r_.audio(other).path.empty()
                    && r_.audio(other).path.view() == a.path.view())
                    return fail(where + ".path: must name a file no other entry names, not the path of audioFiles[slot "
                                + std::to_string(other) + "]");
            // Each value is read only if the one before it was accepted. Reading on after a
            // failure could replace the first message with a later one. A set kind therefore
            // proves that rate, bits and stereo are set too, and they can be dereferenced below.
            const auto rate = number(item, where, "sampleRate", 0, 0xFFFF);
            const auto bits = rate ? number(item, where, "bitRate", 0, 0xFFFF) : std::nullopt;
            const auto stereo = bits ? boolean(item, where, "stereo") : std::nullopt;
            const auto kind = stereo ? number(item, where, "fileKind", 0, 1) : std::nullopt;
            if (!kind)
                return false;
            a.sampleRate.set(static_cast<std::uint16_t>(*rate));
            a.bitRate.set(static_cast<std::uint16_t>(*bits));
            a.stereo = *stereo ? 1 : 0;
            a.fileKind = static_cast<std::uint8_t>(*kind);
            filled_.push_back(*k);
        }
        // Items may come in any slot order, but slotList finds runs only in ascending numbers.
        // Items for slots 3, 1, 2 would otherwise be listed as "3, 1, 2" and not "1..3".
        std::sort(filled_.begin(), filled_.end());
        return true;
    }

    bool clearedSlots(const JsonValue& doc)
    {
        const JsonValue* list = array(doc, "clearedAudioSlots");
        if (!list)
            return false;
        std::vector<bool> seen(kAudioSlots + 1, false);
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            const JsonValue& v = list->items[i];
            const std::string where = "clearedAudioSlots[item " + std::to_string(i + 1) + "]";
            // The 62 is written out here while the test below uses kAudioSlots, so the two must be
            // changed together.
            const std::string expected = "a whole number 1..62 that names a free audio slot once";
            if (v.type != JsonValue::Type::Number || !v.fitsInt64 || v.intValue < 1
                || v.intValue > static_cast<std::int64_t>(kAudioSlots))
                return fail(where + ": must be " + expected + ", not " + found(v));
            const auto k = static_cast<std::size_t>(v.intValue);
            // A slot with a path was filled by audioFiles, whose stereo value must not be
            // overwritten from here.
            if (!r_.audio(k).path.empty())
                return fail(where + ": must be " + expected + ", not " + v.text + " (a slot of audioFiles)");
            if (seen[k])
                return fail(where + ": must be " + expected + ", not " + v.text + " again");
            seen[k] = true;
            // initProject left this flag at 1; 0 on a slot without a path is the state the writer
            // lists under clearedAudioSlots.
            r_.audio(k).stereo = 0;
        }
        return true;
    }

    // Accepts 0, or a slot that audioFiles gave a path, so an imported event cannot point to an
    // empty audio slot.
    std::optional<std::uint8_t> audioIndex(const JsonValue& item, const std::string& where)
    {
        // The message lists the slots to choose from: with 1, 2, 3 and 7 filled it reads "0 or a
        // slot of audioFiles (1..3, 7)".
        const std::string expected =
            filled_.empty() ? std::string("0 (audioFiles is empty)") : "0 or a slot of audioFiles (" + slotList(filled_) + ")";
        const JsonValue* v = member(item, where, "audioIndex", expected);
        if (!v)
            return std::nullopt;
        // The bounds are tested before audio() is called, so the value is a valid slot number by
        // the time it is used as one.
        const bool named = v->type == JsonValue::Type::Number && v->fitsInt64 && v->intValue >= 1
                           && v->intValue <= static_cast<std::int64_t>(kAudioSlots)
                           && !r_.audio(static_cast<std::size_t>(v->intValue)).path.empty();
        if (!(v->type == JsonValue::Type::Number && v->fitsInt64 && v->intValue == 0) && !named) {
            fail(key(where, "audioIndex") + ": must be " + expected + ", not " + found(*v));
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(v->intValue);
    }

    // The loop shared by the three event tables. slotOf picks the entry in the record, fields
    // reads the keys particular to that table, and audioIndex and description, which all three
    // have, are read here.
    template <typename Entry, std::size_t N>
    bool events(const JsonValue& doc, std::string_view name, std::size_t last, const char* const (&allowed)[N],
                Entry& (ProjectRecord::*slotOf)(std::size_t),
                bool (Importer::*fields)(const JsonValue&, const std::string&, Entry&))
    {
        const JsonValue* list = array(doc, name);
        if (!list)
            return false;
        // Sized for kEventSlots, so the last passed in must not be greater than that.
        std::vector<bool> seen(kEventSlots + 1, false);
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            const JsonValue& item = list->items[i];
            std::string where;
            const auto n = slot(item, name, i, last, seen, where);
            if (!n || !keys(item, where, allowed))
                return false;
            Entry& e = (r_.*slotOf)(*n);
            // The document has no key for this: being listed is what makes an event programmed,
            // and writeProjectJson looks for exactly 1. Entries not listed keep the zeros from
            // initProject.
            e.programmed = 1;
            if (!(this->*fields)(item, where, e))
                return false;
            const auto index = audioIndex(item, where);
            if (!index || !text(item, where, "description", e.description, false, kDescriptionLimit))
                return false;
            e.audioIndex = *index;
        }
        return true;
    }

    bool hardwareFields(const JsonValue& item, const std::string& where, HardwareTriggerEntry& e)
    {
        const auto polarity = number(item, where, "polarity", 0, 1);
        const auto input = polarity ? number(item, where, "inputType", 0, 1) : std::nullopt;
        const auto priority = input ? number(item, where, "priority", 0, kLowestPriority) : std::nullopt;
        if (!priority)
            return false;
        e.polarity = static_cast<std::uint8_t>(*polarity);
        e.inputType = static_cast<std::uint8_t>(*input);
        e.priority = static_cast<std::uint8_t>(*priority);
        return true;
    }

    bool timerFields(const JsonValue& item, const std::string& where, TimerEntry& e)
    {
        const auto priority = number(item, where, "priority", 0, kLowestPriority);
        const auto days = priority ? number(item, where, "days", 0, kAllDaysMask) : std::nullopt;
        const auto hour = days ? number(item, where, "hour", 0, 23) : std::nullopt;
        const auto minute = hour ? number(item, where, "minute", 0, 59) : std::nullopt;
        if (!minute)
            return false;
        e.priority = static_cast<std::uint8_t>(*priority);
        e.days = static_cast<std::uint8_t>(*days);
        e.hour = static_cast<std::uint8_t>(*hour);
        e.minute = static_cast<std::uint8_t>(*minute);
        return true;
    }

    bool rs485Fields(const JsonValue& item, const std::string& where, Rs485TriggerEntry& e)
    {
        const auto priority = number(item, where, "priority", 0, kLowestPriority);
        if (!priority)
            return false;
        e.priority = static_cast<std::uint8_t>(*priority);
        return true;
    }

    bool hardwareTriggers(const JsonValue& doc)
    {
        // Takes slots up to kHardwareInputs, where the other two tables take kEventSlots. The cast
        // picks the overload that returns a writable entry, as the record also has one for const
        // access.
        return events<HardwareTriggerEntry>(doc, "hardwareTriggers", kHardwareInputs, kHardwareKeys,
                                            static_cast<HardwareTriggerEntry& (ProjectRecord::*)(std::size_t)>(
                                                &ProjectRecord::hardware),
                                            &Importer::hardwareFields);
    }

    bool timers(const JsonValue& doc)
    {
        return events<TimerEntry>(doc, "timers", kEventSlots, kTimerKeys,
                                  static_cast<TimerEntry& (ProjectRecord::*)(std::size_t)>(&ProjectRecord::timer),
                                  &Importer::timerFields);
    }

    bool rs485Triggers(const JsonValue& doc)
    {
        return events<Rs485TriggerEntry>(
            doc, "rs485Triggers", kEventSlots, kRs485Keys,
            static_cast<Rs485TriggerEntry& (ProjectRecord::*)(std::size_t)>(&ProjectRecord::rs485),
            &Importer::rs485Fields);
    }

    // Not owned: the record must outlive the importer.
    ProjectRecord& r_;
    std::vector<std::size_t> filled_;  // audio slots of audioFiles, ascending
    std::string error_;
};

}  // namespace

// Changes the record in memory and writes no project file; saving is up to the caller. On a
// refusal, error holds either the parser's message or the importer's.
ProjectImport importProjectJson(std::string_view json, ProjectRecord& record, const JsonLimits& limits)
{
    ProjectImport result;
    const JsonParse parsed = parseJson(json, limits);
    if (!parsed.ok) {
        result.error = "not a JSON document: " + parsed.message();
        return result;
    }
    // Built on a record of its own, so that a refusal leaves record alone.
    auto fresh = std::make_unique<ProjectRecord>();
    // Also sets the two magic texts, which the document does not carry and without which
    // loadProjectFile would answer BadMagic for the saved file, and the stereo value 1 that
    // clearedSlots relies on.
    initProject(*fresh);
    Importer importer(*fresh);
    if (!importer.run(parsed.value)) {
        result.error = importer.error();
        return result;
    }
    // Replaces the whole record, audio slot 0 included, so nothing of the previous project
    // remains.
    record = *fresh;
    result.ok = true;
    return result;
}

}  // namespace vorn
