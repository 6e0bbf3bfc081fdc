// Compares two project records field for field: every byte, except the bytes
// after a counted text's length, which carry no meaning.
#pragma once

#include "project/projectrecord.h"

#include <cstring>
#include <memory>
#include <string>

namespace vorn::test {

namespace detail {

template <std::size_t N>
void clearTail(CountedText<N>& t)
{
    std::memset(t.chars + t.length(), 0, N - t.length());
}

inline std::unique_ptr<ProjectRecord> withoutTextTails(const ProjectRecord& r)
{
    auto c = std::make_unique<ProjectRecord>(r);
    clearTail(c->magic1);
    clearTail(c->magic2);
    for (auto* t : {&c->title, &c->subject, &c->author, &c->manager, &c->company, &c->category, &c->keywords})
        clearTail(*t);
    clearTail(c->comments);
    clearTail(c->summaryDate);
    for (std::size_t k = 0; k <= kAudioSlots; ++k)
        clearTail(c->audio(k).path);
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        clearTail(c->hardware(n).description);
        clearTail(c->timer(n).description);
        clearTail(c->rs485(n).description);
    }
    return c;
}

}  // namespace detail

// Empty when the records are equal; otherwise the offset of the first field
// byte that differs, with both values.
inline std::string recordDifference(const ProjectRecord& a, const ProjectRecord& b)
{
    const auto x = detail::withoutTextTails(a);
    const auto y = detail::withoutTextTails(b);
    const auto* p = reinterpret_cast<const unsigned char*>(x.get());
    const auto* q = reinterpret_cast<const unsigned char*>(y.get());
    for (std::size_t i = 0; i < sizeof(ProjectRecord); ++i)
        if (p[i] != q[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(p[i]) + " against " + std::to_string(q[i]);
    return {};
}

}  // namespace vorn::test
