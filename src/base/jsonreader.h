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
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace vorn {

struct JsonValue;
struct JsonMember;

namespace json_detail {

// What a value's view shows: its text, its items or its members.
enum ViewKind : std::uint8_t { kNoView = 0, kTextView, kItemsView, kMembersView };

}  // namespace json_detail

// Text of a parsed document (a string's UTF-8 text with escapes resolved, a
// number's literal, a key), kept in the document's storage: valid as long
// as the JsonParse that made it (or a copy of it) is.
class JsonText {
public:
    static JsonText of(const char* data, std::uint32_t size)
    {
        JsonText t;
        t.data_ = data;
        t.size_ = size;
        t.kind_ = json_detail::kTextView;
        return t;
    }
    std::string_view view() const
    {
        return kind_ == json_detail::kTextView ? std::string_view(static_cast<const char*>(data_), size_)
                                               : std::string_view();
    }
    std::size_t size() const { return view().size(); }
    bool empty() const { return view().empty(); }
    const char* data() const { return view().data(); }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    friend bool operator==(const JsonText& a, std::string_view b) { return a.view() == b; }
    friend std::string operator+(const std::string& a, const JsonText& b) { return a + std::string(b.view()); }
    friend std::string operator+(const JsonText& a, const std::string& b) { return std::string(a.view()) + b; }
    friend std::string operator+(const char* a, const JsonText& b) { return a + std::string(b.view()); }
    friend std::ostream& operator<<(std::ostream& out, const JsonText& t) { return out << t.view(); }

    // The same three fields begin every view, so that the one a value holds
    // may be read through any of them; a view of the wrong kind is empty.
    const void* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint8_t kind_ = json_detail::kNoView;
};

// The items of an array or the members of an object, side by side in the
// document's storage.
template <typename T, std::uint8_t Kind>
class JsonRange {
public:
    static JsonRange of(const T* data, std::uint32_t size)
    {
        JsonRange r;
        r.data_ = data;
        r.size_ = size;
        r.kind_ = Kind;
        return r;
    }
    std::size_t size() const { return kind_ == Kind ? size_ : 0; }
    bool empty() const { return size() == 0; }
    const T* begin() const { return kind_ == Kind ? static_cast<const T*>(data_) : nullptr; }
    const T* end() const { return begin() + size(); }
    const T& operator[](std::size_t i) const { return begin()[i]; }
    const T& front() const { return *begin(); }
    const T& back() const { return begin()[size() - 1]; }

    // The same three fields begin every view, so that the one a value holds
    // may be read through any of them; a view of the wrong kind is empty.
    const void* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint8_t kind_ = json_detail::kNoView;
};

// One value of a parsed document: 40 bytes, whatever it holds. Text, items
// and members share their place, which the type decides; the views that do
// not apply are empty.
struct JsonValue {
    JsonValue() : text() {}

    enum class Type : std::uint8_t { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;

    bool boolean = false;

    // Numbers: the literal as written in `text`; whole when it has neither a
    // fraction nor an exponent; intValue holds it when it is whole and fits.
    bool whole = false;
    bool fitsInt64 = false;

    std::uint32_t line = 0;    // where the value starts, 1-based
    std::uint32_t column = 0;  // in bytes, 1-based

    std::int64_t intValue = 0;

    union {
        JsonText text;  // String: the UTF-8 text (escapes resolved); Number: the literal
        JsonRange<JsonValue, json_detail::kItemsView> items;     // Array
        JsonRange<JsonMember, json_detail::kMembersView> members;  // Object, in the document's order
    };

    // The member with this key, or nullptr.
    const JsonValue* find(std::string_view key) const;
};

// One member of an object.
struct JsonMember {
    JsonText first;  // the key
    JsonValue second;
};

// "a string", "a number", "an object", ...: for messages.
const char* jsonTypeName(JsonValue::Type type);

struct JsonLimits {
    std::size_t maxBytes = 4u << 20;   // the whole document
    std::size_t maxDepth = 32;         // arrays and objects inside each other
    std::size_t maxValues = 200000;    // values of any kind in the document
};

// Where a parsed document's text, items and members are kept.
struct JsonStorage;

struct JsonParse {
    bool ok = false;
    JsonValue value;
    std::shared_ptr<const JsonStorage> storage;  // what value's views point into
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
