// The simulated unit's NOR flash: 1024 equal erase sectors, erased bytes read
// 0xFF and programming can only clear bits. Sectors that were never written
// since their last erase hold no storage, so a 64 MByte unit costs memory only
// for what it holds.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

namespace vorn::sim {

class FlashMemory {
public:
    static constexpr int kSectors = 1024;

    // bytes: the memory size, a power of two from 1024 bytes up.
    explicit FlashMemory(std::uint32_t bytes);

    std::uint32_t size() const { return size_; }
    std::uint32_t sectorSize() const { return sectorSize_; }

    // A byte; addresses past the end read 0xFF.
    std::uint8_t read(std::uint32_t address) const
    {
        if (address >= size_)
            return 0xFF;
        const auto& s = sectors_[address >> shift_];
        return s ? s[address & mask_] : 0xFF;
    }
    // NOR programming: the stored byte becomes old AND value. Returns false
    // (and changes nothing) for an address past the end.
    bool program(std::uint32_t address, std::uint8_t value);
    // Sets sector n (0..1023) to 0xFF; false when n is out of range.
    bool eraseSector(std::uint32_t n);

    // Sector contents, or nullptr when the sector is erased.
    const std::uint8_t* sectorData(std::uint32_t n) const { return sectors_[n].get(); }
    // Replaces a sector with sectorSize() bytes (used when loading state).
    void setSector(std::uint32_t n, const std::uint8_t* bytes);

    // Sectors changed since markClean(); a save writes only these.
    const std::bitset<kSectors>& dirty() const { return dirty_; }
    void markClean() { dirty_.reset(); }
    void markClean(std::uint32_t n) { dirty_.reset(n); }
    void markAllDirty() { dirty_.set(); }
    // Grows by one with every change; lets a copy of the flash be reused.
    std::uint64_t generation() const { return generation_; }

private:
    std::uint8_t* sectorFor(std::uint32_t n);

    std::uint32_t size_;
    std::uint32_t sectorSize_;
    int shift_ = 0;
    std::uint32_t mask_;
    std::vector<std::unique_ptr<std::uint8_t[]>> sectors_;
    std::bitset<kSectors> dirty_;
    std::uint64_t generation_ = 0;
};

}  // namespace vorn::sim
