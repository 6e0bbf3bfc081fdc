// A file-system failure while reading or writing one of the program's files.
// Commands let it travel up; the top-level handler (a message box in the
// desktop program, a line on standard error in vornctl) shows its text.
#pragma once

#include "base/translatable.h"

#include <stdexcept>
#include <string>

namespace vorn {

// what() is English (the history and vornctl take it); screenText() is the
// same with a marked reason in the program's language.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& systemText)
        : std::runtime_error(path + ": " + systemText), path_(path), reason_(systemText)
    {
    }
    const std::string& path() const { return path_; }
    std::string screenText() const { return path_ + ": " + localText(reason_); }

private:
    std::string path_;
    std::string reason_;
};

// Throws FileError for path with the text of errno.
[[noreturn]] void throwFileError(const std::string& path);

}  // namespace vorn
