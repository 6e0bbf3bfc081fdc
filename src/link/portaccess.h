// The port in use and the program's access to it, in words a user reads: for
// the status bar, the status dialog and vornctl, and the note that follows a
// connection failure when the program may not use the parallel port. The
// words come in the program's language (base/translatable.h): English in
// vornctl.
#pragma once

#include "link/link.h"

#include <string>
#include <string_view>

namespace vorn {

// "LPT2 (0x278)", or "port 0x2A0" for addresses outside the LPT table;
// with the kernel's name of the port there, "port 0xD010 (parport0)" (the
// six rows keep their names).
std::string portName(const PortAddresses& addresses, std::string_view kernelName = {});
struct PcPort;
std::string portName(const PcPort& port);
// What the port dialogs and vornctl say when the unit answered on port.
std::string detectedText(const PcPort& port);

// The port the program talks to and how: "LPT2 (0x278) through /dev/parport1 (Linux ppdev)".
std::string portInUseText(const PortAddresses& addresses, const PortIo& port);

// A connection failure's text, followed (after an empty line) by why the
// program has no port access and what to do, when that is the cause.
std::string withPortAdvice(const PortIo& port, std::string_view failure);

}  // namespace vorn
