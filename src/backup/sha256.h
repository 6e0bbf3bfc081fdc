// SHA-256 of bytes and of files, for the backup's manifest (through nettle).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vorn {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void update(const void* data, std::size_t size);
    // The digest as 64 lower-case hex digits; the object starts afresh.
    std::string hex();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// SHA-256 of a regular file's bytes; throws FileError.
std::string sha256OfFile(const std::string& path);

}  // namespace vorn
