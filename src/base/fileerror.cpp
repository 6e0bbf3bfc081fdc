/*
 * Turns the errno of a failed call into a thrown FileError.
 */
#include "base/fileerror.h"

#include <cerrno>
#include <cstring>

namespace vorn {

void throwFileError(const std::string& path)
{
    // Read first, as building the exception may change errno.
    const int code = errno;
    throw FileError(path, std::strerror(code));
}

}  // namespace vorn
