#include "audio/audiostream.h"

#include <cerrno>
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
    if (count < 0 || count > Size() - pos_)
        throw AudioReadError("unexpected end of data");
    if (count > 0)
        std::memcpy(dst, bytes_.data() + pos_, static_cast<std::size_t>(count));
    pos_ += count;
}

TFileAudioStream::TFileAudioStream(const std::string& path) : path_(path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec)
        throw AudioReadError(ec.message());
    if (std::filesystem::is_directory(status))
        throw AudioReadError(systemText(EISDIR));
    if (!std::filesystem::is_regular_file(status))
        throw AudioReadError("not a regular file");

    errno = 0;
    file_ = std::fopen(path.c_str(), "rb");
    if (file_ == nullptr)
        throw AudioReadError(systemText(errno != 0 ? errno : EIO));
    long end = -1;
    if (std::fseek(file_, 0, SEEK_END) == 0)
        end = std::ftell(file_);
    if (end < 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
        const int error = errno != 0 ? errno : EIO;
        std::fclose(file_);
        file_ = nullptr;
        throw AudioReadError(systemText(error));
    }
    size_ = end;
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
    if (position == pos_)
        return;
    if (std::fseek(file_, static_cast<long>(position), SEEK_SET) != 0)
        throw AudioReadError(systemText(errno != 0 ? errno : EIO));
    pos_ = position;
}

void TFileAudioStream::ReadExact(std::uint8_t* dst, std::int32_t count)
{
    if (count < 0)
        throw AudioReadError("negative read");
    if (count == 0)
        return;
    errno = 0;
    const std::size_t got = std::fread(dst, 1, static_cast<std::size_t>(count), file_);
    pos_ += static_cast<std::int64_t>(got);
    if (got != static_cast<std::size_t>(count)) {
        if (std::ferror(file_))
            throw AudioReadError(systemText(errno != 0 ? errno : EIO));
        throw AudioReadError("unexpected end of file");
    }
}

}  // namespace vorn
