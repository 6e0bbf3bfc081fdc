// The end of an MP3 file: the tags that follow its frames (ID3v1, APE,
// Lyrics3) and libmpg123's walk over the frames to the last one.
#include "fuzztarget.h"

#include "audio/endtags.h"
#include "convert/mp3end.h"

#include <fcntl.h>
#include <unistd.h>

#include <span>

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint64_t tags = trailingTagBytes(std::span<const std::uint8_t>(data, size));
    if (tags > size)
        __builtin_trap();
    const std::string path = fuzz::scratch().write("end.mp3", data, size);
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    if (trailingTagBytes(fd, size) != tags)
        __builtin_trap();  // the file and the memory reader disagree
    (void)mp3EndProblem(fd, size);
    ::close(fd);
    return 0;
}
