// The conversion options that vornctl convert and assign --convert share.
#pragma once

#include "cli/projectcli.h"
#include "base/regularfile.h"
#include "convert/converter.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vorn::cli {

// --preset speech|music|hq, --rate HZ, --bitrate KBPS, --mono, --trim DBFS, --loudness LUFS,
// --lead-in SECONDS.
extern const std::vector<OptionDef> kConvertOptions;

// The settings the options ask for (the speech preset when none is named),
// with the unit's per-file limit. False with the reason in error.
bool convertSettingsFromArgs(const CommandArgs& args, ConvertSettings& settings, std::string& error);

// Sets settings.leadInSeconds from --lead-in, if given, and checks the whole.
bool leadInFromArgs(const CommandArgs& args, ConvertSettings& settings, std::string& error);

// The line that says what a conversion made.
void printConverted(const std::string& input, const std::string& output, const ConvertSettings& settings,
                    const ConvertOutcome& outcome, std::ostream& out);

// Converts input to output, showing progress on a terminal and stopping at
// Ctrl+C. Prints what was made on out; returns false with the reason
// printed on err (also for a stop).
bool runConversion(const std::string& input, const std::string& output, const ConvertSettings& settings,
                   std::ostream& out, std::ostream& err);

// The MP3 that assign --convert made where no file stood before. Unless
// kept, it is removed when the guard goes (the bind was refused), provided
// the name still leads to the very file made.
class MadeFileGuard {
public:
    MadeFileGuard() = default;
    MadeFileGuard(const MadeFileGuard&) = delete;
    MadeFileGuard& operator=(const MadeFileGuard&) = delete;
    ~MadeFileGuard();
    void made(const std::string& path);
    void keep() { path_.clear(); }

private:
    std::string path_;
    std::optional<FileIdentity> identity_;
};

// assign's --convert: converts file into projectFolder and points file at
// the MP3 made; an MP3 that did not exist before goes into guard. Returns 0
// to go on (also without --convert), otherwise the exit status, with the
// reason printed.
int convertForAssign(const CommandArgs& args, const std::string& projectFolder, std::string& file,
                     std::ostream& out, std::ostream& err, MadeFileGuard& guard);

}  // namespace vorn::cli
