// One byte at an I/O address: the only way the program reaches the cable.
// Backends: direct port I/O, Linux ppdev, the simulated unit, an empty port.
#pragma once

#include <cstdint>
#include <string>

namespace vorn {

class PortIo {
public:
    virtual ~PortIo() = default;
    virtual std::uint8_t in(std::uint16_t address) = 0;
    virtual void out(std::uint16_t address, std::uint8_t value) = 0;
    // The link uses the port with these registers from now on (said at start
    // and at every change of port). A backend that must prepare its access to
    // a port's registers does it here; the others need not listen.
    virtual void portChosen(std::uint16_t dataPort, std::uint16_t controlPort, std::uint16_t statusPort)
    {
        (void)dataPort;
        (void)controlPort;
        (void)statusPort;
    }
    // Asked before every unit command; a backend that needs no preparation
    // returns true.
    virtual bool requestAccess() { return true; }
    // Shown to the user so that it is always clear what is being programmed.
    virtual std::string describe() const = 0;
    // The words that follow a port's name ("LPT2 (0x278)") to say how this
    // backend reaches the port whose data register is at dataPort, with their
    // leading punctuation: " through /dev/parport1", ": no access ...".
    virtual std::string reachText(std::uint16_t dataPort) const
    {
        (void)dataPort;
        return " through " + describe();
    }
    // Why this backend reaches no port at all and what the user can do about
    // it, in plain words; empty when ports can be reached.
    virtual std::string accessProblem() const { return {}; }
};

}  // namespace vorn
