// Every text the link's windows and vornctl show about the unit, in one place.
// Windows-1252 bytes (all ASCII here).
#pragma once

#include <string>

namespace vorn::linktext {

// Messages.
inline constexpr const char* kNoConnection = "VORN-Console was unable to establish a connection with your VORN Hardware!";
inline constexpr const char* kDetectedOn = "The VORN Hardware was detected on LPT";  // followed by the number
// A port outside the six rows: followed by its name, "port 0xD010 (parport0)".
inline constexpr const char* kDetectedOnPort = "The VORN Hardware was detected on ";
#define VORN_CHECK_CABLE_TEXT                                                                         \
    "Make sure that the VORN Hardware is powered, and connected via the assigned communications port and " \
    "attached communications cable."
// The line that follows a failed connection, in the download's report too.
inline constexpr const char* kCheckCable = VORN_CHECK_CABLE_TEXT;
inline constexpr const char* kNotDetected = "The VORN Hardware was not detected!\r\n" VORN_CHECK_CABLE_TEXT;
#undef VORN_CHECK_CABLE_TEXT
inline constexpr const char* kUpdateSuccessful = "Update Successful!";
inline constexpr const char* kEraseSuccessful = "FLASH memory erased successfully!";
inline constexpr const char* kEraseFailed = "VORN-Console was unable to perform the \"Erase and Reset\" command";
// Asked before the advanced dialog's erase and zero commands; No is the default.
inline constexpr const char* kEraseQuestion =
    "Erase the whole flash memory of the VORN Hardware? It will hold no project until the next download.";
// The erase's progress over its commands: "Erasing: 512 of 1024".
inline std::string erasingText(int done, int total)
{
    return "Erasing: " + std::to_string(done) + " of " + std::to_string(total);
}
inline constexpr const char* kZeroClockQuestion =
    "Set the clock of the VORN Hardware to zero? Every timer stops until the clock is set again.";

// The port check and the note after a connection failure (portcheck.h).
// PATH, GROUP and HOLDER stand for the device, the group that owns it and
// the driver that holds the port.
inline constexpr const char* kCannotUse = "VORN-Console cannot use ";        // the port's name, ": ", why
inline constexpr const char* kCanUse = "can be used ";                        // followed by how
inline constexpr const char* kCannotBeUsed = "cannot be used: ";              // followed by why
inline constexpr const char* kOtherPortUsable =
    "This PC's NAME can be used: choose it under Options > Ports, or with vornctl --port.";
inline constexpr const char* kOtherPortUnusable = "This PC's NAME cannot be used either: ";  // followed by why
inline constexpr const char* kSeePortCheck =
    "\"vornctl ports\" and the Check Ports button of Options > Ports list every port of this PC and what to do.";
inline constexpr const char* kHowDirect = "by direct port access";
inline constexpr const char* kHowDirectUnlisted = "by direct port access (the PC lists no port at this address)";
inline constexpr const char* kHowPpdev = "through PATH (Linux ppdev)";
inline constexpr const char* kNoPortHere = "the PC shows no port at this address.";
inline constexpr const char* kNoPortHereLockdown =
    "the PC shows no port at this address, and kernel lockdown (/sys/kernel/security/lockdown) refuses direct "
    "port access even to root. Ports that the kernel shows still work through ppdev.";
inline constexpr const char* kPpdevNotLoaded =
    "PATH is missing: the ppdev driver is not loaded. Load it with \"sudo modprobe ppdev\"; to load it at every "
    "start, add the line \"ppdev\" to /etc/modules.";
inline constexpr const char* kNoPermissionGroup =
    "you may not open PATH, which belongs to the group \"GROUP\". The package's udev rule "
    "(70-vorn-console-parport.rules) gives the user at the desktop access; without it, or over a remote login, "
    "add your user to that group (\"sudo adduser $USER GROUP\") and log in again.";
inline constexpr const char* kNoPermission =
    "you may not open PATH. The package's udev rule (70-vorn-console-parport.rules) gives the user at the "
    "desktop access; without it, or over a remote login, add your user to the group that owns it "
    "(\"ls -l PATH\" shows it) and log in again.";
inline constexpr const char* kHeldByOtherCopy =
    "another copy of VORN-Console or vornctl is using it; try again when that program has finished.";
inline constexpr const char* kHeldByLp =
    "the printer driver lp holds it. Unload it now with \"sudo modprobe -r lp\"; to keep it from loading at "
    "start, add the line \"blacklist lp\" to a file in /etc/modprobe.d (for example "
    "/etc/modprobe.d/no-lp.conf).";
inline constexpr const char* kHeldByDriver =
    "the driver HOLDER holds it. Close the program that uses it, or unload that driver.";
inline constexpr const char* kHeldByUnknown =
    "another driver or program holds it, often the printer driver lp. Close that program, or unload the "
    "driver with \"sudo modprobe -r lp\"; to keep lp from loading at start, add the line \"blacklist lp\" to a "
    "file in /etc/modprobe.d (for example /etc/modprobe.d/no-lp.conf).";
inline constexpr const char* kPortUnusable = "PATH cannot be opened: ";  // followed by the system's reason
inline constexpr const char* kUsbPrinterAdapter = "USB printer adapter ";  // followed by its device
inline constexpr const char* kUsbAdapterReason =
    "a USB printer adapter speaks only the printer protocol and cannot drive the unit's handshake lines. "
    "Connect the unit to the PC's own parallel port or to a PCI or PCIe parallel port card.";
inline constexpr const char* kPciCard = "PCI parallel card ";  // followed by its slot and ids
inline constexpr const char* kPciNoDriver =
    "no driver has taken this card. Load one with \"sudo modprobe parport_pc\" (\"sudo modprobe parport_serial\" "
    "for a card that also has serial ports), then \"sudo modprobe ppdev\".";
inline constexpr const char* kNoCandidate =
    "This PC shows no parallel port: the kernel lists none under /proc/sys/dev/parport, and there is no PCI "
    "parallel card and no USB printer adapter. If it has a port, load its drivers with "
    "\"sudo modprobe parport_pc ppdev\".";
inline constexpr const char* kModes = "modes ";

// The port check's window and the buttons that open it.
inline constexpr const char* kCheckPortsCaption = "Check Ports ...";
inline constexpr char kCheckPortsKey = 'P';
inline constexpr const char* kCheckPortsHint =
    "Lists every parallel port of this PC and says whether VORN-Console can use it, and if not, why and what "
    "to do";
inline constexpr const char* kPortCheckTitle = "Port Check";
inline constexpr const char* kPortCheckHeading = "The parallel ports of this PC";
inline constexpr const char* kPortCheckSomeUsable = "VORN-Console can use the ports that say \"can be used\".";
inline constexpr const char* kPortCheckNoneUsable =
    "VORN-Console can use none of these ports; each line says why and what to do.";

// A base address typed for "Other address ...", or vornctl --port.
inline constexpr const char* kOtherAddress = "Other address ...";
inline constexpr const char* kOtherAddressTitle = "Other Port Address";
inline constexpr const char* kOtherAddressPrompt =
    "Base address of the port (hexadecimal, for example D010); its control register is at base + 2 and its "
    "status register at base + 1:";
inline constexpr const char* kNoSuchKernelPort =
    "the kernel shows no such port (nothing under /proc/sys/dev/parport gives its base address). \"vornctl ports\" "
    "lists the ports of this PC.";
inline constexpr const char* kBaseNotHex = "The base address must be a hexadecimal number such as 0xD010.";
inline constexpr const char* kBaseOutOfRange =
    "The base address must be from 0x1 to 0xFFFD, so that the port's three registers fit below 0x10000.";

// The port in use, in words: its name, then what the backend says.
inline constexpr const char* kPortPrefix = "Port: ";
inline constexpr const char* kDirectAccess = ", direct port access";
inline constexpr const char* kThrough = " through ";
inline constexpr const char* kPpdevName = " (Linux ppdev)";
inline constexpr const char* kNoPpdevDevice = ": no /dev/parport device for this port";
inline constexpr const char* kNoAccessShort = ": no access to the parallel port";

// Test dialog.
inline constexpr const char* kTestCommandOk = "Command Sent and Received OK";
inline constexpr const char* kTestCommsError = "Comms ERROR!";
inline constexpr const char* kTestDone = "DONE!";
inline constexpr const char* kTestUnsuccessful = "Unsuccessfull!";
inline constexpr const char* kTestEraseError = "Erase ERROR!";
inline constexpr const char* kTestReadCommandError = "Read Command ERROR!";
inline constexpr const char* kTestDataReadError = "Data read ERROR!";
inline constexpr const char* kTestCommunicationsError = "Communications Error!";

// Status report labels, in the order of the status dialog's rows.
inline constexpr const char* kLabelProductCode = "Product Code";
inline constexpr const char* kLabelSerialNumber = "Serial Number";
inline constexpr const char* kLabelFirmwareVersion = "Firmware version";
inline constexpr const char* kLabelUnitDateTime = "Unit date/time";
inline constexpr const char* kLabelMemorySize = "Memory Size";
inline constexpr const char* kLabelHardwareTriggers = "Hardware Triggers";
inline constexpr const char* kLabelOnboardTimers = "Onboard Timers";
inline constexpr const char* kLabelRs485Triggers = "RS485 Triggers";
inline constexpr const char* kLabelLastDownload = "Last Download";
inline constexpr const char* kLabelLastProject = "Last Project";

// Status values.
inline constexpr const char* kInstalled = "Installed";
inline constexpr const char* kNotInstalled = "Not Installed";
inline constexpr const char* kNoDate = "-";
inline constexpr const char* kMegabyteSuffix = " MByte";
inline constexpr const char* kFirmwarePrefix = "v ";
inline constexpr const char* kDownloadedOnPrefix = "Downloaded on ";

}  // namespace vorn::linktext
