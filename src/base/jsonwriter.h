// A small JSON writer (vornctl's --json output). Strings must be UTF-8;
// bytes that are not valid UTF-8 are written as U+FFFD, control characters as
// \u00XX, so the output is always valid JSON.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// s as a quoted, escaped JSON string.
std::string jsonQuote(std::string_view s);

// Writes one JSON value with two-blank indentation. Objects and arrays nest;
// inside an object call key() before each value.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);

    void value(std::string_view s);
    void value(const char* s) { value(std::string_view(s)); }
    void value(const std::string& s) { value(std::string_view(s)); }
    void value(bool b);
    void value(std::int64_t n);
    void value(int n) { value(static_cast<std::int64_t>(n)); }
    void value(unsigned n) { value(static_cast<std::int64_t>(n)); }
    void value(std::uint64_t n);
    void value(double d);
    void null();

    // key(name) then value(v).
    template <typename T>
    void field(std::string_view name, const T& v)
    {
        key(name);
        value(v);
    }

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void newline();

    std::ostream& out_;
    struct Level {
        bool isObject;
        bool empty;
    };
    std::vector<Level> stack_;
    bool afterKey_ = false;
};

}  // namespace vorn
