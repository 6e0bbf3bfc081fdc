// Whether an MP3 recording ends where its last frame ends, judged by libmpg123
// walking the frames (without decoding them): a file cut off inside a frame
// leaves a piece of a frame behind its last whole one.
#pragma once

#include <cstdint>
#include <string>

namespace vorn {

// The reason the MP3 data in the regular file open on fd (of size bytes) is
// damaged or cut short, or "" when it is whole. Reads with pread only, so the
// descriptor's offset is untouched. libmpg123 prints nothing.
std::string mp3EndProblem(int fd, std::uint64_t size);

}  // namespace vorn
