#include "schedule/scheduletexts.h"

#include <string>

namespace vorn::schedule {

std::string localFormat(std::string_view format, std::initializer_list<std::string_view> values)
{
    const std::string text = localText(format);
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string numberList(const std::vector<int>& values)
{
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += (i + 1 == values.size()) ? localText(kListLastJoin) : ", ";
        out += std::to_string(values[i]);
    }
    return out;
}

}  // namespace vorn::schedule
