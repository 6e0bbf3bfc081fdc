// Station mode's fixture: a cable end that simulated units are plugged into
// and pulled from, units told apart by their serial number, and a project of
// one hardware trigger with its sound files.
#pragma once

#include "download/downloadfixture.h"
#include "link/portio.h"
#include "project/project.h"
#include "sim/simulatedunit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn::dltest {

// The end of the cable that units are plugged into; nothing plugged reads as
// an absent unit.
class Socket : public PortIo {
public:
    std::uint8_t in(std::uint16_t address) override { return unit ? unit->in(address) : 0xFF; }
    void out(std::uint16_t address, std::uint8_t value) override
    {
        if (unit)
            unit->out(address, value);
    }
    std::string describe() const override { return "socket"; }
    PortIo* unit = nullptr;
};

// An 8 MB unit whose serial number ends in last ("0001234" + last).
inline sim::SimConfig unitConfig(std::uint8_t last)
{
    sim::SimConfig c;
    c.memoryMB = 8;
    c.serial[7] = last;
    return c;
}

// A saved project in dir, named name, whose trigger 1 plays file 1; one
// sound file of each size in sizes is bound to entries 1, 2, ...
inline ProjectDocument stationProject(const TempFolder& dir, const std::vector<std::uint64_t>& sizes,
                                      const std::string& name = "project")
{
    static const char* const files[] = {"one.mp3", "two.mp3", "three.mp3"};
    ProjectDocument doc;
    doc.record = newRecord(8192);
    doc.projectPath = dir / (name + ".psf");
    doc.projectFolder = dir.path();
    doc.projectOpen = true;
    for (std::size_t i = 0; i < sizes.size() && i < 3; ++i)
        bindAudio(doc.record, i + 1, makeFile(dir / files[i], sizes[i], static_cast<int>(i + 1)));
    doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    createProjectFile(doc.projectPath, doc.record);
    return doc;
}

}  // namespace vorn::dltest
