#include "convert/mp3end.h"

#include <mpg123.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

namespace vorn {

namespace {

// The bytes an ID3v1 tag takes at the end of a file.
constexpr off_t kId3v1Bytes = 128;

// libmpg123's reader over a descriptor, by pread, with a position of its own.
struct PreadHandle {
    int fd = -1;
    off_t pos = 0;
    off_t size = 0;
};

mpg123_ssize_t readHandle(void* h, void* buffer, size_t count)
{
    auto* p = static_cast<PreadHandle*>(h);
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
    PreadHandle io{fd, 0, static_cast<off_t>(size)};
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
    mpg123_id3v1* v1 = nullptr;
    mpg123_id3v2* v2 = nullptr;
    mpg123_id3(h.get(), &v1, &v2);
    mpg123_close(h.get());
    if (result != MPG123_DONE)
        return std::string("is damaged: ") + mpg123_plain_strerror(result);
    if (frames == 0)
        return "";  // not MPEG audio after all; the decoder gives its own reason
    // Whatever follows the last whole frame, but for an ID3v1 tag, is a
    // piece of a frame that was cut off.
    const off_t rest = consumed - lastEnd - (v1 ? kId3v1Bytes : 0);
    if (rest > 0)
        return "is damaged or cut short: its last MPEG frame is incomplete (" + std::to_string(rest) +
               " bytes after frame " + std::to_string(frames) + ")";
    return "";
}

}  // namespace vorn
