// The summary dialog's Auto Detect over the link: reads the unit's status.
#pragma once

#include "project/memorydetector.h"

namespace vorn {

class Link;

class LinkMemoryDetector : public MemoryDetector {
public:
    explicit LinkMemoryDetector(Link& link) : link_(link) {}
    MemoryDetection detectMemory() override;

private:
    Link& link_;
};

}  // namespace vorn
