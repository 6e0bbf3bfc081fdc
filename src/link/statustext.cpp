/*
 * Turns a unit's status and download record into the texts of the report. statusTexts collects the
 * values, with a function of its own for most of them, and copyReport joins a finished set with
 * its labels. Nothing here talks to the unit or keeps state, so the texts are as old as the
 * records passed in.
 */
#include "link/statustext.h"

#include "base/daynames.h"
#include "link/linktexts.h"
#include "base/rounding.h"
#include "project/codepage.h"

#include <cstdio>

namespace vorn {

std::string unitDateText(const UnitStatus& s)
{
    // The weekday limit also guards the table access below: 7 reads kDayNames[6].
    if (s.day > 31 || s.month > 12 || s.hour > 24 || s.minute > 59 || s.second > 59 || s.weekday > 7)
        return linktext::kNoDate;
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04u %02u:%02u:%02u", unsigned(s.day), unsigned(s.month),
                  unsigned(unitDateTime(s).year), unsigned(s.hour), unsigned(s.minute), unsigned(s.second));
    std::string result = text;
    if (s.weekday >= 1)
        result += "  " + localCp1252(kDayNames[s.weekday - 1u].name);
    return result;
}

std::string optionText(bool installed)
{
    return localCp1252(installed ? linktext::kInstalled : linktext::kNotInstalled);
}

std::string memorySizeText(std::uint16_t memoryKB)
{
    // Halves go to the even neighbour: 2560 KB is 2.5 and gives 2, 3584 KB is 3.5 and gives 4.
    return std::to_string(roundHalfEven(memoryKB, 1024)) + linktext::kMegabyteSuffix;
}

std::string firmwareText(std::uint8_t major, std::uint8_t minor)
{
    return linktext::kFirmwarePrefix + std::to_string(major) + "." + std::to_string(minor);
}

std::string serialText(const UnitStatus& s)
{
    std::string text;
    // No padding and no separators: bytes 7, 0 and 12 give "7012". The dialog looks up the unit's
    // registered name by this text, so its form must not change.
    for (std::uint8_t b : s.serialBytes)
        text += std::to_string(b);
    return text;
}

std::string productCodeText(const UnitStatus& s)
{
    std::string text(s.productCode.begin(), s.productCode.end());
    // The string is built with its full length, so NUL bytes are still in it; a code without one
    // keeps all its characters.
    const auto nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    return text;
}

std::string lastDownloadText(const DownloadRecord& record)
{
    return localCp1252(linktext::kDownloadedOnPrefix) + record.lastDownloadText;
}

StatusTexts statusTexts(const UnitStatus& s, const DownloadRecord& record)
{
    StatusTexts t;
    t.productcode = productCodeText(s);
    t.serialnum = serialText(s);
    t.firmwareversion = firmwareText(s.firmwareMajor, s.firmwareMinor);
    // Without the timers option the clock bytes are not looked at, even if they would form a valid
    // date.
    t.hardwaredt = (s.options & kOptionTimers) ? unitDateText(s) : linktext::kNoDate;
    t.memorysize = memorySizeText(s.memoryKB);
    t.hardtriggers = optionText(s.options & kOptionHardwareTriggers);
    t.softtriggers = optionText(s.options & kOptionRs485Triggers);
    t.onboardtimers = optionText(s.options & kOptionTimers);
    t.lastdownload = lastDownloadText(record);
    t.lastproject = record.lastProjectName;
    return t;
}

std::string copyReport(const StatusTexts& t)
{
    namespace lt = linktext;
    // RS485 Triggers come before Onboard Timers here, the other way round from the dialog's rows.
    // Each label is paired with its own field, so the two orders are independent.
    const std::pair<const char*, const std::string*> lines[] = {
        {lt::kLabelProductCode, &t.productcode},     {lt::kLabelSerialNumber, &t.serialnum},
        {lt::kLabelFirmwareVersion, &t.firmwareversion}, {lt::kLabelUnitDateTime, &t.hardwaredt},
        {lt::kLabelMemorySize, &t.memorysize},       {lt::kLabelHardwareTriggers, &t.hardtriggers},
        {lt::kLabelRs485Triggers, &t.softtriggers},  {lt::kLabelOnboardTimers, &t.onboardtimers},
        {lt::kLabelLastDownload, &t.lastdownload},   {lt::kLabelLastProject, &t.lastproject},
    };
    std::string report;
    // Values are appended unconverted beside labels from localText, so the caller has to pass them
    // in the encoding it wants in the result.
    for (const auto& [label, value] : lines)
        report += localText(label) + "\t\t" + *value + "\r\n";
    return report;
}

}  // namespace vorn
