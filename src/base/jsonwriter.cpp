/*
 * Writes indented JSON straight to a stream, while stack_ remembers for each open container
 * whether something is in it yet. Values and opening brackets pass through beforeValue(), which
 * places commas and line breaks; key() does this itself and sets afterKey_, so that the value
 * after it stays on the same line. Calls must be properly nested, as the order is not checked.
 */
#include "base/jsonwriter.h"

#include "base/utf8.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vorn {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i)
{
    char32_t cp;
    return utf8Sequence(s, i, cp);
}

}  // namespace

std::string jsonQuote(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", c);
            out += buf;
            ++i;
        } else if (std::size_t len = utf8SequenceLength(s, i); len > 0) {
            // C1 controls (U+0080..U+009F) are escaped too, so that the JSON
            // can be shown on a terminal as it is.
            const auto c1 = static_cast<unsigned char>(s[i + 1]);
            if (c == 0xC2 && c1 <= 0x9F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04X", c1);
                out += buf;
            } else {
                out.append(s.substr(i, len));
            }
            i += len;
        } else {
            // One replacement per bad byte, then on with the next, so broken input still gives
            // valid JSON.
            out += "\\uFFFD";
            ++i;
        }
    }
    out += '"';
    return out;
}

void JsonWriter::newline()
{
    out_ << '\n';
    for (std::size_t i = 0; i < stack_.size(); ++i)
        out_ << "  ";
}

void JsonWriter::beforeValue()
{
    // key() has already written the comma and the indentation for this member.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!stack_.empty()) {
        if (!stack_.back().empty)
            out_ << ',';
        stack_.back().empty = false;
        newline();
    }
}

// Needs an open object: back() on an empty stack is undefined.
void JsonWriter::key(std::string_view name)
{
    if (!stack_.back().empty)
        out_ << ',';
    stack_.back().empty = false;
    newline();
    out_ << jsonQuote(name) << ": ";
    afterKey_ = true;
}

void JsonWriter::open(char bracket)
{
    // Must precede the push, since the comma and the indentation belong to the enclosing
    // container.
    beforeValue();
    out_ << bracket;
    stack_.push_back({bracket == '{', true});
}

void JsonWriter::close(char bracket)
{
    bool empty = stack_.back().empty;
    // Popped before newline(), so that the bracket lines up with the line that opened it. An empty
    // container stays "{}" or "[]".
    stack_.pop_back();
    if (!empty)
        newline();
    out_ << bracket;
    // Closing the outermost container ends the document's last line.
    if (stack_.empty())
        out_ << '\n';
}

void JsonWriter::beginObject() { open('{'); }
void JsonWriter::endObject() { close('}'); }
void JsonWriter::beginArray() { open('['); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::value(std::string_view s)
{
    beforeValue();
    out_ << jsonQuote(s);
}

void JsonWriter::value(bool b)
{
    beforeValue();
    out_ << (b ? "true" : "false");
}

void JsonWriter::value(std::int64_t n)
{
    beforeValue();
    out_ << n;
}

void JsonWriter::value(std::uint64_t n)
{
    beforeValue();
    out_ << n;
}

void JsonWriter::value(double d)
{
    beforeValue();
    // JSON has no spelling for infinities or NaN.
    if (!std::isfinite(d)) {
        out_ << "null";
        return;
    }
    // The shortest of the usual precisions that reads back as the same value.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    // 0.1 survives 15 digits and stays "0.1"; 0.1 + 0.2 does not and becomes 0.30000000000000004.
    if (std::strtod(buf, nullptr) != d)
        std::snprintf(buf, sizeof buf, "%.17g", d);
    out_ << buf;
}

void JsonWriter::null()
{
    beforeValue();
    out_ << "null";
}

}  // namespace vorn
