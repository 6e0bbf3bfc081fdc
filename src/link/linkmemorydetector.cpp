/*
 * Reads the unit's status and returns its memory size, or, when the read fails, a message with
 * advice on port access.
 */
#include "link/linkmemorydetector.h"

#include "link/link.h"
#include "link/linktexts.h"
#include "link/portaccess.h"

namespace vorn {

MemoryDetection LinkMemoryDetector::detectMemory()
{
    MemoryDetection d;
    d.answered = link_.readUnitStatus();
    if (d.answered)
        d.memoryKB = link_.unitStatus().memoryKB;
    else
        d.failure = withPortAdvice(link_.port(), linktext::kNoConnection);
    return d;
}

}  // namespace vorn
