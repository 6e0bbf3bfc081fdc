// Small helpers for reading and writing whole records through POSIX file
// descriptors, shared by the project and settings files.
#pragma once

#include <cstddef>
#include <optional>

namespace vorn {

// Closes the descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd();
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result (a delayed write error shows here).
    bool close();

private:
    int fd_;
};

// Writes all size bytes; false with errno set on an error.
bool writeAll(int fd, const void* data, std::size_t size);
// Reads exactly size bytes; false on an error or a short file (errno EIO).
bool readAll(int fd, void* data, std::size_t size);
// Reads until size bytes are in or the file ends; the count read, or
// nullopt with errno set on an error.
std::optional<std::size_t> readUpTo(int fd, void* data, std::size_t size);

}  // namespace vorn
