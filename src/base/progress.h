// How long work (transfer, erase, read, verify, convert, copy) says how far
// it has come and learns that the user wants it stopped.
#pragma once

#include <cstdint>

namespace vorn {

enum class ProgressPhase {
    Transfer,  // blocks of the file being sent
    Erase,
    Read,
    Verify,
    Convert,
    Copy,
    Download,  // the whole download: one step per file sent
};

class ProgressObserver {
public:
    virtual ~ProgressObserver() = default;
    // done of total units of the phase (blocks, commands, frames, bytes);
    // total 0 when it is not known.
    virtual void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total)
    {
        (void)phase, (void)done, (void)total;
    }
    // Asked after every unit; true stops the work.
    virtual bool cancelled() { return false; }
};

}  // namespace vorn
