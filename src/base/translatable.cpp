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

}  // namespace vorn
