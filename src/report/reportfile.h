// Writing the report's document to a file the user named.
#pragma once

#include <cstddef>
#include <string>

namespace vorn::report {

// Replaces the file at path with size bytes: they go to a new file in the
// same folder, which is flushed and then renamed over path, so an existing
// file is either kept whole or replaced whole. A symbolic link is followed;
// an existing file keeps its permission bits. Anything but a regular file at
// path is refused. Throws FileError with the system's text on failure.
void replaceFile(const std::string& path, const void* data, std::size_t size);

// True when both paths name one existing file (also through links).
bool sameFile(const std::string& a, const std::string& b);

}  // namespace vorn::report
