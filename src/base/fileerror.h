// A file-system failure while reading or writing one of the program's files.
// Commands let it travel up; the top-level handler (a message box in the
// desktop program, a line on standard error in vornctl) shows its text.
#pragma once

#include <stdexcept>
#include <string>

namespace vorn {

class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& systemText)
        : std::runtime_error(path + ": " + systemText), path_(path)
    {
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Throws FileError for path with the text of errno.
[[noreturn]] void throwFileError(const std::string& path);

}  // namespace vorn
