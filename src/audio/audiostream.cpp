/*
 * Delivers exact byte counts from memory or from a file, checking each request against the known
 * length before copying. For files, Seek only moves the logical position; the real file offset is
 * tracked apart from it and moved by readAt when the two differ. Small reads go through a window
 * that is refilled from the current position, larger ones straight to the caller.
 */
#include "audio/audiostream.h"

#include "base/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vorn {

namespace {

std::string systemText(int error)
{
    return std::generic_category().message(error);
}

}  // namespace

void TMemoryAudioStream::Seek(std::int64_t position)
{
    if (position < 0 || position > Size())
        throw AudioReadError("seek outside the data");
    pos_ = position;
}

void TMemoryAudioStream::ReadExact(std::uint8_t* dst, std::int32_t count)
{
    // Seek keeps pos_ within the data, so the remainder is not negative; a refused read leaves the
    // position as it was.
    if (count < 0 || count > Size() - pos_)
        throw AudioReadError("unexpected end of data");
    if (count > 0)
        std::memcpy(dst, bytes_.data() + pos_, static_cast<std::size_t>(count));
    pos_ += count;
}

TFileAudioStream::TFileAudioStream(const std::string& path)
{
    std::error_code ec;
    status_ = std::filesystem::status(path, ec);
    if (ec)
        throw AudioReadError(ec.message());
    if (std::filesystem::is_directory(status_))
        throw AudioReadError(systemText(EISDIR));
    if (!std::filesystem::is_regular_file(status_))
        throw AudioReadError("not a regular file");
    // Opened so that it cannot block; the descriptor is checked again, as a
    // FIFO may have taken the file's place since the look above.
    int error = 0;
    const int fd = tryOpenRegular(path, O_RDONLY, error);
    if (fd < 0)
        throw AudioReadError(openErrorText(error));
    struct stat st {};
    // The descriptor belongs to file_ only once fdopen succeeds. Before that it must be closed by
    // hand, as the destructor does not run when the constructor throws.
    if (::fstat(fd, &st) != 0 || (file_ = ::fdopen(fd, "rb")) == nullptr) {
        // Saved before close, which may overwrite errno.
        const int e = errno != 0 ? errno : EIO;
        ::close(fd);
        throw AudioReadError(systemText(e));
    }
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    // The window is the buffer; the stream's own would only add copies.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    size_ = static_cast<std::int64_t>(std::min<std::uintmax_t>(size, INT64_MAX));
}

TFileAudioStream::~TFileAudioStream()
{
    if (file_ != nullptr)
        std::fclose(file_);
}

void TFileAudioStream::Seek(std::int64_t position)
{
    if (position < 0 || position > size_)
        throw AudioReadError("seek outside the file");
    pos_ = position;
}

std::size_t TFileAudioStream::readAt(std::int64_t at, std::uint8_t* dst, std::size_t count)
{
    if (at != filePos_) {
        if (at > LONG_MAX || std::fseek(file_, static_cast<long>(at), SEEK_SET) != 0)
            throw AudioReadError(systemText(errno != 0 ? errno : EIO));
        filePos_ = at;
    }
    // Cleared so that an old error is not reported as the reason; EIO stands in when fread sets
    // none.
    errno = 0;
    const std::size_t got = std::fread(dst, 1, count, file_);
    filePos_ += static_cast<std::int64_t>(got);
    if (got != count && std::ferror(file_))
        throw AudioReadError(systemText(errno != 0 ? errno : EIO));
    return got;
}

void TFileAudioStream::ReadExact(std::uint8_t* dst, std::int32_t count)
{
    if (count < 0)
        throw AudioReadError("negative read");
    if (count == 0)
        return;
    if (count > size_ - pos_)
        throw AudioReadError("unexpected end of file");
    const bool inWindow = pos_ >= windowStart_ && pos_ + count <= windowStart_ + windowLength_;
    if (!inWindow && count <= kWindowSize) {
        // Cut at the end of the file: at position 4500 of 5000 bytes, 500 are requested instead of
        // 4096.
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(kWindowSize, size_ - pos_));
        // Emptied first, so that if readAt throws, the window does not claim bytes it lacks.
        windowLength_ = 0;
        windowStart_ = pos_;
        windowLength_ = static_cast<std::int32_t>(readAt(pos_, window_, want));
    }
    // Checked again because the refill may come back short, for instance when the file has shrunk
    // since it was opened.
    if (pos_ >= windowStart_ && pos_ + count <= windowStart_ + windowLength_) {
        std::memcpy(dst, window_ + (pos_ - windowStart_), static_cast<std::size_t>(count));
    } else if (count > kWindowSize) {
        if (readAt(pos_, dst, static_cast<std::size_t>(count)) != static_cast<std::size_t>(count))
            throw AudioReadError("unexpected end of file");
    } else {
        throw AudioReadError("unexpected end of file");
    }
    pos_ += count;
}

}  // namespace vorn
