#include "base/translatable.h"

#include <atomic>

namespace vorn {

namespace {

std::atomic<TextTranslator>& translatorInForce()
{
    static std::atomic<TextTranslator> translator{nullptr};
    return translator;
}

}  // namespace

void setTextTranslator(TextTranslator translator)
{
    translatorInForce().store(translator);
}

std::string localText(std::string_view english)
{
    const TextTranslator translator = translatorInForce().load();
    return translator ? translator(english) : std::string(english);
}

std::string fillNumbered(std::string_view format, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(format.size() + 32);
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(format[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

std::string localFormat(std::string_view format, std::initializer_list<std::string_view> values)
{
    return fillNumbered(localText(format), values);
}

}  // namespace vorn
