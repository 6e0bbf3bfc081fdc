/*
 * Reads MP3 data through libmpg123 in two ways: a walk over the frames that looks for bytes left
 * behind the last whole one, and a decoder that delivers interleaved float samples. Both go
 * through the same pread reader, whose stream ends before the trailing tags, so the library does
 * not take these for broken frames. The decoder scans the stream and settles rate and channels
 * when it is constructed; read() relies on these and refuses a stream that changes them later.
 */
#include "convert/mp3end.h"

#include "audio/endtags.h"
#include "base/translatable.h"

#include <mpg123.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

namespace vorn {

namespace {

// libmpg123's reader over a descriptor, by pread, with a position of its
// own; it ends at size, before the tags at the file's end.
struct PreadHandle {
    int fd = -1;
    off_t pos = 0;
    off_t size = 0;
};

// Follows the library's reader contract: the number of bytes read, 0 at the end, negative on
// failure. The position advances only by what was really read, so a short read is continued at the
// right place.
mpg123_ssize_t readHandle(void* h, void* buffer, size_t count)
{
    auto* p = static_cast<PreadHandle*>(h);
    if (p->pos >= p->size)
        return 0;
    // Clipped to what remains before size, so a large request cannot run into the tags.
    count = std::min<size_t>(count, static_cast<size_t>(p->size - p->pos));
    for (;;) {
        const ssize_t got = ::pread(p->fd, buffer, count, p->pos);
        // A signal interrupted the call before it read anything; reporting this would look like a
        // read error to the library.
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
    // An offset from the end counts from the shortened size, not from the end of the file. A
    // position beyond it is accepted, and the next read then returns 0.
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
        // The tag's length is stored in four bytes of 7 bits each and leaves out the 10-byte
        // header: the bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the frames are looked for at
        // 267.
        at = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
        if (b[5] & 0x10)
            at += 10;  // a footer
    }
    unsigned char sync[2] = {};
    // A frame header starts with eleven set bits: all of the first byte and the top three of the
    // second. FF FB passes, since FB & E0 is E0.
    return at + 2 <= size && ::pread(fd, sync, sizeof sync, at) == static_cast<ssize_t>(sizeof sync) &&
           sync[0] == 0xFF && (sync[1] & 0xE0) == 0xE0;
}

bool libraryReady()
{
    // A static local is initialised once even with several threads, and a failed start is
    // remembered for later calls.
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
    // The library keeps a pointer to this reader, so it must stay in place until the handle is
    // closed.
    PreadHandle io{fd, 0, static_cast<off_t>(size - trailingTagBytes(fd, size))};
    if (mpg123_replace_reader_handle(h.get(), readHandle, seekHandle, nullptr) != MPG123_OK ||
        mpg123_open_handle(h.get(), &io) != MPG123_OK)
        return localText(VORN_TR_NOOP("vorn", "is damaged: its MPEG frames cannot be read"));
    off_t lastEnd = 0;
    long frames = 0;
    int result = MPG123_OK;
    // A new format is reported together with a frame, so it counts as progress here; the walk
    // judges completeness, not a change of rate or channels.
    while ((result = mpg123_framebyframe_next(h.get())) == MPG123_OK || result == MPG123_NEW_FORMAT) {
        mpg123_frameinfo info{};
        if (mpg123_info(h.get(), &info) != MPG123_OK)
            break;
        // Overwritten for each frame, so after the loop it is the stream offset just behind the
        // last whole frame.
        lastEnd = mpg123_framepos(h.get()) + info.framesize;
        ++frames;
    }
    const off_t consumed = mpg123_tell_stream(h.get());
    mpg123_close(h.get());
    // Only the regular end of the stream leads on to the check for leftover bytes; other results
    // are reported in the library's words.
    if (result != MPG123_DONE)
        return localText(VORN_TR_NOOP("vorn", "is damaged: ")) + mpg123_plain_strerror(result);
    if (frames == 0)  // cut inside its first frames, or not MPEG audio after all (the decoder says why)
        return framesFollowHead(fd, io.size)
                   ? localText(VORN_TR_NOOP("vorn", "is damaged or cut short: it holds no whole MPEG frame"))
                   : "";
    // Whatever follows the last whole frame, before the tags at the end, is
    // a piece of a frame that was cut off.
    const off_t rest = std::max(consumed, io.size) - lastEnd;
    // If the last whole frame starts at 41700 and has 417 bytes, it ends at 42117; a stream of
    // 42217 bytes then leaves a piece of 100.
    if (rest > 0)
        return localText(VORN_TR_NOOP("vorn", "is damaged or cut short: its last MPEG frame is incomplete ("))
               + std::to_string(rest) + localText(VORN_TR_NOOP("vorn", " bytes after frame ")) + std::to_string(frames)
               + ")";
    return "";
}

// Keeps the handle and its reader together on the heap, since the library holds a pointer to io.
// The destructor's body closes the stream before either member is destroyed, also when the
// constructor of Mp3Decoder throws after opening.
struct Mp3Decoder::State {
    std::unique_ptr<mpg123_handle, HandleDeleter> handle;
    PreadHandle io;
    bool open = false;
    ~State()
    {
        if (open)
            mpg123_close(handle.get());
    }
};

Mp3Decoder::Mp3Decoder(int fd, std::uint64_t size) : state_(std::make_unique<State>())
{
    if (!libraryReady())
        throw std::runtime_error(localText(VORN_TR_NOOP("vorn", "the MP3 decoder cannot be started")));
    int error = 0;
    state_->handle.reset(mpg123_new(nullptr, &error));
    mpg123_handle* h = state_->handle.get();
    if (!h)
        throw std::bad_alloc();
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Float samples at whatever rate and channels the stream has.
    mpg123_format_none(h);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    // The formats were cleared above, so float is the only encoding on offer, and each rate the
    // library knows is allowed in mono and stereo.
    for (size_t i = 0; i < count; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    state_->io = {fd, 0, static_cast<off_t>(size - trailingTagBytes(fd, size))};
    if (mpg123_replace_reader_handle(h, readHandle, seekHandle, nullptr) != MPG123_OK ||
        mpg123_open_handle(h, &state_->io) != MPG123_OK)
        throw std::runtime_error(mpg123_strerror(h));
    state_->open = true;
    long rate = 0;
    int channels = 0, encoding = 0;
    // The scan comes first so that the length below is counted from the frames rather than
    // estimated. Asking for the format also clears the library's pending notice of it, so read()
    // is told only of later changes.
    if (mpg123_scan(h) != MPG123_OK || mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK)
        throw std::runtime_error(mpg123_strerror(h));
    rate_ = static_cast<int>(rate);
    channels_ = channels;
    const off_t length = mpg123_length(h);
    // A negative length is the library's error value and becomes 0, which stands for unknown.
    frames_ = length > 0 ? static_cast<std::int64_t>(length) : 0;
}

// Defined here, where State is complete; the unique_ptr could not delete it from the header.
Mp3Decoder::~Mp3Decoder() = default;

std::string Mp3Decoder::title() const
{
    mpg123_id3v1* v1 = nullptr;
    mpg123_id3v2* v2 = nullptr;
    if (mpg123_id3(state_->handle.get(), &v1, &v2) != MPG123_OK || !v2 || !v2->title || !v2->title->p)
        return {};
    // The fill count includes the terminating zero, so the length stops at the first zero byte and
    // never goes past the fill.
    return std::string(v2->title->p, strnlen(v2->title->p, v2->title->fill));
}

std::size_t Mp3Decoder::read(float* buffer, std::size_t count)
{
    mpg123_handle* h = state_->handle.get();
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(channels_);
    auto* out = reinterpret_cast<unsigned char*>(buffer);
    std::size_t got = 0;  // bytes
    // One library call may deliver less than asked, so the loop goes on until the buffer is full
    // or the stream ends.
    while (got < count * frameBytes) {
        size_t done = 0;
        const int r = mpg123_read(h, out + got, count * frameBytes - got, &done);
        // Added before the result is looked at, because the call that reports the end or a new
        // format can still have delivered samples.
        got += done;
        if (r == MPG123_DONE)
            break;
        if (r == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(h, &rate, &channels, &encoding);
            // A notice that repeats the known format is harmless. A real change would break the
            // frame size used for this buffer, so it ends the reading.
            if (rate != rate_ || channels != channels_)
                throw std::runtime_error(
                    localText(VORN_TR_NOOP("vorn", "its frames change their sample rate or channels")));
            continue;
        }
        if (r != MPG123_OK)
            throw std::runtime_error(mpg123_strerror(h));
    }
    // Back from bytes to frames: in stereo a frame has 8 bytes, so 4608 bytes are 576 frames.
    return got / frameBytes;
}

void Mp3Decoder::rewind()
{
    if (mpg123_seek(state_->handle.get(), 0, SEEK_SET) < 0)
        throw std::runtime_error(mpg123_strerror(state_->handle.get()));
}

}  // namespace vorn
