// Every text the link's windows and vornctl show about the unit, in one place.
// Windows-1252 bytes (all ASCII here).
#pragma once

#include <string>

namespace vorn::linktext {

// Messages.
inline constexpr const char* kNoConnection = "VORN-Console was unable to establish a connection with your VORN Hardware!";
inline constexpr const char* kDetectedOn = "The VORN Hardware was detected on LPT";  // followed by the number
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

// Why no port can be reached, said after a connection failure when the
// program has no access to the parallel port at all. PATH and GROUP stand for
// the device and the group that owns it.
inline constexpr const char* kNoPortAccess = "VORN-Console has no access to the parallel port: ";
inline constexpr const char* kNoParallelPort =
    "this PC shows no parallel port (there is no /dev/parport device). If it has one, load its drivers with "
    "\"sudo modprobe parport_pc ppdev\".";
inline constexpr const char* kPpdevNotLoaded =
    "PATH is missing. Load the ppdev module with \"sudo modprobe ppdev\".";
inline constexpr const char* kNoPermissionGroup =
    "you may not open PATH. Add your user to the group \"GROUP\" that owns it "
    "(\"sudo adduser $USER GROUP\"), then log out and in again.";
inline constexpr const char* kNoPermission =
    "you may not open PATH. Add your user to the group that owns it (\"ls -l PATH\" shows it), then log "
    "out and in again.";
inline constexpr const char* kPortBusy =
    "PATH is in use by another driver or program, often the printer driver lp. Close that program, or "
    "unload the driver with \"sudo modprobe -r lp\".";
inline constexpr const char* kPortUnusable = "PATH cannot be used: ";  // followed by the system's reason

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
inline constexpr const char* kWeekdayNames[7] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                 "Friday", "Saturday", "Sunday"};

}  // namespace vorn::linktext
