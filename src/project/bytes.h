// Little-endian integers and counted texts as they lie in the program's files.
// Every type here has alignment 1, so records built from them have no padding
// and can be read and written byte for byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vorn {

struct U16le {
    std::uint8_t b[2];
    std::uint16_t get() const { return static_cast<std::uint16_t>(b[0] | (b[1] << 8)); }
    void set(std::uint16_t v)
    {
        b[0] = static_cast<std::uint8_t>(v);
        b[1] = static_cast<std::uint8_t>(v >> 8);
    }
};

struct I32le {
    std::uint8_t b[4];
    std::int32_t get() const
    {
        std::uint32_t u = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16)
                          | (std::uint32_t(b[3]) << 24);
        return static_cast<std::int32_t>(u);
    }
    void set(std::int32_t v)
    {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
};

// Counted text of capacity N: a length byte, then N bytes of which the first
// `length` are Windows-1252 characters. A length byte above N (a damaged file)
// is read as N, so no reader ever goes past the field.
template <std::size_t N>
struct CountedText {
    static_assert(N <= 255);
    static constexpr std::size_t capacity = N;
    std::uint8_t len;
    char chars[N];

    std::size_t length() const { return std::min<std::size_t>(len, N); }
    std::string_view view() const { return std::string_view(chars, length()); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return len == 0; }
    bool operator==(std::string_view s) const { return view() == s; }

    void clear() { len = 0; }
    // Stores s cut to the capacity (the record's documented "cut to N" rule).
    void assignCut(std::string_view s)
    {
        std::size_t n = std::min(s.size(), N);
        std::memcpy(chars, s.data(), n);
        len = static_cast<std::uint8_t>(n);
    }
    // Stores s only when it fits; returns false and leaves the field alone otherwise.
    bool assign(std::string_view s)
    {
        if (s.size() > N)
            return false;
        assignCut(s);
        return true;
    }
};

}  // namespace vorn
