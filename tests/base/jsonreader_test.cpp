#include "base/jsonreader.h"
#include "base/jsonwriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace vorn {
namespace {

TEST(JsonReader, ReadsWhatTheWriterWrites)
{
    std::ostringstream out;
    JsonWriter w(out);
    w.beginObject();
    // The nul is added as a string of its own because a literal taken as a C string would end at
    // it. The reader has to give back the text after it as well.
    w.field("text", std::string("quote \" backslash \\ tab \t nul ") + std::string(1, '\0') + " \u20AC \U0001F600");
    w.field("c1", "\xC2\x81\xC2\x9D");  // written as \u0081 \u009D
    w.field("n", std::int64_t{-9223372036854775807LL - 1});
    w.field("big", std::uint64_t{18446744073709551615ULL});
    w.field("yes", true);
    w.key("list");
    w.beginArray();
    w.value(1);
    w.beginObject();
    w.endObject();
    w.null();
    w.endArray();
    w.endObject();

    const JsonParse p = parseJson(out.str());
    ASSERT_TRUE(p.ok) << p.message() << "\n" << out.str();
    const JsonValue& v = p.value;
    ASSERT_EQ(v.type, JsonValue::Type::Object);
    EXPECT_EQ(v.find("text")->text,
              std::string("quote \" backslash \\ tab \t nul ") + std::string(1, '\0') + " \u20AC \U0001F600");
    EXPECT_EQ(v.find("c1")->text, "\xC2\x81\xC2\x9D");
    EXPECT_TRUE(v.find("n")->fitsInt64);
    EXPECT_EQ(v.find("n")->intValue, -9223372036854775807LL - 1);
    EXPECT_TRUE(v.find("big")->whole);
    EXPECT_FALSE(v.find("big")->fitsInt64);  // a whole number, too large: the caller says out of range
    EXPECT_TRUE(v.find("yes")->boolean);
    const JsonValue& list = *v.find("list");
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[1].type, JsonValue::Type::Object);
    EXPECT_EQ(list.items[2].type, JsonValue::Type::Null);
    // Counted by lines: the opening brace is 1, text to yes are 2 to 6, the list opens on 7, and
    // 1, {} and null stand on 8, 9 and 10. A change in the writer's layout moves this number.
    EXPECT_EQ(list.items[2].line, 10u);  // positions point at the value
    EXPECT_EQ(v.find("missing"), nullptr);
}

TEST(JsonReader, NumbersTellWholeFromOther)
{
    struct Case {
        const char* text;
        bool whole, fits;
        std::int64_t value;
    };
    // Whole goes by the spelling, not the value: 1.0 and 1e2 carry a point or an exponent, so both
    // flags are false and intValue stays 0. The last case is one more than the largest int64:
    // whole, but it does not fit.
    const Case cases[] = {
        {"0", true, true, 0},       {"-0", true, true, 0},          {"250", true, true, 250},
        {"1.0", false, false, 0},   {"1e2", false, false, 0},       {"-1E-2", false, false, 0},
        {"9223372036854775808", true, false, 0},
    };
    for (const Case& c : cases) {
        const JsonParse p = parseJson(c.text);
        ASSERT_TRUE(p.ok) << c.text << ": " << p.message();
        EXPECT_EQ(p.value.whole, c.whole) << c.text;
        EXPECT_EQ(p.value.fitsInt64, c.fits) << c.text;
        EXPECT_EQ(p.value.intValue, c.value) << c.text;
        EXPECT_EQ(p.value.text, c.text);
    }
}

TEST(JsonReader, RefusesWhatIsNotStrictJson)
{
    struct Case {
        std::string text;
        const char* error;
        std::size_t line, column;
    };
    // The error is only a part of the real text, while line and column must match exactly. An
    // object cut short is reported just past its end: {"a": 1 has 7 characters, so column 8. A cut
    // literal such as [tru is reported at its start, a bad hex digit where it stands, and an
    // unpaired surrogate at the backslash of its escape.
    const Case cases[] = {
        {"", "the document is empty", 1, 1},
        {"  \n ", "the document is empty", 2, 2},
        {"{\"a\": 1", "ends inside an object", 1, 8},
        {"{\"a\": [1, 2", "ends inside an array", 1, 12},
        {"{\"a\": \"tex", "ends inside a string", 1, 11},
        {"[tru", "ends inside a literal", 1, 2},
        {"[1.", "ends inside a number", 1, 4},
        {"{\"a\": 1,\n \"a\": 2}", "the key \"a\" appears twice", 2, 2},
        {"{\"a\": 1} x", "unexpected text after the JSON value", 1, 10},
        {"{\"a\": 1}{}", "unexpected text after the JSON value", 1, 9},
        {"{a: 1}", "expected a key in double quotes", 1, 2},
        {"{\"a\" 1}", "expected ':'", 1, 6},
        {"[1 2]", "expected ',' or ']'", 1, 4},
        {"[1,]", "not a JSON value", 1, 4},
        {"{\"a\": 1,}", "expected a key", 1, 9},
        {"[01]", "must not start with 0", 1, 3},
        {"[+1]", "not a JSON value", 1, 2},
        {"[.5]", "not a JSON value", 1, 2},
        {"[1.e3]", "expected a digit after '.'", 1, 4},
        {"[NaN]", "not a JSON value", 1, 2},
        {"['a']", "not a JSON value", 1, 2},
        {"[\"tab\there\"]", "control character", 1, 6},
        {"[\"\\x41\"]", "unknown escape", 1, 3},
        {"[\"\\u12G4\"]", "four hex digits", 1, 7},
        {"[\"\\uD800\"]", "high surrogate without its low surrogate", 1, 3},
        {"[\"\\uD800\\u0041\"]", "high surrogate without its low surrogate", 1, 3},
        {"[\"\\uDC00\"]", "lone low surrogate", 1, 3},
        {"[\"\xC3\"]", "not UTF-8", 1, 3},
        {"[\"\xED\xA0\x80\"]", "not UTF-8", 1, 3},  // a surrogate written as UTF-8
        {"[\"\xC0\xAF\"]", "not UTF-8", 1, 3},      // an overlong form
        {"[1] // note", "unexpected text", 1, 5},
    };
    for (const Case& c : cases) {
        const JsonParse p = parseJson(c.text);
        EXPECT_FALSE(p.ok) << c.text;
        EXPECT_NE(p.error.find(c.error), std::string::npos) << c.text << ": " << p.message();
        EXPECT_EQ(p.line, c.line) << c.text << ": " << p.message();
        EXPECT_EQ(p.column, c.column) << c.text << ": " << p.message();
    }
}

TEST(JsonReader, LimitsBoundSizeDepthAndValues)
{
    JsonLimits limits;
    limits.maxBytes = 100;
    limits.maxDepth = 4;
    limits.maxValues = 10;
    // The number inside adds no level, so four arrays are 4 deep. The array itself counts as a
    // value: nine numbers make 10 and pass, ten make 11 and fail.
    EXPECT_TRUE(parseJson("[[[[1]]]]", limits).ok);
    EXPECT_NE(parseJson("[[[[[1]]]]]", limits).error.find("nested more than 4 deep"), std::string::npos);
    EXPECT_TRUE(parseJson("[1,2,3,4,5,6,7,8,9]", limits).ok);
    EXPECT_NE(parseJson("[1,2,3,4,5,6,7,8,9,10]", limits).error.find("more than 10 values"), std::string::npos);
    // The two quotes count too, so this is 102 bytes against a limit of 100.
    const JsonParse large = parseJson("\"" + std::string(100, 'x') + "\"", limits);
    EXPECT_FALSE(large.ok);
    EXPECT_EQ(large.message(), "the document is larger than 100 bytes");

    // With the default limits, a deep document is refused without running
    // out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(parseJson(deep).ok);
    EXPECT_TRUE(parseJson("\xEF\xBB\xBF{}").ok);  // a byte order mark is passed over
}

}  // namespace
// Text, items and members share one place in a value: the views that do not
// fit its type are empty, and everything stays readable in a copy of the
// parse after the original is gone (the copy shares the storage).
TEST(JsonReader, ViewsOfOtherTypesAreEmptyAndCopiesKeepTheStorage)
{
    auto original = std::make_unique<JsonParse>(parseJson(R"({"s": "t\u00e9xt", "a": [1, "two"], "o": {"k": null}})"));
    ASSERT_TRUE(original->ok) << original->message();
    // The copy must be taken before the reset; from then on the views read below rest on storage
    // that only the copy keeps alive.
    const JsonParse copy = *original;
    original.reset();
    const JsonValue& v = copy.value;
    const JsonValue& s = *v.find("s");
    const JsonValue& a = *v.find("a");
    const JsonValue& o = *v.find("o");
    EXPECT_EQ(s.text, "t\xC3\xA9xt");
    EXPECT_TRUE(s.items.empty() && s.members.empty());
    ASSERT_EQ(a.items.size(), 2u);
    EXPECT_EQ(a.items[0].text, "1");
    EXPECT_EQ(a.items[1].text, "two");
    EXPECT_TRUE(a.text.empty() && a.members.empty());
    ASSERT_EQ(o.members.size(), 1u);
    EXPECT_EQ(o.members[0].first, "k");
    EXPECT_EQ(o.members[0].second.type, JsonValue::Type::Null);
    EXPECT_TRUE(o.text.empty() && o.items.empty());
    EXPECT_EQ(v.find("none"), nullptr);
    EXPECT_EQ(s.find("s"), nullptr);  // a string has no members
}

// Texts of every size land whole, whether they are the document's first
// piece or come after others, and whether or not the current block has room:
// a 2,000-byte first key once overran the 1 KB first block.
TEST(JsonReader, TextsOfAnySizeAreKeptWhole)
{
    for (const std::size_t size : {1u, 1000u, 1023u, 1024u, 1025u, 2000u, 2049u, 4097u, 16384u, 16385u, 70000u}) {
        const std::string key(size, 'k');
        const std::string text(size, 't');
        for (const std::string& doc : {"{\"" + key + "\": \"" + text + "\"}",
                                       "{\"a\": \"" + std::string(900, 'x') + "\", \"" + key + "\": [\"" + text + "\"]}"}) {
            const JsonParse p = parseJson(doc);
            ASSERT_TRUE(p.ok) << size << ": " << p.message();
            const JsonValue* v = p.value.find(key);
            ASSERT_NE(v, nullptr) << size;
            EXPECT_EQ(v->type == JsonValue::Type::Array ? v->items[0].text.view() : v->text.view(), text)
                << size;
        }
    }
}

// The duplicate-key check stays linear: in an object of 150,000 distinct
// keys (1.7 MB, within the limits), a key repeated at its end is found
// where it stands, and found quickly.
TEST(JsonReader, ManyKeysInOneObjectAreCheckedInLinearTime)
{
    std::string doc = "{";
    for (int i = 0; i < 150000; ++i)
        doc += "\"k" + std::to_string(i) + "\":0,";
    const JsonParse twice = parseJson(doc + "\n\"k77\":1}");
    EXPECT_FALSE(twice.ok);
    EXPECT_EQ(twice.message(), "line 2, column 1: the key \"k77\" appears twice in one object");
}

}  // namespace vorn
