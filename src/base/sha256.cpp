/*
 * Feeds bytes piece by piece into a nettle context kept behind a private State, so that the header
 * needs no nettle types, and reads whole files in 64 KiB pieces so that memory use does not grow
 * with the file.
 */
#include "base/sha256.h"

#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"

#include <fcntl.h>
#include <nettle/sha2.h>

#include <vector>

namespace vorn {

struct Sha256::State {
    sha256_ctx ctx;
};

Sha256::Sha256() : state_(std::make_unique<State>())
{
    sha256_init(&state_->ctx);
}

Sha256::~Sha256() = default;

void Sha256::update(const void* data, std::size_t size)
{
    sha256_update(&state_->ctx, size, static_cast<const std::uint8_t*>(data));
}

std::string Sha256::hexDigest()
{
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&state_->ctx, sizeof digest, digest);  // also starts afresh
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : digest) {
        // High digit first: byte 0xA7 gives "a7".
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string sha256OfFile(const std::string& path)
{
    Fd fd(openRegular(path, O_RDONLY));
    Sha256 sha;
    std::vector<std::uint8_t> buffer(1 << 16);
    for (;;) {
        const auto got = readUpTo(fd.get(), buffer.data(), buffer.size());
        if (!got)
            throwFileError(path);
        // Zero bytes means the end of the file; an empty file thus gives the digest of no data.
        if (*got == 0)
            break;
        sha.update(buffer.data(), *got);
    }
    return sha.hexDigest();
}

}  // namespace vorn
