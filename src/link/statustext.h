// The texts of the status report: what the status dialog shows in its rows,
// what "Copy" puts on the clipboard and what vornctl status prints.
// Labels and words come in the program's language; vornctl keeps English.
// The values are Windows-1252, as the unit's texts among them.
#pragma once

#include "link/unitstatus.h"

#include <cstdint>
#include <string>

namespace vorn {

// "dd/mm/yyyy hh:mm:ss  Weekday", or "-" when a clock field is out of range
// (day > 31, month > 12, hour > 24, minute > 59, second > 59, weekday > 7).
// Weekday 0 passes the range test but has no name: the text then ends after
// the time.
std::string unitDateText(const UnitStatus& status);
// "Installed" / "Not Installed".
std::string optionText(bool installed);
// memoryKB / 1024 to the nearest whole number (halves to even) + " MByte".
std::string memorySizeText(std::uint16_t memoryKB);
// "v 2.1".
std::string firmwareText(std::uint8_t major, std::uint8_t minor);
// The eight serial bytes in decimal, run together: the unit's identity
// wherever the program names a unit (status, history, backup, read dialog).
std::string serialText(const UnitStatus& status);
// The eight product-code characters (up to the first NUL byte, if any).
std::string productCodeText(const UnitStatus& status);
// "Downloaded on " + the record's date text.
std::string lastDownloadText(const DownloadRecord& record);

// The ten values, named after the status dialog's edits.
struct StatusTexts {
    std::string productcode, serialnum, firmwareversion, hardwaredt, memorysize;
    std::string hardtriggers, onboardtimers, softtriggers, lastdownload, lastproject;
};
// The unit date shows only when the unit has a clock (option bit 2); else "-".
StatusTexts statusTexts(const UnitStatus& status, const DownloadRecord& record);
// Ten lines "label\t\tvalue\r\n" in the order Product Code, Serial Number,
// Firmware version, Unit date/time, Memory Size, Hardware Triggers, RS485
// Triggers, Onboard Timers, Last Download, Last Project.
std::string copyReport(const StatusTexts& texts);

}  // namespace vorn
