// Auto Detect as the summary dialog sees it: asks the connected unit for its
// memory size. The application wires it to the link (link/linkmemorydetector.h),
// so that the project folder does not reach up to the link.
#pragma once

#include <cstdint>
#include <string>

namespace vorn {

struct MemoryDetection {
    bool answered = false;    // the unit answered
    std::uint16_t memoryKB = 0;
    std::string failure;      // the message to show when it did not
};

class MemoryDetector {
public:
    virtual ~MemoryDetector() = default;
    // Asks the unit; lets window messages run while it waits.
    virtual MemoryDetection detectMemory() = 0;
};

}  // namespace vorn
