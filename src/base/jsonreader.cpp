#include "base/jsonreader.h"

#include "base/utf8.h"

#include <charconv>
#include <unordered_set>

namespace vorn {

namespace {

class Parser {
public:
    Parser(std::string_view text, const JsonLimits& limits) : s_(text), limits_(limits) {}

    JsonParse run()
    {
        JsonParse result;
        if (s_.size() > limits_.maxBytes) {
            result.error = "the document is larger than " + std::to_string(limits_.maxBytes) + " bytes";
            return result;
        }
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
        result.ok = error_.empty();
        result.error = error_;
        result.line = errorLine_;
        result.column = errorColumn_;
        if (!result.ok)
            result.value = JsonValue{};
        return result;
    }

private:
    bool atEnd() const { return pos_ >= s_.size(); }
    char peek() const { return s_[pos_]; }

    void advance(std::size_t n = 1)
    {
        for (std::size_t i = 0; i < n && pos_ < s_.size(); ++i, ++pos_) {
            if (s_[pos_] == '\n') {
                ++line_;
                lineStart_ = pos_ + 1;
            }
        }
    }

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

    void failAt(const std::string& what, std::size_t line, std::size_t column)
    {
        if (!error_.empty())
            return;
        error_ = what;
        errorLine_ = line;
        errorColumn_ = column;
    }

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
        if (s_.size() - pos_ < word.size() && word.substr(0, s_.size() - pos_) == s_.substr(pos_))
            return failEnd("a literal");
        fail("not a JSON value");
        return false;
    }

    bool parseValue(JsonValue& v, std::size_t depth)
    {
        if (++values_ > limits_.maxValues) {
            fail("more than " + std::to_string(limits_.maxValues) + " values");
            return false;
        }
        v.line = line_;
        v.column = column();
        if (atEnd())
            return failEnd("a value");
        switch (peek()) {
        case '{':
            return parseObject(v, depth + 1);
        case '[':
            return parseArray(v, depth + 1);
        case '"':
            v.type = JsonValue::Type::String;
            return parseString(v.text);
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
        std::unordered_set<std::string> keys;
        for (;;) {
            skipBlanks();
            if (atEnd())
                return failEnd("an object");
            if (peek() != '"') {
                fail("expected a key in double quotes");
                return false;
            }
            const std::size_t keyLine = line_, keyColumn = column();
            std::string key;
            if (!parseString(key))
                return false;
            // A set of the keys so far: the check stays linear however many
            // keys one object has.
            if (!keys.insert(key).second) {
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
            v.members.push_back(JsonMember{std::move(key), JsonValue{}});
            if (!parseValue(v.members.back().second, depth))
                return false;
            skipBlanks();
            if (atEnd())
                return failEnd("an object");
            if (peek() == ',') {
                advance();
                continue;
            }
            if (peek() == '}') {
                advance();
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
        for (;;) {
            skipBlanks();
            v.items.emplace_back();
            if (!parseValue(v.items.back(), depth))
                return false;
            skipBlanks();
            if (atEnd())
                return failEnd("an array");
            if (peek() == ',') {
                advance();
                continue;
            }
            if (peek() == ']') {
                advance();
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
        v.text = std::string(s_.substr(start, pos_ - start));
        if (v.whole) {
            const auto [end, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), v.intValue);
            v.fitsInt64 = ec == std::errc() && end == v.text.data() + v.text.size();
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
            value = value * 16 + h;
            advance();
        }
        return value;
    }

    bool parseString(std::string& out)
    {
        advance();  // '"'
        for (;;) {
            if (atEnd())
                return failEnd("a string");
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
            const std::size_t len = utf8Sequence(s_, pos_, cp);
            if (len == 0) {
                fail("a byte inside a string that is not UTF-8");
                return false;
            }
            out.append(s_.substr(pos_, len));
            advance(len);
        }
    }

    std::string_view s_;
    JsonLimits limits_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t lineStart_ = 0;
    std::size_t values_ = 0;
    std::string error_;
    std::size_t errorLine_ = 0;
    std::size_t errorColumn_ = 0;
};

}  // namespace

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
    return "a value";
}

std::string JsonParse::message() const
{
    if (line == 0)
        return error;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + error;
}

JsonParse parseJson(std::string_view text, const JsonLimits& limits)
{
    return Parser(text, limits).run();
}

}  // namespace vorn
