// Designed texts as the user reads them. In the program's designed captions
// and message boxes "&&" stands for one "&"; a window or a terminal shows the
// one.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

inline std::string readableText(std::string_view designed)
{
    std::string text;
    text.reserve(designed.size());
    for (std::size_t i = 0; i < designed.size(); ++i) {
        text += designed[i];
        if (designed[i] == '&' && i + 1 < designed.size() && designed[i + 1] == '&')
            ++i;
    }
    return text;
}

// A text from outside (a path, the system's error text) put where a designed
// text goes: every "&" doubled, so that it reads as itself.
inline std::string asDesignedText(std::string_view literal)
{
    std::string text;
    text.reserve(literal.size());
    for (char c : literal) {
        text += c;
        if (c == '&')
            text += '&';
    }
    return text;
}

}  // namespace vorn
