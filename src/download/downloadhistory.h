// What the history says about a download and a verify: the result, the
// reason in plain words, and the image that was written.
#pragma once

#include "download/downloadworkflow.h"
#include "download/unitverify.h"
#include "link/linkhistory.h"

#include <string>

namespace vorn {

struct ImageDigest {
    std::string sha256;       // of the flash bytes from block 0 to the last block written
    std::uint64_t bytes = 0;  // how many bytes that is
};

// The image as a download with this setup file writes it (gaps erased, 0xFF).
// Throws FileError when a file cannot be read.
ImageDigest imageDigest(const ProjectRecord& record, const std::string& setupFilePath);

// Why a download did not succeed (or what went wrong after it), in words.
std::string downloadReason(const DownloadResult& result);

// The finished line of a download, from its result; projectFolder holds the
// setup file the download built.
void recordDownload(UnitRecord& record, const ProjectDocument& doc, const std::string& projectFolder,
                    const DownloadResult& result);
// The finished line of a verify.
void recordVerify(UnitRecord& record, const VerifyResult& result);

}  // namespace vorn
