// A project record as JSON (vornctl show --json) and back (vornctl import).
//
// The document is one object: the summary texts, memorySizeKB, copyAudioFiles,
// downloadStamp; audioFiles (the filled audio slots); clearedAudioSlots (the
// free audio slots last emptied by a clear operation, whose stereo byte is 0,
// where a free slot of a new project holds 1); hardwareTriggers, timers and
// rs485Triggers (the programmed slots). Texts are UTF-8 and keep their
// line breaks as the file does (CR LF).
//
// Reading back takes exactly these keys, every one of them, and checks every
// value against the record's ranges before anything is built. For a record
// that the program wrote, writing and reading back gives the same record,
// field for field (the bytes after a counted text's length aside).
#pragma once

#include "base/jsonreader.h"
#include "project/projectrecord.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace vorn {

// Writes the record as described above, with two-blank indentation.
void writeProjectJson(const ProjectRecord& record, std::ostream& out);

struct ProjectImport {
    bool ok = false;
    // What is wrong: the key (with the audio or event slot it belongs to)
    // and what it must hold, e.g. "timers[slot 3].hour: must be a whole
    // number 0..23, not 24". Names from the document are given as they are:
    // a caller that prints them makes them safe for its output.
    std::string error;
};

// Reads a document into record, built afresh (a new project's record with the
// document's values). On any error the record is left as it was.
ProjectImport importProjectJson(std::string_view json, ProjectRecord& record, const JsonLimits& limits = {});

}  // namespace vorn
