/*
 * Joins numbers into one readable list, with commas between them and the translated kListLastJoin
 * before the last; an empty list gives empty text.
 */
#include "schedule/scheduletexts.h"

#include <string>

namespace vorn::schedule {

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
