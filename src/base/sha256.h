// SHA-256 through the system's crypto library (nettle), fed piece by piece,
// and of a whole file.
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
    // The digest of everything fed so far, in lower-case hex (64 digits).
    std::string hexDigest();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// SHA-256 of a regular file's bytes; throws FileError.
std::string sha256OfFile(const std::string& path);

}  // namespace vorn
