// Designed texts as the user reads them. In the program's designed captions
// and messages "&&" stands for one "&"; a window or a terminal shows the one.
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

}  // namespace vorn
