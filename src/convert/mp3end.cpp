#include "convert/mp3end.h"

#include "audio/endtags.h"

#include <mpg123.h>

#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

namespace vorn {

namespace {

// libmpg123's reader over a descriptor, by pread, with a position of its
// own; it ends at size, before the tags at the file's end.
struct PreadHandle {
    int fd = -1;
    off_t pos = 0;
    off_t size = 0;
};

mpg123_ssize_t readHandle(void* h, void* buffer, size_t count)
{
    auto* p = static_cast<PreadHandle*>(h);
    if (p->pos >= p->size)
        return 0;
    count = std::min<size_t>(count, static_cast<size_t>(p->size - p->pos));
    for (;;) {
        const ssize_t got = ::pread(p->fd, buffer, count, p->pos);
        if (got < 0 && errno == EINTR)
            continue;
        if (got > 0)
            p->pos += got;
        return got;
    }
}

off_t seekHandle(void* h, off_t offset, int whence)
{
    auto* p = static_cast<PreadHandle*>(h);
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? p->pos : p->size;
    if (base + offset < 0)
        return -1;
    p->pos = base + offset;
    return p->pos;
}

struct HandleDeleter {
    void operator()(mpg123_handle* h) const { mpg123_delete(h); }
};

// Whether MPEG sync bits follow the ID3v2 tag at the start, if there is
// one, or start the file: MP3 data, which a file of no whole frame is not.
bool framesFollowHead(int fd, off_t size)
{
    unsigned char b[10] = {};
    off_t at = 0;
    if (::pread(fd, b, sizeof b, 0) == static_cast<ssize_t>(sizeof b) && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
        at = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
        if (b[5] & 0x10)
            at += 10;  // a footer
    }
    unsigned char sync[2] = {};
    return at + 2 <= size && ::pread(fd, sync, sizeof sync, at) == static_cast<ssize_t>(sizeof sync) &&
           sync[0] == 0xFF && (sync[1] & 0xE0) == 0xE0;
}

bool libraryReady()
{
    static const bool ready = [] { return mpg123_init() == MPG123_OK; }();
    return ready;
}

}  // namespace

std::string mp3EndProblem(int fd, std::uint64_t size)
{
    if (!libraryReady())
        return "";  // no second opinion; the decoder still reads it
    int error = 0;
    std::unique_ptr<mpg123_handle, HandleDeleter> h(mpg123_new(nullptr, &error));
    if (!h)
        throw std::bad_alloc();
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    PreadHandle io{fd, 0, static_cast<off_t>(size - trailingTagBytes(fd, size))};
    if (mpg123_replace_reader_handle(h.get(), readHandle, seekHandle, nullptr) != MPG123_OK ||
        mpg123_open_handle(h.get(), &io) != MPG123_OK)
        return "is damaged: its MPEG frames cannot be read";
    off_t lastEnd = 0;
    long frames = 0;
    int result = MPG123_OK;
    while ((result = mpg123_framebyframe_next(h.get())) == MPG123_OK || result == MPG123_NEW_FORMAT) {
        mpg123_frameinfo info{};
        if (mpg123_info(h.get(), &info) != MPG123_OK)
            break;
        lastEnd = mpg123_framepos(h.get()) + info.framesize;
        ++frames;
    }
    const off_t consumed = mpg123_tell_stream(h.get());
    mpg123_close(h.get());
    if (result != MPG123_DONE)
        return std::string("is damaged: ") + mpg123_plain_strerror(result);
    if (frames == 0)  // cut inside its first frames, or not MPEG audio after all (the decoder says why)
        return framesFollowHead(fd, io.size) ? "is damaged or cut short: it holds no whole MPEG frame" : "";
    // Whatever follows the last whole frame, before the tags at the end, is
    // a piece of a frame that was cut off.
    const off_t rest = std::max(consumed, io.size) - lastEnd;
    if (rest > 0)
        return "is damaged or cut short: its last MPEG frame is incomplete (" + std::to_string(rest) +
               " bytes after frame " + std::to_string(frames) + ")";
    return "";
}

}  // namespace vorn
