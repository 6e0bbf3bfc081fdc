// A project recovered from a unit's image: events from the three tables,
// the audio files as "sound-NN.mp3" from the flash bytes (analysed as the
// sound page does), the memory size from the unit's status, the title from
// the project name in block 4 and one line saying where it came from.
// Event descriptions and the summary texts are not in the unit: they stay
// empty.
#pragma once

#include "backup/unitimage.h"
#include "base/clock.h"
#include "link/unitstatus.h"
#include "project/projectrecord.h"

#include <span>
#include <string>
#include <vector>

namespace vorn {

// "sound-07.mp3" for audio entry 7.
std::string recoveredSoundName(std::size_t index);

// The recovered project's file name: the project name the unit holds, when
// it is a plain file name ending in ".psf" (any case); "recovered.psf" otherwise.
std::string recoveredProjectName(const SetupLayout& layout);

// The events of the setup file's three tables, into a record that was reset.
void eventsFromSetup(std::span<const std::uint8_t> setup, ProjectRecord& record);

struct Recovery {
    bool ok = false;
    std::string message;          // why not
    std::string projectPath;      // the .psf written
    std::vector<std::string> files;  // the sound files written, entry order
    // Said when a download of the recovered project would place the files
    // elsewhere than the unit has them (a restore of the image does not); in
    // the program's language.
    std::string placementNote;
};

// Recovers the project from imagePath (the image as a backup keeps it:
// block 0 on) into folder (with a trailing '/'): the sound files, then the
// project file. status: the unit's, for the memory size and the identity;
// when: the moment of the read, for the line in the comments.
Recovery recoverProject(const std::string& imagePath, const UnitStatus& status, const std::string& folder,
                        const LocalDateTime& when);

}  // namespace vorn
