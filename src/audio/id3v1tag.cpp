/*
 * Turns the last 128 bytes of an MP3 into text, track and genre fields. ReadFromStream finds the
 * block and hands it to ParseBlock, which checks the mark, cuts each text out with fieldText and
 * looks the genre up with genreName. A missing tag is not an error here: Present alone says
 * whether the other fields belong to the block just read.
 */
#include "audio/id3v1tag.h"

#include "audio/audiostream.h"

#include <array>

namespace vorn {

namespace {

// The ID3v1 genre list with its usual extension, indexed by the genre byte.
// Entry 133 carries the replacement name that current tag tools use.
constexpr std::array<std::string_view, kGenreCount> kGenreNames = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop",
    "Jazz", "Metal", "New Age", "Oldies", "Other", "Pop", "R&B", "Rap",
    "Reggae", "Rock", "Techno", "Industrial", "Alternative", "Ska", "Death Metal", "Pranks",
    "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk", "Fusion", "Trance",
    "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise",
    "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop",
    "Instrumental Rock", "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic",
    "Pop-Folk", "Eurodance", "Dream", "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40",
    "Christian Rap", "Pop/Funk", "Jungle", "Native American", "Cabaret", "New Wave",
    "Psychadelic", "Rave", "Showtunes", "Trailer", "Lo-Fi", "Tribal", "Acid Punk", "Acid Jazz",
    "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock",
    // Extension, 80 onwards.
    "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival",
    "Celtic", "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock",
    "Symphonic Rock", "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour",
    "Speech", "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus",
    "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad",
    "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo", "A capella",
    "Euro-House", "Dance Hall", "Goa", "Drum & Bass", "Club-House", "Hardcore", "Terror",
    "Indie", "BritPop", "Afro-Punk", "Polsk Punk", "Beat", "Christian Gangsta Rap",
    "Heavy Metal", "Black Metal", "Crossover", "Contemporary Christian", "Christian Rock",
    "Merengue", "Salsa", "Thrash Metal", "Anime", "JPop", "Synthpop",
};

// Layout of the tag block.
constexpr std::int32_t kTitleAt = 3, kArtistAt = 33, kAlbumAt = 63, kYearAt = 93, kCommentAt = 97;
constexpr std::int32_t kTextLength = 30, kYearLength = 4;
// The track mark and the track number are the last two bytes of the comment field, which spans 97
// to 126, so the two layouts overlap there.
constexpr std::int32_t kTrackMarkAt = 125, kTrackAt = 126, kGenreAt = 127;

// A text field: the bytes up to the first zero, without trailing blanks and
// control characters (leading blanks stay).
std::string fieldText(const std::uint8_t* block, std::int32_t at, std::int32_t length)
{
    std::int32_t end = 0;
    while (end < length && block[at + end] != 0)
        ++end;
    // Walks back from the end found above, so a field padded with blanks instead of zeros loses
    // them too; one of blanks alone becomes empty.
    while (end > 0) {
        const std::uint8_t c = block[at + end - 1];
        // The byte is compared unsigned, so accented letters from 0x80 up count as text and stay.
        if (c > 0x20 && c != 0x7F)
            break;
        --end;
    }
    return std::string(reinterpret_cast<const char*>(block + at), static_cast<std::size_t>(end));
}

}  // namespace

std::string_view genreName(std::int32_t genre)
{
    if (genre < 0 || genre >= kGenreCount)
        return {};
    return kGenreNames[static_cast<std::size_t>(genre)];
}

void TID3v1Tag::ParseBlock(const std::uint8_t* block, std::int32_t length)
{
    // Cleared before the checks, so an object used for a second file does not keep the first one's
    // Present. The other fields do keep their old values on an early return.
    Present = false;
    if (block == nullptr || length < kBlockSize)
        return;
    if (block[0] != 'T' || block[1] != 'A' || block[2] != 'G')
        return;
    Present = true;
    Title = fieldText(block, kTitleAt, kTextLength);
    Artist = fieldText(block, kArtistAt, kTextLength);
    Album = fieldText(block, kAlbumAt, kTextLength);
    Year = fieldText(block, kYearAt, kYearLength);
    Comment = fieldText(block, kCommentAt, kTextLength);
    // A zero at 125 and a nonzero byte after it mean a track number: 0 then 7 gives track 7, while
    // 0 then 0 gives none. That same zero ended the comment text above after at most 28
    // characters, so the track byte never gets into it.
    if (block[kTrackMarkAt] == 0 && block[kTrackAt] != 0) {
        NoTrackNumber = false;
        Track = block[kTrackAt];
    } else {
        NoTrackNumber = true;
        Track = 0;
    }
    Genre = block[kGenreAt];
    GenreName = std::string(genreName(Genre));
}

void TID3v1Tag::ReadFromStream(TAudioStream& stream, std::int64_t available)
{
    if (available < kBlockSize) {
        Present = false;
        return;
    }
    std::uint8_t block[kBlockSize];
    // Counted from where the stream stands: at position 500 with 1000 bytes available it seeks to
    // 1372 and reads up to 1499.
    stream.Seek(stream.Position() + (available - kBlockSize));
    stream.ReadExact(block, kBlockSize);
    ParseBlock(block, kBlockSize);
}

}  // namespace vorn
