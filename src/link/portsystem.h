// The system calls and files through which the program reaches parallel
// ports and learns about them. HostPortSystem makes the calls for real;
// tests put a fake with its own /proc, /sys and /dev in its place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

class PortSystem {
public:
    virtual ~PortSystem() = default;
    // 0 on success, as the system call.
    virtual int ioperm(unsigned long from, unsigned long count, int turnOn) = 0;
    virtual std::uint8_t inb(std::uint16_t address) = 0;
    virtual void outb(std::uint8_t value, std::uint16_t address) = 0;
    // A file descriptor, or -1.
    virtual int open(const std::string& path, int flags) = 0;
    // 0 on success, as the system call.
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual void close(int fd) = 0;
    // An exclusive lock on fd without waiting (on), or its release; 0 on
    // success, as flock.
    virtual int lock(int fd, bool on) = 0;
    // Names of the entries of a folder (empty when it cannot be read).
    virtual std::vector<std::string> listFolder(const std::string& path) = 0;
    // A small text file's content (at most a few kilobytes), or nothing.
    virtual std::optional<std::string> readTextFile(const std::string& path) = 0;
    // The name of the group that owns a file, or empty when unknown.
    virtual std::string fileGroup(const std::string& path)
    {
        (void)path;
        return {};
    }
    // Where a symbolic link points, or nothing when path is not one.
    virtual std::optional<std::string> linkTarget(const std::string& path)
    {
        (void)path;
        return std::nullopt;
    }
};

class HostPortSystem : public PortSystem {
public:
    int ioperm(unsigned long from, unsigned long count, int turnOn) override;
    std::uint8_t inb(std::uint16_t address) override;
    void outb(std::uint8_t value, std::uint16_t address) override;
    int open(const std::string& path, int flags) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    void close(int fd) override;
    int lock(int fd, bool on) override;
    std::vector<std::string> listFolder(const std::string& path) override;
    std::optional<std::string> readTextFile(const std::string& path) override;
    std::string fileGroup(const std::string& path) override;
    std::optional<std::string> linkTarget(const std::string& path) override;
};

}  // namespace vorn
