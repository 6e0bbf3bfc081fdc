#include "audio/audiostream.h"

#include "audio/mp3fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace vorn {
namespace {

using namespace vorn::testing;

// The file stream serves reads from a 4 KB window; whatever the order and
// size of the reads, it must give the file's bytes and refuse reads past its end.
TEST(FileAudioStream, ReadsMatchTheFileAnywhere)
{
    Bytes content(20000);
    std::mt19937 rng(7);
    for (auto& b : content)
        b = static_cast<std::uint8_t>(rng());
    TempFile file("stream.bin", content);
    TFileAudioStream stream(file.path());
    ASSERT_EQ(stream.Size(), 20000);

    struct Read {
        std::int64_t at;
        std::int32_t count;
    };
    const Read reads[] = {{0, 128},    {124, 128}, {4090, 12},  {19872, 128}, {0, 4},  {10000, 6000},
                          {19996, 4},  {4096, 1},  {3000, 4096}, {0, 20000},  {8191, 2}};
    for (const Read& r : reads) {
        SCOPED_TRACE(r.at);
        stream.Seek(r.at);
        Bytes got(static_cast<std::size_t>(r.count));
        stream.ReadExact(got.data(), r.count);
        EXPECT_TRUE(std::equal(got.begin(), got.end(), content.begin() + r.at));
        EXPECT_EQ(stream.Position(), r.at + r.count);
    }

    std::uint8_t buffer[8];
    stream.Seek(19996);
    EXPECT_THROW(stream.ReadExact(buffer, 5), AudioReadError);
    EXPECT_THROW(stream.Seek(20001), AudioReadError);
    EXPECT_THROW(stream.Seek(-1), AudioReadError);
}

TEST(FileAudioStream, RefusesWhatIsNotARegularFile)
{
    EXPECT_THROW(TFileAudioStream(std::filesystem::temp_directory_path().string()), AudioReadError);
    EXPECT_THROW(TFileAudioStream("/dev/null"), AudioReadError);
    EXPECT_THROW(TFileAudioStream(""), AudioReadError);
}

}  // namespace
}  // namespace vorn
