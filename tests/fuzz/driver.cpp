// The plain driver of a fuzz target, for builds without libFuzzer: it replays
// every input of the corpus and then tries a fixed number of fresh inputs
// made from them by small changes (bit flips, bytes set to telling values,
// pieces inserted, cut, repeated or taken from another input). A fixed seed
// makes the run the same every time, so CI can afford it and a failure can be
// replayed:
//   fuzz_T [--mutations N] [--seed S] [--max-len L] [--write K FILE] CORPUS...
// CORPUS: files or folders of files. --write K FILE writes the K-th fresh
// input (counting from 1) to FILE instead of running anything.
#include "fuzztarget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Runs the target on an exact-size copy, so that a read past the end is a
// read past the end of the allocation.
void run(const Bytes& input)
{
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[input.size() ? input.size() : 1]);
    if (!input.empty())
        std::memcpy(copy.get(), input.data(), input.size());
    LLVMFuzzerTestOneInput(copy.get(), input.size());
}

class Mutator {
public:
    Mutator(std::uint64_t seed, std::size_t maxLen) : rng_(seed), maxLen_(maxLen) {}

    Bytes mutate(const std::vector<Bytes>& corpus)
    {
        Bytes b = corpus.empty() ? Bytes{} : corpus[below(corpus.size())];
        const std::size_t changes = 1 + below(4);
        for (std::size_t i = 0; i < changes; ++i)
            change(b, corpus);
        if (b.size() > maxLen_)
            b.resize(maxLen_);
        return b;
    }

private:
    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    std::uint8_t byte() { return static_cast<std::uint8_t>(below(256)); }

    void change(Bytes& b, const std::vector<Bytes>& corpus)
    {
        static constexpr std::uint8_t kTelling[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x1B, 0x07, 0x0A, 0x0D,
                                                    0x20, 0x2F, 0x30, 0x39, 0x40, 0x4F, 0x78, 0xE2, 0x9B, 0xC2};
        static constexpr std::uint32_t kWide[] = {0, 1, 0x7F, 0xFF, 0x100, 0x1FF, 0x200, 0x7FFF, 0x8000, 0xFFFF,
                                                  0x10000, 0xFFFFFF, 0x1000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
        switch (below(b.empty() ? 3 : 10)) {
        case 0:  // insert a few bytes
        case 1: {
            const std::size_t at = below(b.size() + 1), n = 1 + below(8);
            Bytes piece(n);
            for (auto& x : piece)
                x = below(2) ? byte() : kTelling[below(std::size(kTelling))];
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
            break;
        }
        case 2: {  // a piece of another input, inserted
            if (corpus.empty())
                break;
            const Bytes& other = corpus[below(corpus.size())];
            if (other.empty())
                break;
            const std::size_t from = below(other.size()), n = 1 + below(std::min<std::size_t>(other.size() - from, 64));
            const std::size_t at = below(b.size() + 1);
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + n));
            break;
        }
        case 3:  // flip a bit
            b[below(b.size())] ^= static_cast<std::uint8_t>(1u << below(8));
            break;
        case 4:  // a telling byte
            b[below(b.size())] = kTelling[below(std::size(kTelling))];
            break;
        case 5:  // a random byte
            b[below(b.size())] = byte();
            break;
        case 6: {  // a telling 16- or 32-bit value, either byte order
            const std::uint32_t v = kWide[below(std::size(kWide))];
            const std::size_t width = below(2) ? 2 : 4, at = below(b.size());
            const bool big = below(2);
            for (std::size_t k = 0; k < width && at + k < b.size(); ++k)
                b[at + k] = static_cast<std::uint8_t>(v >> (8 * (big ? width - 1 - k : k)));
            break;
        }
        case 7: {  // cut a piece out
            const std::size_t at = below(b.size()), n = 1 + below(std::min<std::size_t>(b.size() - at, 32));
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
            break;
        }
        case 8: {  // repeat a piece
            const std::size_t at = below(b.size()), n = 1 + below(std::min<std::size_t>(b.size() - at, 16));
            const Bytes piece(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
            for (std::size_t r = 1 + below(4); r > 0; --r)
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
            break;
        }
        case 9:  // shorten
            b.resize(below(b.size()));
            break;
        }
    }

    std::mt19937_64 rng_;
    std::size_t maxLen_;
};

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t mutations = 0, seed = 1, writeIndex = 0;
    std::size_t maxLen = 1 << 20;
    std::string writePath;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--mutations" && i + 1 < argc)
            mutations = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--max-len" && i + 1 < argc)
            maxLen = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--write" && i + 2 < argc) {
            writeIndex = std::strtoull(argv[++i], nullptr, 10);
            writePath = argv[++i];
        } else if (std::filesystem::is_directory(a)) {
            for (const auto& e : std::filesystem::directory_iterator(a))
                if (e.is_regular_file())
                    inputs.push_back(e.path());
        } else {
            inputs.push_back(a);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    std::vector<Bytes> corpus;
    for (const auto& p : inputs)
        corpus.push_back(readFile(p));

    Mutator mutator(seed, maxLen);
    if (writeIndex > 0) {
        Bytes b;
        for (std::uint64_t k = 1; k <= writeIndex; ++k)
            b = mutator.mutate(corpus);
        std::ofstream(writePath, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                          static_cast<std::streamsize>(b.size()));
        return 0;
    }
    for (const Bytes& input : corpus)
        run(input);
    for (std::uint64_t k = 1; k <= mutations; ++k)
        run(mutator.mutate(corpus));
    std::printf("%s: %zu inputs replayed, %llu fresh inputs (seed %llu), no failure\n", argv[0], corpus.size(),
                static_cast<unsigned long long>(mutations), static_cast<unsigned long long>(seed));
    return 0;
}
