/*
 * Checks a JSON text and builds a tree of values from it in one pass, by recursion. parseJson
 * makes a Parser whose run() reads one value; parseValue looks at its first byte and hands on to
 * the reader for that kind, which comes back to parseValue for nested values. Finished texts,
 * arrays and objects are copied into a JsonStorage and the values hold views into it, so a good
 * result takes the storage along. The first fault is recorded with its place, and false passed up
 * through the callers ends the reading.
 */
#include "base/jsonreader.h"

#include "base/utf8.h"

#include <charconv>
#include <cstring>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace vorn {

// Blocks that the document's text, items and members are placed in, one
// after the other. Blocks start small (a history line is a small document)
// and grow to a fixed size; a piece larger than a quarter of that gets a
// block of its own, and so does one larger than the block that would hold
// it. Nothing moves once placed, so views stay valid.
struct JsonStorage {
    static constexpr std::size_t kFirstBlock = 1024;
    static constexpr std::size_t kLargestBlock = 64 * 1024;

    // Growing this vector moves only the pointers, not the bytes they own.
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    // The free part of the shared block. That block need not be the last in blocks, since a piece
    // with a block of its own is added behind it.
    std::byte* next = nullptr;
    std::size_t left = 0;
    // Size of the next shared block to be made, not of the present one.
    std::size_t blockSize = kFirstBlock;

    void* allocate(std::size_t bytes, std::size_t align)
    {
        // Bytes to skip so that the piece starts on a multiple of align: with align 8 and an
        // address that leaves 5, (8 - 5) % 8 = 3; an address that leaves 0 gives 0.
        std::size_t pad = next ? (align - reinterpret_cast<std::uintptr_t>(next) % align) % align : 0;
        if (!next || pad + bytes > left) {
            // Returns without touching next and left, so the rest of the shared block still serves
            // later small pieces. Before the first block exists, a piece of 1500 bytes comes here
            // too, as blockSize is 1024.
            if (bytes > kLargestBlock / 4 || bytes > blockSize) {
                blocks.emplace_back(new std::byte[bytes]);  // aligned for any type
                return blocks.back().get();
            }
            blocks.emplace_back(new std::byte[blockSize]);
            next = blocks.back().get();
            left = blockSize;
            blockSize = std::min(blockSize * 2, kLargestBlock);
            pad = 0;
        }
        next += pad;
        void* at = next;
        next += bytes;
        // Cannot wrap below zero: either pad + bytes was found to fit in left, or a new block of
        // at least bytes was just made and pad is 0.
        left -= pad + bytes;
        return at;
    }

    JsonText text(std::string_view t)
    {
        // An empty text views a literal, which outlives every storage and takes no room.
        if (t.empty())
            return JsonText::of("", 0);
        auto* at = static_cast<char*>(allocate(t.size(), 1));
        std::memcpy(at, t.data(), t.size());
        return JsonText::of(at, static_cast<std::uint32_t>(t.size()));
    }

    // The last n of stack, moved into place; the stack loses them.
    template <typename T>
    const T* take(std::vector<T>& stack, std::size_t n)
    {
        if (n == 0)
            return nullptr;
        auto* at = static_cast<T*>(allocate(n * sizeof(T), alignof(T)));
        // A byte copy is enough only because the types are trivially copyable, as asserted below.
        // Views inside the copied values still hold, since they point into blocks that do not
        // move.
        std::memcpy(static_cast<void*>(at), stack.data() + (stack.size() - n), n * sizeof(T));
        stack.erase(stack.end() - static_cast<std::ptrdiff_t>(n), stack.end());
        return at;
    }
};

namespace {

static_assert(sizeof(JsonValue) <= 40, "a value stays small: its views share one place");
static_assert(std::is_trivially_copyable_v<JsonValue> && std::is_trivially_copyable_v<JsonMember>,
              "values are moved into place as bytes");

class Parser {
public:
    Parser(std::string_view text, const JsonLimits& limits)
        : s_(text), limits_(limits), storage_(std::make_shared<JsonStorage>())
    {
    }

    // Runs once per Parser: a success moves the storage out, and the position and counters are not
    // reset.
    JsonParse run()
    {
        JsonParse result;
        if (s_.size() > limits_.maxBytes) {
            result.error = "the document is larger than " + std::to_string(limits_.maxBytes) + " bytes";
            return result;
        }
        // A UTF-8 byte order mark is no JSON blank, so without this step parseValue would refuse
        // it as not a JSON value.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF")
            advance(3);
        skipBlanks();
        if (atEnd()) {
            fail("no JSON value: the document is empty");
        } else {
            parseValue(result.value, 0);
            if (error_.empty()) {
                skipBlanks();
                if (!atEnd())
                    fail("unexpected text after the JSON value");
            }
        }
        // Each reader that returns false has recorded a fault first, so an empty error_ is proof
        // of success.
        result.ok = error_.empty();
        result.error = error_;
        result.line = errorLine_;
        result.column = errorColumn_;
        // The views in value need the storage to live. After a fault the storage ends with the
        // parser, so a half-built value is dropped rather than left with views into freed blocks.
        if (result.ok)
            result.storage = std::move(storage_);
        else
            result.value = JsonValue{};
        return result;
    }

private:
    bool atEnd() const { return pos_ >= s_.size(); }
    char peek() const { return s_[pos_]; }

    // The one way to move pos_, so that line_ and lineStart_ stay in step with it. It stops at the
    // end, which keeps pos_ <= s_.size(), as substr(pos_) elsewhere requires.
    void advance(std::size_t n = 1)
    {
        for (std::size_t i = 0; i < n && pos_ < s_.size(); ++i, ++pos_) {
            if (s_[pos_] == '\n') {
                ++line_;
                lineStart_ = pos_ + 1;
            }
        }
    }

    // Counts bytes from 1: pos_ 12 in a line that starts at 10 is column 3, and a character of two
    // UTF-8 bytes takes two columns.
    std::size_t column() const { return pos_ - lineStart_ + 1; }

    // Records the first fault only, at the present position.
    void fail(const std::string& what)
    {
        if (!error_.empty())
            return;
        error_ = what;
        errorLine_ = line_;
        errorColumn_ = column();
    }

    // For a fault seen only after reading past the place where it began, such as a repeated key or
    // a bad escape.
    void failAt(const std::string& what, std::size_t line, std::size_t column)
    {
        if (!error_.empty())
            return;
        error_ = what;
        errorLine_ = line;
        errorColumn_ = column;
    }

    // Returns false so that a reader can report and leave in one statement.
    bool failEnd(const char* inside)
    {
        fail(std::string("the document ends inside ") + inside);
        return false;
    }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            advance();
    }

    bool expectWord(std::string_view word)
    {
        if (s_.substr(pos_, word.size()) == word) {
            advance(word.size());
            return true;
        }
        // Tells a cut-off word from a wrong one: "tr" at the end of the document ends inside a
        // literal, while "trx" is not a JSON value.
        if (s_.size() - pos_ < word.size() && word.substr(0, s_.size() - pos_) == s_.substr(pos_))
            return failEnd("a literal");
        fail("not a JSON value");
        return false;
    }

    // depth is the number of arrays and objects around this value, 0 at the top. Callers pass a
    // freshly made value, because only the fields that belong to the type found are set.
    bool parseValue(JsonValue& v, std::size_t depth)
    {
        // Counts containers as well as plain values, but not keys: [1,2] makes 3. A limit of 3
        // admits it, and a fourth value would fail.
        if (++values_ > limits_.maxValues) {
            fail("more than " + std::to_string(limits_.maxValues) + " values");
            return false;
        }
        // The document is at most 4 GiB (and far less by its limit): positions fit.
        v.line = static_cast<std::uint32_t>(line_);
        v.column = static_cast<std::uint32_t>(column());
        if (atEnd())
            return failEnd("a value");
        switch (peek()) {
        case '{':
            return parseObject(v, depth + 1);
        case '[':
            return parseArray(v, depth + 1);
        case '"':
            v.type = JsonValue::Type::String;
            if (!parseString(scratch_))
                return false;
            v.text = storage_->text(scratch_);
            return true;
        case 't':
            v.type = JsonValue::Type::Bool;
            v.boolean = true;
            return expectWord("true");
        case 'f':
            v.type = JsonValue::Type::Bool;
            return expectWord("false");
        case 'n':
            v.type = JsonValue::Type::Null;
            return expectWord("null");
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return parseNumber(v);
            fail("not a JSON value");
            return false;
        }
    }

    // Bounds the recursion too, since each level uses call stack. With maxDepth 2, [[1]] passes
    // and a third '[' is reported at its own position, as nothing has been read past it yet.
    bool enter(std::size_t depth)
    {
        if (depth <= limits_.maxDepth)
            return true;
        fail("arrays and objects are nested more than " + std::to_string(limits_.maxDepth) + " deep");
        return false;
    }

    bool parseObject(JsonValue& v, std::size_t depth)
    {
        v.type = JsonValue::Type::Object;
        if (!enter(depth))
            return false;
        advance();  // '{'
        skipBlanks();
        if (!atEnd() && peek() == '}') {
            advance();
            return true;
        }
        // The keys so far, as placed in the storage: the check stays linear
        // however many keys one object has.
        std::unordered_set<std::string_view> keys;
        // Members of the objects still open around this one lie below mark. In {"a":1,"b":{"c":2}}
        // the inner object starts at mark 1, because "b" is pushed only after its value; it takes
        // "c" away again, and the outer one ends with 2 members.
        const std::size_t mark = members_.size();
        for (;;) {
            skipBlanks();
            if (atEnd())
                return failEnd("an object");
            if (peek() != '"') {
                fail("expected a key in double quotes");
                return false;
            }
            const std::size_t keyLine = line_, keyColumn = column();
            if (!parseString(scratch_))
                return false;
            // Copied out before the value is read: that reading reuses scratch_, and the set of
            // keys holds views that must stay valid.
            const JsonText key = storage_->text(scratch_);
            if (!keys.insert(key.view()).second) {
                failAt("the key \"" + key + "\" appears twice in one object", keyLine, keyColumn);
                return false;
            }
            skipBlanks();
            if (atEnd())
                return failEnd("an object");
            if (peek() != ':') {
                fail("expected ':' after the key");
                return false;
            }
            advance();
            skipBlanks();
            // Filled as a local and pushed when complete. A reference into members_ would not
            // survive nested objects pushing to the same vector, which may reallocate it.
            JsonMember member{key, JsonValue{}};
            if (!parseValue(member.second, depth))
                return false;
            members_.push_back(member);
            skipBlanks();
            if (atEnd())
                return failEnd("an object");
            if (peek() == ',') {
                // After a comma the loop demands another key, so {"a":1,} fails at the '}'.
                advance();
                continue;
            }
            if (peek() == '}') {
                advance();
                const std::size_t n = members_.size() - mark;
                v.members = decltype(v.members)::of(storage_->take(members_, n), static_cast<std::uint32_t>(n));
                return true;
            }
            fail("expected ',' or '}'");
            return false;
        }
    }

    bool parseArray(JsonValue& v, std::size_t depth)
    {
        v.type = JsonValue::Type::Array;
        if (!enter(depth))
            return false;
        advance();  // '['
        skipBlanks();
        if (!atEnd() && peek() == ']') {
            advance();
            return true;
        }
        // Works as the mark in parseObject: nested arrays remove their own items before they
        // return, so those above mark are this array's.
        const std::size_t mark = items_.size();
        for (;;) {
            skipBlanks();
            JsonValue item;
            if (!parseValue(item, depth))
                return false;
            items_.push_back(item);
            skipBlanks();
            if (atEnd())
                return failEnd("an array");
            if (peek() == ',') {
                // A comma must be followed by a value: in [1,] parseValue meets the ']' and
                // reports it.
                advance();
                continue;
            }
            if (peek() == ']') {
                advance();
                const std::size_t n = items_.size() - mark;
                v.items = decltype(v.items)::of(storage_->take(items_, n), static_cast<std::uint32_t>(n));
                return true;
            }
            fail("expected ',' or ']'");
            return false;
        }
    }

    bool digitsFollow() const { return !atEnd() && peek() >= '0' && peek() <= '9'; }

    bool parseNumber(JsonValue& v)
    {
        v.type = JsonValue::Type::Number;
        const std::size_t start = pos_;
        if (peek() == '-')
            advance();
        if (!digitsFollow())
            return atEnd() ? failEnd("a number") : (fail("not a number"), false);
        // A leading 0 stands alone: 0, -0 and 0.5 pass, 01 does not.
        if (peek() == '0') {
            advance();
            if (digitsFollow()) {
                fail("a number must not start with 0");
                return false;
            }
        } else {
            while (digitsFollow())
                advance();
        }
        // Goes by the spelling, not the amount: 1.0 and 1e2 are not whole.
        v.whole = true;
        if (!atEnd() && peek() == '.') {
            v.whole = false;
            advance();
            if (!digitsFollow())
                return atEnd() ? failEnd("a number") : (fail("expected a digit after '.'"), false);
            while (digitsFollow())
                advance();
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            v.whole = false;
            advance();
            if (!atEnd() && (peek() == '+' || peek() == '-'))
                advance();
            if (!digitsFollow())
                return atEnd() ? failEnd("a number") : (fail("expected a digit in the exponent"), false);
            while (digitsFollow())
                advance();
        }
        const std::string_view literal = s_.substr(start, pos_ - start);
        // The literal is kept as written, so no digits are lost for numbers that are not whole or
        // do not fit.
        v.text = storage_->text(literal);
        if (v.whole) {
            const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), v.intValue);
            // A literal beyond the range of intValue, such as 99999999999999999999, is no fault:
            // fitsInt64 is false, intValue is 0 and the digits remain in text.
            v.fitsInt64 = ec == std::errc() && end == literal.data() + literal.size();
            if (!v.fitsInt64)
                v.intValue = 0;
        }
        return true;
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Four hex digits after "\u"; -1 on a fault (reported).
    long readHex4()
    {
        long value = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd())
                return failEnd("a string"), -1;
            const int h = hexValue(peek());
            if (h < 0)
                return fail("expected four hex digits after \\u"), -1;
            // For 00e9 the value goes 0, 0, 14, then 14 * 16 + 9 = 233; four digits reach at most
            // 0xFFFF.
            value = value * 16 + h;
            advance();
        }
        return value;
    }

    // The string's text into out (emptied first).
    bool parseString(std::string& out)
    {
        out.clear();
        advance();  // '"'
        for (;;) {
            if (atEnd())
                return failEnd("a string");
            // Unsigned, because where char is signed the bytes from 0x80 on would be negative and
            // pass for control characters below.
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                advance();
                return true;
            }
            if (c < 0x20) {
                fail("a control character inside a string must be written as an escape");
                return false;
            }
            if (c == '\\') {
                // The place of the backslash, kept because pos_ is past it when a bad escape is
                // noticed.
                const std::size_t escLine = line_, escColumn = column();
                advance();
                if (atEnd())
                    return failEnd("a string");
                const char e = peek();
                advance();
                switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    long cp = readHex4();
                    if (cp < 0)
                        return false;
                    // A low surrogate is valid only as the second half of a pair, and that half is
                    // read below, so one met here stands alone.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        failAt("\\u escape of a lone low surrogate", escLine, escColumn);
                        return false;
                    }
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (s_.substr(pos_, 2) != "\\u") {
                            failAt("\\u escape of a high surrogate without its low surrogate", escLine, escColumn);
                            return false;
                        }
                        advance(2);
                        const long low = readHex4();
                        if (low < 0)
                            return false;
                        if (low < 0xDC00 || low > 0xDFFF) {
                            failAt("\\u escape of a high surrogate without its low surrogate", escLine, escColumn);
                            return false;
                        }
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, static_cast<char32_t>(cp));
                    break;
                }
                default:
                    failAt("unknown escape in a string", escLine, escColumn);
                    return false;
                }
                continue;
            }
            if (c < 0x80) {
                out += static_cast<char>(c);
                advance();
                continue;
            }
            char32_t cp;
            // Only the length is used: the bytes are checked and then copied as they stand,
            // without encoding cp again.
            const std::size_t len = utf8Sequence(s_, pos_, cp);
            if (len == 0) {
                fail("a byte inside a string that is not UTF-8");
                return false;
            }
            out.append(s_.substr(pos_, len));
            advance(len);
        }
    }

    // The caller's text, needed only while run() works; what the result keeps is copied from it.
    std::string_view s_;
    JsonLimits limits_;
    std::shared_ptr<JsonStorage> storage_;
    // The items and members of the arrays and objects still open, innermost
    // last; each moves into the storage as one piece when its container ends.
    std::vector<JsonValue> items_;
    std::vector<JsonMember> members_;
    std::string scratch_;  // the string being read
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    // Offset of the first byte of the present line, from which column() counts.
    std::size_t lineStart_ = 0;
    std::size_t values_ = 0;
    // Empty means no fault so far; fail and failAt keep whatever is recorded first.
    std::string error_;
    std::size_t errorLine_ = 0;
    std::size_t errorColumn_ = 0;
};

}  // namespace

// Looks through the members in document order. The parser refuses repeated keys, so the first
// match in a parsed object is the only one. Null when the key is absent, which includes a value
// without members.
const JsonValue* JsonValue::find(std::string_view key) const
{
    for (const auto& m : members)
        if (m.first == key)
            return &m.second;
    return nullptr;
}

const char* jsonTypeName(JsonValue::Type type)
{
    switch (type) {
    case JsonValue::Type::Null:
        return "null";
    case JsonValue::Type::Bool:
        return "true or false";
    case JsonValue::Type::Number:
        return "a number";
    case JsonValue::Type::String:
        return "a string";
    case JsonValue::Type::Array:
        return "an array";
    case JsonValue::Type::Object:
        return "an object";
    }
    // Reached only by a number that is none of the enumerators; the switch has no default.
    return "a value";
}

std::string JsonParse::message() const
{
    // Lines count from 1, so 0 means that the error has no position to show.
    if (line == 0)
        return error;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + error;
}

// Each call has a Parser of its own, so calls share no state. The views in the returned value last
// as long as the storage it carries.
JsonParse parseJson(std::string_view text, const JsonLimits& limits)
{
    return Parser(text, limits).run();
}

}  // namespace vorn
