/*
 * Stores flash contents sector by sector, allocating a sector when a bit in it is first cleared
 * and freeing it on erase; each change marks the sector dirty and advances the generation, which
 * saves and copies rely on.
 */
#include "sim/flashmemory.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vorn::sim {

FlashMemory::FlashMemory(std::uint32_t bytes)
    : size_(bytes), sectorSize_(bytes / kSectors), mask_(bytes / kSectors - 1), sectors_(kSectors)
{
    if (bytes < kSectors || (bytes & (bytes - 1)) != 0)
        throw std::invalid_argument("flash size must be a power of two of at least 1024 bytes");
    // With 8 MByte a sector has 8192 bytes, so shift_ ends at 13 and mask_ is 0x1FFF; address
    // 0x2005 is then sector 1, offset 5.
    while ((std::uint32_t{1} << shift_) < sectorSize_)
        ++shift_;
}

std::uint8_t* FlashMemory::sectorFor(std::uint32_t n)
{
    auto& s = sectors_[n];
    if (!s) {
        s = std::make_unique<std::uint8_t[]>(sectorSize_);
        std::memset(s.get(), 0xFF, sectorSize_);
    }
    return s.get();
}

bool FlashMemory::program(std::uint32_t address, std::uint8_t value)
{
    if (address >= size_)
        return false;
    if (value == 0xFF)
        return true;  // clears no bit
    const std::uint32_t n = address >> shift_;
    std::uint8_t& b = sectorFor(n)[address & mask_];
    const std::uint8_t now = b & value;
    if (now != b) {
        b = now;
        dirty_.set(n);
        ++generation_;
    }
    return true;
}

bool FlashMemory::eraseSector(std::uint32_t n)
{
    if (n >= kSectors)
        return false;
    if (sectors_[n]) {
        sectors_[n].reset();
        dirty_.set(n);
        ++generation_;
    }
    return true;
}

void FlashMemory::setSector(std::uint32_t n, const std::uint8_t* bytes)
{
    if (n >= kSectors)
        return;
    // An all-0xFF sector must hold no storage, because a null pointer is how sectorData() and
    // eraseSector() recognise an erased one.
    if (std::all_of(bytes, bytes + sectorSize_, [](std::uint8_t b) { return b == 0xFF; }))
        sectors_[n].reset();
    else
        std::memcpy(sectorFor(n), bytes, sectorSize_);
    dirty_.set(n);
    ++generation_;
}

}  // namespace vorn::sim
