// Every text the link's windows and vornctl show about the unit, in one place.
// Windows-1252 bytes (all ASCII here). The texts the windows show are marked
// for translation; vornctl and the history keep them in English.
#pragma once

#include "base/translatable.h"

#include <string>

namespace vorn::linktext {

// Messages.
inline constexpr const char* kNoConnection =
    VORN_TR_NOOP("vorn", "VORN-Console was unable to establish a connection with your VORN Hardware!");
inline constexpr const char* kDetectedOn =
    VORN_TR_NOOP("vorn", "The VORN Hardware was detected on LPT");  // followed by the number
// A port outside the six rows: followed by its name, "port 0xD010 (parport0)".
inline constexpr const char* kDetectedOnPort = VORN_TR_NOOP("vorn", "The VORN Hardware was detected on ");
// The line that follows a failed connection, in the download's report too.
inline constexpr const char* kCheckCable =
    VORN_TR_NOOP("vorn",
                 "Make sure that the VORN Hardware is powered, and connected via the assigned communications "
                 "port and attached communications cable.");
inline constexpr const char* kNotDetectedHead = VORN_TR_NOOP("vorn", "The VORN Hardware was not detected!");
// Two lines: the head, then kCheckCable.
inline const std::string kNotDetected = std::string(kNotDetectedHead) + "\r\n" + kCheckCable;
inline constexpr const char* kUpdateSuccessful = VORN_TR_NOOP("vorn", "Update Successful!");
inline constexpr const char* kEraseSuccessful = VORN_TR_NOOP("vorn", "FLASH memory erased successfully!");
inline constexpr const char* kEraseFailed =
    VORN_TR_NOOP("vorn", "VORN-Console was unable to perform the \"Erase and Reset\" command");
// Asked before the advanced dialog's erase and zero commands; No is the default.
inline constexpr const char* kEraseQuestion =
    VORN_TR_NOOP("vorn",
                 "Erase the whole flash memory of the VORN Hardware? It will hold no project until the next download.");
// The erase's progress over its commands: "Erasing: 512 of 1024".
inline constexpr const char* kErasingStart = VORN_TR_NOOP("vorn", "Erasing: ");
inline constexpr const char* kErasingOf = VORN_TR_NOOP("vorn", " of ");
// In the program's language, for the windows' progress line.
inline std::string erasingText(int done, int total)
{
    return localText(kErasingStart) + std::to_string(done) + localText(kErasingOf) + std::to_string(total);
}
inline constexpr const char* kZeroClockQuestion =
    VORN_TR_NOOP("vorn", "Set the clock of the VORN Hardware to zero? Every timer stops until the clock is set again.");

// The port check and the note after a connection failure (portcheck.h).
// PATH, GROUP and HOLDER stand for the device, the group that owns it and
// the driver that holds the port.
inline constexpr const char* kCannotUse =
    VORN_TR_NOOP("vorn", "VORN-Console cannot use ");  // the port's name, ": ", why
inline constexpr const char* kCanUse = VORN_TR_NOOP("vorn", "can be used ");  // followed by how
inline constexpr const char* kCannotBeUsed = VORN_TR_NOOP("vorn", "cannot be used: ");  // followed by why
inline constexpr const char* kOtherPortUsable =
    VORN_TR_NOOP("vorn", "This PC's NAME can be used: choose it under Options > Ports, or with vornctl --port.");
inline constexpr const char* kOtherPortUnusable =
    VORN_TR_NOOP("vorn", "This PC's NAME cannot be used either: ");  // followed by why
inline constexpr const char* kSeePortCheck = VORN_TR_NOOP(
    "vorn",
    "\"vornctl ports\" and the Check Ports button of Options > Ports list every port of this PC and what to do.");
inline constexpr const char* kHowDirect = VORN_TR_NOOP("vorn", "by direct port access");
inline constexpr const char* kHowDirectUnlisted =
    VORN_TR_NOOP("vorn", "by direct port access (the PC lists no port at this address)");
inline constexpr const char* kHowPpdev = VORN_TR_NOOP("vorn", "through PATH (Linux ppdev)");
inline constexpr const char* kNoPortHere = VORN_TR_NOOP("vorn", "the PC shows no port at this address.");
inline constexpr const char* kNoPortHereLockdown = VORN_TR_NOOP(
    "vorn",
    "the PC shows no port at this address, and kernel lockdown (/sys/kernel/security/lockdown) refuses direct "
    "port access even to root. Ports that the kernel shows still work through ppdev.");
inline constexpr const char* kPpdevNotLoaded = VORN_TR_NOOP(
    "vorn",
    "PATH is missing: the ppdev driver is not loaded. Load it with \"sudo modprobe ppdev\"; to load it at every "
    "start, add the line \"ppdev\" to /etc/modules.");
inline constexpr const char* kNoPermissionGroup = VORN_TR_NOOP(
    "vorn",
    "you may not open PATH, which belongs to the group \"GROUP\". The package's udev rule "
    "(70-vorn-console-parport.rules) gives the user at the desktop access; without it, or over a remote login, "
    "add your user to that group (\"sudo adduser $USER GROUP\") and log in again.");
inline constexpr const char* kNoPermission =
    VORN_TR_NOOP("vorn",
                 "you may not open PATH. The package's udev rule (70-vorn-console-parport.rules) gives the user at the "
                 "desktop access; without it, or over a remote login, add your user to the group that owns it "
                 "(\"ls -l PATH\" shows it) and log in again.");
inline constexpr const char* kHeldByOtherCopy =
    VORN_TR_NOOP("vorn",
                 "another copy of VORN-Console or vornctl is using it; try again when that program has finished.");
inline constexpr const char* kHeldByLp = VORN_TR_NOOP(
    "vorn",
    "the printer driver lp holds it. Unload it now with \"sudo modprobe -r lp\"; to keep it from loading at "
    "start, add the line \"blacklist lp\" to a file in /etc/modprobe.d (for example "
    "/etc/modprobe.d/no-lp.conf).");
inline constexpr const char* kHeldByDriver =
    VORN_TR_NOOP("vorn", "the driver HOLDER holds it. Close the program that uses it, or unload that driver.");
inline constexpr const char* kHeldByUnknown = VORN_TR_NOOP(
    "vorn",
    "another driver or program holds it, often the printer driver lp. Close that program, or unload the "
    "driver with \"sudo modprobe -r lp\"; to keep lp from loading at start, add the line \"blacklist lp\" to a "
    "file in /etc/modprobe.d (for example /etc/modprobe.d/no-lp.conf).");
inline constexpr const char* kPortUnusable =
    VORN_TR_NOOP("vorn", "PATH cannot be opened: ");  // followed by the system's reason
inline constexpr const char* kUsbPrinterAdapter =
    VORN_TR_NOOP("vorn", "USB printer adapter ");  // followed by its device
inline constexpr const char* kUsbAdapterReason =
    VORN_TR_NOOP("vorn",
                 "a USB printer adapter speaks only the printer protocol and cannot drive the unit's handshake lines. "
                 "Connect the unit to the PC's own parallel port or to a PCI or PCIe parallel port card.");
inline constexpr const char* kPciCard = VORN_TR_NOOP("vorn", "PCI parallel card ");  // followed by its slot and ids
// "PCI parallel card 0000:03:00.0 (vendor 0x9710, device 0x9805) at 0xD000"
inline constexpr const char* kPciVendor = VORN_TR_NOOP("vorn", " (vendor ");
inline constexpr const char* kPciDevice = VORN_TR_NOOP("vorn", ", device ");
inline constexpr const char* kPciAt = VORN_TR_NOOP("vorn", " at ");
inline constexpr const char* kPciNoDriver = VORN_TR_NOOP(
    "vorn",
    "no driver has taken this card. Load one with \"sudo modprobe parport_pc\" (\"sudo modprobe parport_serial\" "
    "for a card that also has serial ports), then \"sudo modprobe ppdev\".");
inline constexpr const char* kNoCandidate = VORN_TR_NOOP(
    "vorn",
    "This PC shows no parallel port: the kernel lists none under /proc/sys/dev/parport, and there is no PCI "
    "parallel card and no USB printer adapter. If it has a port, load its drivers with "
    "\"sudo modprobe parport_pc ppdev\".");
inline constexpr const char* kModes = VORN_TR_NOOP("vorn", "modes ");

// The port check's window and the buttons that open it.
inline constexpr const char* kCheckPortsCaption = VORN_TR_NOOP("vorn", "Check Ports ...");
inline constexpr char kCheckPortsKey = 'P';
inline constexpr const char* kCheckPortsHint = VORN_TR_NOOP(
    "vorn",
    "Lists every parallel port of this PC and says whether VORN-Console can use it, and if not, why and what "
    "to do");
inline constexpr const char* kPortCheckTitle = VORN_TR_NOOP("vorn", "Port Check");
inline constexpr const char* kPortCheckHeading = VORN_TR_NOOP("vorn", "The parallel ports of this PC");
inline constexpr const char* kPortCheckSomeUsable =
    VORN_TR_NOOP("vorn", "VORN-Console can use the ports that say \"can be used\".");
inline constexpr const char* kPortCheckNoneUsable =
    VORN_TR_NOOP("vorn", "VORN-Console can use none of these ports; each line says why and what to do.");

// A base address typed for "Other address ...", or vornctl --port.
inline constexpr const char* kOtherAddress = VORN_TR_NOOP("vorn", "Other address ...");
inline constexpr const char* kOtherAddressTitle = VORN_TR_NOOP("vorn", "Other Port Address");
inline constexpr const char* kOtherAddressPrompt = VORN_TR_NOOP(
    "vorn",
    "Base address of the port (hexadecimal, for example D010); its control register is at base + 2 and its "
    "status register at base + 1:");
inline constexpr const char* kNoSuchKernelPort = VORN_TR_NOOP(
    "vorn",
    "the kernel shows no such port (nothing under /proc/sys/dev/parport gives its base address). \"vornctl ports\" "
    "lists the ports of this PC.");
inline constexpr const char* kBaseNotHex =
    VORN_TR_NOOP("vorn", "The base address must be a hexadecimal number such as 0xD010.");
inline constexpr const char* kBaseOutOfRange =
    VORN_TR_NOOP("vorn",
                 "The base address must be from 0x1 to 0xFFFD, so that the port's three registers fit below 0x10000.");

// The port in use, in words: its name, then what the backend says.
inline constexpr const char* kPortPrefix = VORN_TR_NOOP("vorn", "Port: ");
inline constexpr const char* kDirectAccess = VORN_TR_NOOP("vorn", ", direct port access");
inline constexpr const char* kThrough = VORN_TR_NOOP("vorn", " through ");
inline constexpr const char* kPpdevName = VORN_TR_NOOP("vorn", " (Linux ppdev)");
inline constexpr const char* kNoPpdevDevice = VORN_TR_NOOP("vorn", ": no /dev/parport device for this port");
inline constexpr const char* kNoAccessShort = VORN_TR_NOOP("vorn", ": no access to the parallel port");

// Test dialog.
inline constexpr const char* kTestCommandOk = VORN_TR_NOOP("vorn", "Command Sent and Received OK");
inline constexpr const char* kTestCommsError = VORN_TR_NOOP("vorn", "Comms ERROR!");
inline constexpr const char* kTestDone = VORN_TR_NOOP("vorn", "DONE!");
inline constexpr const char* kTestUnsuccessful = VORN_TR_NOOP("vorn", "Unsuccessfull!");
inline constexpr const char* kTestEraseError = VORN_TR_NOOP("vorn", "Erase ERROR!");
inline constexpr const char* kTestReadCommandError = VORN_TR_NOOP("vorn", "Read Command ERROR!");
inline constexpr const char* kTestDataReadError = VORN_TR_NOOP("vorn", "Data read ERROR!");
inline constexpr const char* kTestCommunicationsError = VORN_TR_NOOP("vorn", "Communications Error!");

// Status report labels, in the order of the status dialog's rows.
inline constexpr const char* kLabelProductCode = VORN_TR_NOOP("vorn", "Product Code");
inline constexpr const char* kLabelSerialNumber = VORN_TR_NOOP("vorn", "Serial Number");
inline constexpr const char* kLabelFirmwareVersion = VORN_TR_NOOP("vorn", "Firmware version");
inline constexpr const char* kLabelUnitDateTime = VORN_TR_NOOP("vorn", "Unit date/time");
inline constexpr const char* kLabelMemorySize = VORN_TR_NOOP("vorn", "Memory Size");
inline constexpr const char* kLabelHardwareTriggers = VORN_TR_NOOP("vorn", "Hardware Triggers");
inline constexpr const char* kLabelOnboardTimers = VORN_TR_NOOP("vorn", "Onboard Timers");
inline constexpr const char* kLabelRs485Triggers = VORN_TR_NOOP("vorn", "RS485 Triggers");
inline constexpr const char* kLabelLastDownload = VORN_TR_NOOP("vorn", "Last Download");
inline constexpr const char* kLabelLastProject = VORN_TR_NOOP("vorn", "Last Project");

// Status values.
inline constexpr const char* kInstalled = VORN_TR_NOOP("vorn", "Installed");
inline constexpr const char* kNotInstalled = VORN_TR_NOOP("vorn", "Not Installed");
inline constexpr const char* kNoDate = "-";
inline constexpr const char* kMegabyteSuffix = " MByte";
inline constexpr const char* kFirmwarePrefix = "v ";
inline constexpr const char* kDownloadedOnPrefix = VORN_TR_NOOP("vorn", "Downloaded on ");

}  // namespace vorn::linktext
