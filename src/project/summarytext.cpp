/*
 * Turns UTF-8 summary texts into the Windows-1252 bytes of the project file and copies finished
 * texts into a record. Both checks convert first and measure afterwards, so the limits count
 * stored bytes.
 */
#include "project/summarytext.h"

#include "project/codepage.h"

namespace vorn {

namespace {

TextFit fitted(std::string_view utf8, std::size_t limit, std::string& stored)
{
    auto bytes = utf8ToCp1252(utf8);
    if (!bytes) {
        stored.clear();
        return TextFit::NotStorable;
    }
    stored = std::move(*bytes);
    return stored.size() <= limit ? TextFit::Fits : TextFit::TooLong;
}

}  // namespace

TextFit summaryLineForFile(std::string_view utf8, std::string& stored)
{
    // One byte per character in the code page: the byte count is the length.
    return fitted(utf8, kSummaryLineLimit, stored);
}

TextFit commentsForFile(std::string_view utf8, std::string& stored)
{
    std::string text;
    text.reserve(utf8.size() + 8);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Dropping this CR keeps "\r\n" from becoming CR CR LF; a CR without LF is copied as it
        // is.
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue;  // the "\n" that follows gives the line break
        if (utf8[i] == '\n')
            text += "\r\n";
        else
            text += utf8[i];
    }
    // The limit applies after the line breaks have grown: 253 letters and one "\n" make 255 bytes,
    // which is TooLong.
    return fitted(text, kCommentsLimit, stored);
}

void applySummary(ProjectRecord& r, const SummaryTexts& stored, std::string_view date)
{
    r.title.assignCut(stored[0]);
    r.subject.assignCut(stored[1]);
    r.author.assignCut(stored[2]);
    r.manager.assignCut(stored[3]);
    r.company.assignCut(stored[4]);
    r.category.assignCut(stored[5]);
    r.keywords.assignCut(stored[6]);
    r.comments.assignCut(stored[7]);
    r.summaryDate.assignCut(date);
}

}  // namespace vorn
