// The project summary's texts as the file keeps them, in Windows-1252: seven
// one-line texts of at most 99 characters and the comments of at most 254
// bytes with CR LF line breaks. The summary dialog and vornctl new share them.
#pragma once

#include "base/translatable.h"
#include "project/projectrecord.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

inline constexpr std::size_t kSummaryLineLimit = 99;  // characters a one-line summary text takes
inline constexpr std::size_t kCommentsLimit = 254;    // bytes the comments take, line breaks as CR LF
// Bytes an event's description takes (line breaks as CR LF). The file holds
// one more, but every door stops here: the memos, vornctl set and import.
inline constexpr std::size_t kDescriptionLimit = 254;

// Said when a summary text (or a description in the details view) holds a
// character that the file cannot store.
inline constexpr const char* kNotStorableText =
    VORN_TR_NOOP("vorn",
                 "This text cannot be stored in the project file: it contains a character outside the "
                 "Windows-1252 character set (Western European letters, digits and signs).\r\n"
                 "Please use other characters.");

// Said when the path of a new project is longer than the settings can remember.
inline constexpr const char* kProjectPathTooLongText =
    VORN_TR_NOOP("vorn",
                 "The path of the project file is too long: at most 255 characters can be remembered.\r\n"
                 "Please choose a shorter folder or file name.");

enum class TextFit {
    Fits,         // stored holds the text as the file keeps it
    NotStorable,  // a character outside Windows-1252 (or not UTF-8): stored is empty
    TooLong,      // storable, but over the limit: stored holds it whole
};

// A one-line summary text (UTF-8) as the file keeps it.
TextFit summaryLineForFile(std::string_view utf8, std::string& stored);

// The comments (UTF-8, line breaks as "\n" or "\r\n") as the file keeps them:
// every line break as CR LF.
TextFit commentsForFile(std::string_view utf8, std::string& stored);

// The eight texts of the summary in the dialog's order: title, subject,
// author, manager, company, category, keywords, comments.
using SummaryTexts = std::array<std::string, 8>;

// Applies the summary to the record as the dialog's NEXT > (or CLOSE) does:
// the seven one-line texts cut to 100 characters, the comments to 255, and
// the date (summaryDateText) as summaryDate.
void applySummary(ProjectRecord& record, const SummaryTexts& stored, std::string_view date);

}  // namespace vorn
