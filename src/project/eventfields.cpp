#include "project/eventfields.h"

#include "project/codepage.h"

namespace vorn {

namespace {

// Between the counter's two numbers: "12 of 254".
constexpr const char* kCountOf = VORN_TR_NOOP("vorn", " of ");

// The memo's text in the file's code page, with CR LF line breaks, of any length.
std::optional<std::string> cp1252Description(std::string_view memoText)
{
    // Any line break (LF, CR LF or a lone CR) is kept as CR LF.
    std::string text;
    text.reserve(memoText.size() + 8);
    for (std::size_t i = 0; i < memoText.size(); ++i) {
        const char c = memoText[i];
        if (c == '\r' && i + 1 < memoText.size() && memoText[i + 1] == '\n')
            continue;
        if (c == '\r' || c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    return utf8ToCp1252(text);
}

}  // namespace

std::optional<std::string> storedDescription(std::string_view memoText)
{
    auto stored = cp1252Description(memoText);
    if (!stored || stored->size() > kDescriptionLimit)
        return std::nullopt;
    return stored;
}

std::string descriptionCountText(std::string_view memoText)
{
    const auto stored = cp1252Description(memoText);
    const std::size_t used = stored ? stored->size() : 0;
    return std::to_string(used) + localText(kCountOf) + std::to_string(kDescriptionLimit);
}

const char* descriptionRefusal(std::string_view memoText)
{
    if (storedDescription(memoText))
        return nullptr;
    // Line breaks become CR LF, which needs no character outside the code page.
    return utf8ToCp1252(memoText) ? kDescriptionTooLongText : kDescriptionNotStorableText;
}

bool descriptionTooLong(std::string_view memoText)
{
    return !storedDescription(memoText) && utf8ToCp1252(memoText);
}

std::string memoDescription(const CountedText<255>& stored)
{
    std::string text = toUtf8(stored);
    std::string memo;
    memo.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        memo += text[i] == '\r' ? '\n' : text[i];
    }
    return memo;
}

}  // namespace vorn
