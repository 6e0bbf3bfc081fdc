/*
 * Stores the simulated unit's state in a folder and reads it back: a small text file for the
 * settings, and one binary file per flash sector that holds data. readUnitState parses everything
 * into local copies and hands them over after the last check. writeUnitState brings a whole folder
 * in line with the flash; from then on LiveState makes the small updates, removing a sector's file
 * on erase, creating it whole at the first block and patching it through a descriptor kept open.
 * Both writers build the text with unitText, whose entries must match what readUnitState takes.
 */
#include "sim/unitstate.h"

#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <map>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace vorn::sim {

namespace {

constexpr const char* kUnitFile = "unit.txt";
constexpr const char* kFlashFolder = "flash";
constexpr const char* kFirstLine = "vorn-simulated-unit 1";
// Bounds what is read into memory. For values the reader accepts, unitText produces fewer than 200
// bytes.
constexpr std::uintmax_t kMaxUnitFileSize = 4096;
// About 300 years either way: more than any clock the unit can show.
constexpr std::int64_t kMaxClockOffset = std::int64_t(300) * 366 * 86400;

// Sector 7 gives "sector-0007.bin". The zero padding keeps names at the 15 characters
// parseSectorFileName insists on.
std::string sectorFileName(std::uint32_t n)
{
    char name[32];
    std::snprintf(name, sizeof name, "sector-%04u.bin", unsigned(n));
    return name;
}

// "sector-NNNN.bin" with NNNN below 1024.
bool parseSectorFileName(const std::string& name, std::uint32_t& n)
{
    // 7 characters of prefix, 4 digits and 4 of extension make 15. Checking the length first keeps
    // the fixed offsets below inside the name.
    if (name.size() != 15 || name.compare(0, 7, "sector-") != 0 || name.compare(11, 4, ".bin") != 0)
        return false;
    const char* first = name.data() + 7;
    const auto [end, ec] = std::from_chars(first, first + 4, n);
    // from_chars stops at the first non-digit, so "12a4" would pass as 12 without the test of end.
    // "1024" parses but fails the range test.
    return ec == std::errc() && end == first + 4 && n < FlashMemory::kSectors;
}

// The whole text must be the number: "32x" is refused because end falls short of last. On a range
// failure value already holds the refused number, so callers pass locals, not the caller's state.
template <typename T>
bool parseNumber(const std::string& text, T& value, T low, T high)
{
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && !text.empty() && value >= low && value <= high;
}

// Splits at any white space, so repeated blanks and a '\r' at the end of a line disappear.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

// Returns false so that a check can set the message and leave in one statement.
bool fail(std::string& error, const std::string& folder, const std::string& why)
{
    error = "the simulated unit's state in " + folder + " is damaged: " + why;
    return false;
}

// Hexadecimal keeps the spaces of a product code from being taken for word separators when the
// line is split. The loop variable is unsigned because a negative char would index outside kHex.
std::string hexOf(const std::string& bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : bytes) {
        s += kHex[c >> 4];
        s += kHex[c & 0x0F];
    }
    return s;
}

// The inverse of hexOf, also accepting lower case. In "4G" from_chars stops after one digit, which
// the test of end catches. After a failure bytes may hold the part decoded so far.
bool unhex(const std::string& text, std::string& bytes)
{
    if (text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned v = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, v, 16);
        if (ec != std::errc() || end != text.data() + i + 2)
            return false;
        bytes += char(v);
    }
    return true;
}

// Replaces a file through a temporary name, so that a reader, or a program
// killed meanwhile, sees the old file or the new one. No fsync: the unit's
// state has to survive a killed program, as a real unit's flash would; a
// power loss of the PC is beyond what the simulation promises.
bool replaceFile(const fs::path& path, const void* bytes, std::size_t n, std::string& error)
{
    try {
        WholeFileOptions options;
        options.durable = false;
        writeFileAtomically(path.string(), bytes, n, options);
    } catch (const FileError& e) {
        error = std::string("cannot write ") + e.what();
        return false;
    }
    return true;
}

// Reads at most limit bytes of a regular file; false when it is none or
// cannot be read.
bool readSmallFile(const fs::path& path, std::size_t limit, std::string& bytes)
{
    int error = 0;
    Fd fd(tryOpenRegular(path.string(), O_RDONLY, error));
    if (fd.get() < 0)
        return false;
    // One byte more than the limit: filling it shows that the file is too long without asking for
    // its size. With a limit of 4096, got reaches 4097 and the result is false.
    bytes.assign(limit + 1, '\0');
    std::size_t got = 0;
    // read may deliver less than was asked for, so only a 0 marks the end of the file. A call
    // interrupted by a signal is repeated.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    bytes.resize(got);
    return got <= limit;
}

// A new entry has to be added here and in readUnitState together, since the reader refuses both
// missing and unknown keys. The bytes are cast to unsigned because a stream would print a uint8_t
// as a character.
std::string unitText(const SimConfig& config, std::int64_t clockOffsetSeconds, int playing)
{
    std::ostringstream text;
    text << kFirstLine << '\n'
         << "memoryMB " << config.memoryMB << '\n'
         << "options " << unsigned(config.options) << '\n'
         << "lpt " << config.lpt << '\n'
         << "firmware " << unsigned(config.firmwareMajor) << ' ' << unsigned(config.firmwareMinor) << '\n'
         << "serial";
    for (std::uint8_t b : config.serial)
        text << ' ' << unsigned(b);
    // The reader demands exactly 8 bytes, so the code is cut or padded with spaces: "ABC" is
    // written as 4142432020202020.
    std::string code = config.productCode.substr(0, 8);
    code.resize(8, ' ');
    text << '\n'
         << "productCode " << hexOf(code) << '\n'
         << "clockOffsetSeconds " << clockOffsetSeconds << '\n'
         << "playing " << playing << '\n';
    return text.str();
}

}  // namespace

bool readUnitState(const std::string& folder, UnitState& state, bool& found, std::string& error)
{
    found = false;
    const fs::path dir(folder);
    const fs::path unitFile = dir / kUnitFile;
    const fs::path flashDir = dir / kFlashFolder;
    std::error_code ec;
    if (!fs::exists(dir, ec))
        return true;
    if (!fs::is_directory(dir, ec)) {
        error = folder + " is not a folder";
        return false;
    }
    // A folder with neither unit.txt nor flash counts as holding no state yet. Sector files
    // without unit.txt are refused, because the memory size they belong to is unknown.
    if (!fs::exists(unitFile, ec)) {
        if (fs::exists(flashDir, ec))
            return fail(error, folder, std::string(kUnitFile) + " is missing");
        return true;
    }

    // unit.txt
    std::string unitBytes;
    if (!readSmallFile(unitFile, kMaxUnitFileSize, unitBytes))
        return fail(error, folder, std::string(kUnitFile) + " is not a small text file");
    std::istringstream in(unitBytes);
    std::string line;
    // Only this line needs the '\r' removed by hand; words() drops it from the later ones.
    if (std::getline(in, line) && !line.empty() && line.back() == '\r')
        line.pop_back();  // written on another system
    if (!in || line != kFirstLine)
        return fail(error, folder, std::string(kUnitFile) + " does not begin with \"" + kFirstLine + "\"");
    std::map<std::string, std::vector<std::string>> fields;
    while (std::getline(in, line)) {
        std::vector<std::string> w = words(line);
        if (w.empty())
            continue;
        const std::string key = w.front();
        w.erase(w.begin());
        // emplace leaves an existing key alone and reports it, so a repeated entry is an error
        // instead of one value silently winning.
        if (!fields.emplace(key, std::move(w)).second)
            return fail(error, folder, "\"" + key + "\" appears twice");
    }

    // Starts from the caller's configuration so that the settings unit.txt does not carry, the
    // faults and the trace path, keep their values.
    SimConfig cfg = state.config;
    std::int64_t offset = 0;
    int playing = 0;
    // Moves an entry out of fields if it has exactly n values. Whatever is left in fields after
    // all the calls is therefore an unknown entry.
    auto take = [&](const char* key, std::size_t n, std::vector<std::string>& out) {
        const auto it = fields.find(key);
        if (it == fields.end() || it->second.size() != n)
            return false;
        out = it->second;
        fields.erase(it);
        return true;
    };
    std::vector<std::string> v;
    unsigned u = 0, u2 = 0;
    // The range alone would let 24 through, hence the list of the four sizes.
    if (!take("memoryMB", 1, v) || !parseNumber(v[0], cfg.memoryMB, 8, 64)
        || (cfg.memoryMB != 8 && cfg.memoryMB != 16 && cfg.memoryMB != 32 && cfg.memoryMB != 64))
        return fail(error, folder, "memoryMB must be 8, 16, 32 or 64");
    if (!take("options", 1, v) || !parseNumber(v[0], u, 0u, 255u))
        return fail(error, folder, "options must be a number 0 to 255");
    cfg.options = std::uint8_t(u);
    if (!take("lpt", 1, v) || !parseNumber(v[0], cfg.lpt, 1, 6))
        return fail(error, folder, "lpt must be 1 to 6");
    if (!take("firmware", 2, v) || !parseNumber(v[0], u, 0u, 255u) || !parseNumber(v[1], u2, 0u, 255u))
        return fail(error, folder, "firmware must be two numbers 0 to 255");
    cfg.firmwareMajor = std::uint8_t(u);
    cfg.firmwareMinor = std::uint8_t(u2);
    if (!take("serial", 8, v))
        return fail(error, folder, "serial must be eight numbers 0 to 255");
    for (int i = 0; i < 8; ++i) {
        if (!parseNumber(v[i], u, 0u, 255u))
            return fail(error, folder, "serial must be eight numbers 0 to 255");
        cfg.serial[i] = std::uint8_t(u);
    }
    std::string code;
    if (!take("productCode", 1, v) || !unhex(v[0], code) || code.size() != 8)
        return fail(error, folder, "productCode must be 8 bytes in hexadecimal");
    cfg.productCode = code;
    if (!take("clockOffsetSeconds", 1, v) || !parseNumber(v[0], offset, -kMaxClockOffset, kMaxClockOffset))
        return fail(error, folder, "clockOffsetSeconds is not a number of seconds within 300 years");
    if (!take("playing", 1, v) || !parseNumber(v[0], playing, 0, 62))
        return fail(error, folder, "playing must be 0 to 62");
    if (!fields.empty())
        return fail(error, folder, "unknown entry \"" + fields.begin()->first + "\"");

    // flash/
    auto flash = std::make_unique<FlashMemory>(std::uint32_t(cfg.memoryMB) << 20);
    // Without a flash folder the new FlashMemory is kept as constructed, with no sector loaded.
    if (fs::exists(flashDir, ec)) {
        if (!fs::is_directory(flashDir, ec))
            return fail(error, folder, std::string(kFlashFolder) + " is not a folder");
        std::vector<std::uint8_t> buffer(flash->sectorSize());
        for (const fs::directory_entry& e : fs::directory_iterator(flashDir, ec)) {
            const std::string name = e.path().filename().string();
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
                continue;  // left over from an interrupted save
            std::uint32_t n = 0;
            if (!parseSectorFileName(name, n))
                return fail(error, folder, "unexpected file " + name + " in " + kFlashFolder);
            int openError = 0;
            Fd sector(tryOpenRegular(e.path().string(), O_RDONLY, openError));
            struct stat st {};
            // The sector size follows from memoryMB: 32 MB gives 32768 bytes, so files saved at
            // that size are refused if unit.txt says 64. fstat asks the open descriptor, so the
            // size belongs to the very file read next.
            if (sector.get() < 0 || ::fstat(sector.get(), &st) != 0 || st.st_size != off_t(flash->sectorSize()))
                return fail(error, folder,
                            name + " is not " + std::to_string(flash->sectorSize()) + " bytes long");
            if (!readAll(sector.get(), buffer.data(), buffer.size()))
                return fail(error, folder, "cannot read " + name);
            flash->setSector(n, buffer.data());
        }
        // A folder that cannot be opened gives an empty loop and sets ec. Without this test it
        // would pass for a fully erased flash.
        if (ec)
            return fail(error, folder, "cannot list " + std::string(kFlashFolder) + ": " + ec.message());
    }

    state.config = cfg;
    state.clockOffsetSeconds = offset;
    state.playing = playing;
    state.flash = std::move(flash);
    found = true;
    return true;
}

// With onlyChanged false, every sector is compared with the folder's files; with true, just the
// dirty ones are written or removed. The dirty marks are not cleared here. Returning at the first
// failure leaves the files handled before it in their new state.
bool writeUnitState(const std::string& folder, const SimConfig& config, std::int64_t clockOffsetSeconds, int playing,
                    const FlashMemory& flash, bool onlyChanged, std::string& error)
{
    const fs::path dir(folder);
    const fs::path flashDir = dir / kFlashFolder;
    std::error_code ec;
    fs::create_directories(flashDir, ec);
    if (ec) {
        error = "cannot create " + flashDir.string() + ": " + ec.message();
        return false;
    }

    if (!onlyChanged) {
        // Files of sectors that are erased now go; the others are rewritten below.
        std::vector<fs::path> stale;
        // A file left behind for an erased sector would be loaded as programmed data. The paths
        // are collected first so that the folder does not change while it is being listed.
        for (const fs::directory_entry& e : fs::directory_iterator(flashDir, ec)) {
            std::uint32_t n = 0;
            if (parseSectorFileName(e.path().filename().string(), n) && !flash.sectorData(n))
                stale.push_back(e.path());
        }
        for (const fs::path& p : stale) {
            fs::remove(p, ec);
            if (ec) {
                error = "cannot remove " + p.string() + ": " + ec.message();
                return false;
            }
        }
    }
    for (std::uint32_t n = 0; n < FlashMemory::kSectors; ++n) {
        if (onlyChanged ? !flash.dirty().test(n) : !flash.sectorData(n))
            continue;
        const fs::path file = flashDir / sectorFileName(n);
        // A dirty sector without data has been erased, so its file goes. fs::remove does not treat
        // a file that is already gone as an error.
        if (const std::uint8_t* bytes = flash.sectorData(n)) {
            if (!replaceFile(file, bytes, flash.sectorSize(), error))
                return false;
        } else {
            fs::remove(file, ec);
            if (ec) {
                error = "cannot remove " + file.string() + ": " + ec.message();
                return false;
            }
        }
    }

    // Written last: if a first save is interrupted earlier, the folder has flash but no unit.txt,
    // and readUnitState rejects it instead of loading part of the sectors.
    const std::string text = unitText(config, clockOffsetSeconds, playing);
    return replaceFile(dir / kUnitFile, text.data(), text.size(), error);
}

LiveState::LiveState(std::string folder) : folder_(std::move(folder)) {}

LiveState::~LiveState()
{
    closeSector();
}

// fd_ at -1 means that no file is open; fdSector_ has a meaning only while fd_ is not negative.
void LiveState::closeSector()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool LiveState::sectorErased(std::uint32_t n, std::string& error)
{
    // An unlinked file stays writable through an open descriptor. If it were kept, the next blocks
    // of this sector would go into a file that no longer has a name.
    if (fd_ >= 0 && fdSector_ == n)
        closeSector();
    const fs::path file = fs::path(folder_) / kFlashFolder / sectorFileName(n);
    // ENOENT is no failure: a sector that was already erased has no file.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        error = "cannot remove " + file.string() + ": " + openErrorText(errno);
        return false;
    }
    return true;
}

// Call it after the flash has taken the bytes, since they are copied from there. The range is
// split at sector borders: with 32768-byte sectors, 512 bytes at address 32760 become 8 bytes in
// sector 0 and 504 in sector 1.
bool LiveState::programmed(const FlashMemory& flash, std::uint32_t address, std::uint32_t count, std::string& error)
{
    const std::uint32_t size = flash.sectorSize();
    while (count > 0) {
        const std::uint32_t n = address / size, offset = address % size;
        const std::uint32_t part = std::min(count, size - offset);
        if (!writeInto(flash, n, offset, part, error))
            return false;
        address += part;
        count -= part;
    }
    return true;
}

bool LiveState::writeInto(const FlashMemory& flash, std::uint32_t n, std::uint32_t offset, std::uint32_t count,
                          std::string& error)
{
    const std::uint8_t* sector = flash.sectorData(n);
    if (!sector)
        return true;  // nothing was programmed after all: the sector is still erased
    const fs::path file = fs::path(folder_) / kFlashFolder / sectorFileName(n);
    // Successive blocks of one sector reuse the descriptor; another sector closes it first, so at
    // most one is open.
    if (fd_ < 0 || fdSector_ != n) {
        closeSector();
        int openError = 0;
        fd_ = tryOpenRegular(file.string(), O_WRONLY | O_NOFOLLOW, openError);
        if (fd_ < 0) {
            // Only a missing file leads to creation; any other error, such as a symbolic link
            // refused by O_NOFOLLOW, is reported. After creation fd_ stays -1, and the next block
            // opens the new file.
            if (openError != ENOENT) {
                error = "cannot write " + file.string() + ": " + openErrorText(openError);
                return false;
            }
            // The sector's first bytes since its erase: the whole sector file
            // appears at once, holding them.
            return replaceFile(file, sector, flash.sectorSize(), error);
        }
        fdSector_ = n;
    }
    const std::uint8_t* bytes = sector + offset;
    std::size_t done = 0;
    while (done < count) {
        // The position in the file equals the offset in the sector. pwrite takes it explicitly, so
        // a retry or a short write continues at offset + done.
        const ssize_t w = ::pwrite(fd_, bytes + done, count - done, off_t(offset + done));
        if (w < 0 && errno == EINTR)
            continue;
        // A result of 0 sets no errno, so it is reported as a full disk. Closing makes the next
        // call open the file afresh.
        if (w <= 0) {
            error = "cannot write " + file.string() + ": " + openErrorText(w < 0 ? errno : ENOSPC);
            closeSector();
            return false;
        }
        done += std::size_t(w);
    }
    return true;
}

bool LiveState::unitChanged(const SimConfig& config, std::int64_t clockOffsetSeconds, int playing, std::string& error)
{
    const std::string text = unitText(config, clockOffsetSeconds, playing);
    return replaceFile(fs::path(folder_) / kUnitFile, text.data(), text.size(), error);
}

}  // namespace vorn::sim
