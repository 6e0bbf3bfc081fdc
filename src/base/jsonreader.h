// A strict reader for JSON documents that come from outside (vornctl import):
// RFC 8259 and nothing more. It refuses, with the line and column of the
// fault: text that is not JSON, a document that ends early, anything after
// the value, a key that appears twice in one object, control characters and
// bytes that are not UTF-8 inside strings, escapes of lone surrogates, and
// documents beyond the limits (size, nesting depth, number of values), so
// that no input can exhaust the stack or the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn {

struct JsonMember;

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;

    bool boolean = false;

    // Numbers: the literal as written in `text`; whole when it has neither a
    // fraction nor an exponent; intValue holds it when it is whole and fits.
    bool whole = false;
    bool fitsInt64 = false;
    std::int64_t intValue = 0;

    std::string text;  // String: the UTF-8 text (escapes resolved); Number: the literal
    std::vector<JsonValue> items;                            // Array
    std::vector<JsonMember> members;  // Object, in the document's order

    std::size_t line = 0;    // where the value starts, 1-based
    std::size_t column = 0;  // in bytes, 1-based

    // The member with this key, or nullptr.
    const JsonValue* find(std::string_view key) const;
};

// One member of an object. A struct of its own rather than a std::pair: a
// pair may not hold JsonValue while JsonValue is still being declared.
struct JsonMember {
    std::string first;  // the key
    JsonValue second;
};

// "a string", "a number", "an object", ...: for messages.
const char* jsonTypeName(JsonValue::Type type);

struct JsonLimits {
    std::size_t maxBytes = 4u << 20;   // the whole document
    std::size_t maxDepth = 32;         // arrays and objects inside each other
    std::size_t maxValues = 200000;    // values of any kind in the document
};

struct JsonParse {
    bool ok = false;
    JsonValue value;
    std::string error;       // what is wrong, without the position
    std::size_t line = 0;    // where, 1-based (0 for a document over the size limit)
    std::size_t column = 0;
    // "line L, column C: error" (or the error alone).
    std::string message() const;
};

// Reads one JSON value that fills the whole text (blanks around it allowed; a
// leading UTF-8 byte order mark is skipped).
JsonParse parseJson(std::string_view text, const JsonLimits& limits = {});

}  // namespace vorn
