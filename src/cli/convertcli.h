// The conversion options that vornctl convert and assign --convert share.
#pragma once

#include "cli/projectcli.h"
#include "convert/converter.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vorn::cli {

// --preset speech|music|hq, --rate HZ, --bitrate KBPS, --mono, --trim DBFS, --loudness LUFS.
extern const std::vector<OptionDef> kConvertOptions;

// The settings the options ask for (the speech preset when none is named),
// with the unit's per-file limit. False with the reason in error.
bool convertSettingsFromArgs(const CommandArgs& args, ConvertSettings& settings, std::string& error);

// Converts input to output, showing progress on a terminal and stopping at
// Ctrl+C. Prints what was made on out; returns false with the reason
// printed on err (also for a stop).
bool runConversion(const std::string& input, const std::string& output, const ConvertSettings& settings,
                   std::ostream& out, std::ostream& err);

// assign's --convert: converts file into projectFolder and points file at
// the MP3 made. Returns 0 to go on (also without --convert), otherwise the
// exit status, with the reason printed.
int convertForAssign(const CommandArgs& args, const std::string& projectFolder, std::string& file,
                     std::ostream& out, std::ostream& err);

}  // namespace vorn::cli
