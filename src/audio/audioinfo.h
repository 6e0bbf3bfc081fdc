// Analysis of one MP3 file: the first MPEG audio frame and the one after it
// (validity), a Xing header (variable bit rate), a trailing ID3v1 tag and the
// playing time. Only small pieces of the file are read: at most 10296 bytes
// by the first-frame search, then 4, 12 and 128 bytes at fixed places.
#pragma once

#include "audio/audiostream.h"
#include "audio/id3v1tag.h"
#include "audio/mpegframehdr.h"

#include <cstdint>
#include <string>

namespace vorn {

class TAudioInfo {
public:
    static constexpr std::int32_t kDefaultScanLimit = 10240;

    // The first frame's header; its Valid is the file's validity.
    TMpegFrameHdr Header;
    // Offset of the first frame from the start of the analysed region; -1 none.
    std::int32_t FirstFrameOffset = -1;
    // A Xing header was found.
    bool IsVBR = false;
    // The trailing tag.
    TID3v1Tag Tag;
    // Playing time in milliseconds, always whole seconds.
    std::int32_t DurationMs = 0;
    // How far the first-frame search reads.
    std::int32_t ScanLimit = kDefaultScanLimit;
    // Size of the file in bytes; -1 when not available.
    std::int32_t FileSize = -1;
    // The file's time stamp in DOS date-time form (local time); -1 when not available.
    std::int32_t FileAge = -1;
    // The file's attribute bits (kAttr* below); 0 when not available.
    std::int32_t FileAttributes = 0;
    // Bytes read by the last analysis (for measurements).
    std::int64_t BytesRead = 0;

    // Attribute bits in the usual DOS layout.
    static constexpr std::int32_t kAttrReadOnly = 0x01;
    static constexpr std::int32_t kAttrHidden = 0x02;
    static constexpr std::int32_t kAttrArchive = 0x20;

    void Reset();

    // Analyses a whole file. A blank name leaves the reset state. A file that
    // cannot be opened or read, or whose figures overflow the 32-bit
    // arithmetic (256 MiB or more), throws AudioReadError; the fields then
    // hold the reset state plus whatever the analysis reached.
    void LoadFromFile(const std::string& fileName);

    // Analyses the region of size bytes that starts at the stream's position
    // (cut to the bytes the stream has). Throws AudioReadError like LoadFromFile.
    void Analyse(TAudioStream& stream, std::int64_t size);
};

}  // namespace vorn
