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

}  // namespace vorn
