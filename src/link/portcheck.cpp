/*
 * Turns what the system shows of parallel ports into one verdict per candidate, with the reason
 * when a port cannot be used. surveyPorts reads system files and folders; probePorts adds what
 * open, lock and claim did with each kernel port. The rules behind portCheck and portAdvice work
 * from the resulting PortFacts alone, and both go through addressLine, so a port at a given
 * address gets the same answer in either. facts.access is matched to survey.kernel by index, so
 * whoever fills it must keep that order.
 */
#include "link/portcheck.h"

#include "base/filelock.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "link/unitlock.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <linux/ppdev.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vorn {

namespace {

constexpr const char* kUsbFolder = "/dev/usb";
constexpr const char* kPciFolder = "/sys/bus/pci/devices";
constexpr const char* kLockdownFile = "/sys/kernel/security/lockdown";

// Three digits at least: 0x378 gives "0x378", 0xD010 gives "0xD010". The longest result is six
// characters and the terminator, which fits the buffer.
std::string hex(std::uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%03X", unsigned(value));
    return text;
}

// text with every key replaced by its value.
std::string fillIn(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values)
{
    // The search goes on behind the inserted value, so a value that contains its own key cannot
    // loop for ever. Keys are handled in order, so a later key is also found inside a value put in
    // earlier.
    for (const auto& [key, value] : values)
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    return text;
}

// The first line of a small system file, only the characters allowed kept,
// at most max of them.
std::string cleanLine(const std::optional<std::string>& text, bool (*allowed)(char), std::size_t max = 40)
{
    std::string line;
    if (!text)
        return line;
    for (char c : *text) {
        if (c == '\n' || line.size() >= max)
            break;
        if (allowed(c))
            line += c;
    }
    return line;
}

bool driverChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool hexChar(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) || c == 'x';
}

// A PCI slot name as the kernel makes them: "0000:03:00.0".
bool isSlotName(const std::string& name)
{
    if (name.empty() || name.size() > 16)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
}

// A hexadecimal number of at most 16 digits ("0x070100"), or nothing.
std::optional<unsigned long long> hexNumber(std::string_view text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    // Sixteen hexadecimal digits are 64 bits, so the sum below cannot overflow.
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    unsigned long long value = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        value = value * 16
                + static_cast<unsigned long long>(std::isdigit(static_cast<unsigned char>(c))
                                                      ? c - '0'
                                                      : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    return value;
}

// The start of the first I/O range in a PCI device's "resource" file (lines
// of "start end flags"; flag 0x100 marks an I/O range), or 0.
std::uint16_t firstIoRange(const std::optional<std::string>& text)
{
    if (!text)
        return 0;
    std::size_t at = 0;
    for (int line = 0; line < 17 && at < text->size(); ++line) {
        std::size_t end = text->find('\n', at);
        if (end == std::string::npos)
            end = text->size();
        const std::string_view row(text->data() + at, end - at);
        at = end + 1;
        std::optional<unsigned long long> fields[3];
        std::size_t pos = 0;
        for (auto& field : fields) {
            while (pos < row.size() && row[pos] == ' ')
                ++pos;
            // The last field has no space after it; min then turns npos into the row's length.
            // That keeps pos inside the row, so substr cannot throw and a missing field becomes an
            // empty one.
            const std::size_t stop = std::min(row.find(' ', pos), row.size());
            field = hexNumber(row.substr(pos, stop - pos));
            pos = stop;
        }
        // A row "0xd010 0xd017 0x40101" has flag 0x100 set, so the result is 0xD010. A start of 0
        // is skipped because 0 means no range to the callers, and one above 0xFFFF would not fit
        // the 16-bit result.
        if (fields[0] && fields[2] && (*fields[2] & 0x100) && *fields[0] != 0 && *fields[0] <= 0xFFFF)
            return static_cast<std::uint16_t>(*fields[0]);
    }
    return 0;
}

std::vector<KernelPort> kernelOf(const PortSurvey& survey)
{
    std::vector<KernelPort> kernel;
    for (const KernelPortState& k : survey.kernel)
        kernel.push_back(k.port);
    return kernel;
}

std::string modesPart(const std::string& modes)
{
    return modes.empty() ? "" : ", " + localText(linktext::kModes) + modes;
}

// Why a kernel port cannot be used, or empty when it can.
std::string kernelPortProblem(const KernelPortState& k, const DeviceAccess& a)
{
    const std::string path = k.port.device();
    // Tested first: the probe tries no claim on a port another copy has locked, so the survey's
    // holder would otherwise be reported as a foreign driver.
    if (a.otherCopy)
        return localText(linktext::kHeldByOtherCopy);
    if (a.openError == ENOENT || a.openError == ENXIO || a.openError == ENODEV)
        return fillIn(localText(linktext::kPpdevNotLoaded), {{"PATH", path}});
    if (a.openError == EACCES || a.openError == EPERM)
        return k.group.empty() ? fillIn(localText(linktext::kNoPermission), {{"PATH", path}})
                               : fillIn(localText(linktext::kNoPermissionGroup), {{"PATH", path}, {"GROUP", k.group}});
    // A ppdev claim on the port in use is taken as this program's own. With holder "ppdev0" and
    // inUse set, the next test passes over the holder; otherwise the program would report itself
    // as the obstacle.
    const bool ownClaim = a.inUse && k.holder.starts_with("ppdev");
    // A claim that succeeded outweighs the holder from the survey, which was read earlier and may
    // have let go since.
    if (a.openError == EBUSY || a.claimError != 0 || (!a.claimed && !ownClaim && !k.holder.empty())) {
        // When the port was busy but no holder was seen, an attached lp is named instead. With
        // neither, the text for an unknown holder is used.
        const std::string holder = !k.holder.empty() && !ownClaim ? k.holder : (k.lpAttached ? "lp" : "");
        if (holder == "lp")
            return localText(linktext::kHeldByLp);
        if (!holder.empty())
            return fillIn(localText(linktext::kHeldByDriver), {{"HOLDER", holder}});
        return localText(linktext::kHeldByUnknown);
    }
    if (a.openError != 0)
        return fillIn(localText(linktext::kPortUnusable), {{"PATH", path}}) + std::strerror(a.openError) + ".";
    // A default DeviceAccess has openError 0 and gets this far, so a port without an access entry
    // must be caught here or it would count as usable.
    if (!a.tried)
        return fillIn(localText(linktext::kPpdevNotLoaded), {{"PATH", path}});
    return {};
}

// The line of a port at addresses: a kernel port's when the kernel shows one
// at its base, else a port the PC does not show.
PortCheckLine addressLine(const PortFacts& facts, const PortAddresses& addresses, int lpt)
{
    PortCheckLine line;
    line.kind = lpt ? CandidateKind::LptRow : CandidateKind::OtherPort;
    line.address = hex(addresses.dataPort);
    line.addresses = addresses;
    const bool otherCopy = std::find(facts.otherCopyAt.begin(), facts.otherCopyAt.end(), addresses.dataPort)
                           != facts.otherCopyAt.end();
    for (std::size_t i = 0; i < facts.survey.kernel.size(); ++i) {
        const KernelPortState& k = facts.survey.kernel[i];
        if (k.port.base != addresses.dataPort)
            continue;
        line.name = portName(addresses, k.port.name);
        line.device = k.port.device();
        line.modes = k.port.modes;
        // The order decides: another copy's hold beats direct access, since both copies would then
        // drive the same registers. Direct access comes before the device's state because it does
        // not go through the device, so a failed open or claim does not count.
        if (otherCopy) {
            line.detail = localText(linktext::kHeldByOtherCopy);
        } else if (facts.directAccess) {
            line.usable = true;
            line.detail = localText(linktext::kHowDirect);
        } else {
            const DeviceAccess access = i < facts.access.size() ? facts.access[i] : DeviceAccess{};
            line.detail = kernelPortProblem(k, access);
            // An empty reason is what makes the port usable, so detail is tested before it is
            // overwritten with the way to reach it.
            line.usable = line.detail.empty();
            if (line.usable)
                line.detail = fillIn(localText(linktext::kHowPpdev), {{"PATH", line.device}});
        }
        return line;
    }
    line.name = portName(addresses);
    // The address may belong to a card without a driver, which is a more exact reason than no port
    // here. With direct access the card needs no driver, so the tests below decide.
    for (const PciParallelCard& card : facts.survey.pciCards)
        if (card.ioBase != 0 && card.ioBase == addresses.dataPort && !facts.directAccess) {
            line.detail = localText(linktext::kPciNoDriver);
            return line;
        }
    if (otherCopy) {
        line.detail = localText(linktext::kHeldByOtherCopy);
    } else if (facts.directAccess) {
        line.usable = true;
        line.detail = localText(linktext::kHowDirectUnlisted);
    } else {
        line.detail = localText(facts.survey.lockdown ? linktext::kNoPortHereLockdown : linktext::kNoPortHere);
    }
    return line;
}

}  // namespace

PortSurvey surveyPorts(PortSystem& system)
{
    PortSurvey survey;
    for (KernelPort& port : kernelPorts(system)) {
        KernelPortState state;
        const std::string devices = std::string(kParportProcFolder) + "/" + port.name + "/devices";
        // Each driver attached to the port has an entry here, even while it does not hold the
        // claim; holder comes from the active file below.
        for (const std::string& name : system.listFolder(devices))
            state.lpAttached = state.lpAttached || name == "lp";
        const std::string active = cleanLine(system.readTextFile(devices + "/active"), driverChar);
        if (active != "none")
            state.holder = active;
        state.group = cleanLine(std::optional<std::string>(system.fileGroup(port.device())), driverChar, 32);
        state.port = std::move(port);
        survey.kernel.push_back(std::move(state));
    }
    for (const std::string& name : system.listFolder(kUsbFolder)) {
        if (name.size() < 3 || name.size() > 6 || name.compare(0, 2, "lp") != 0
            || !std::all_of(name.begin() + 2, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        survey.usbPrinters.push_back(std::string(kUsbFolder) + "/" + name);
    }
    std::sort(survey.usbPrinters.begin(), survey.usbPrinters.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const std::string& slot : system.listFolder(kPciFolder)) {
        if (!isSlotName(slot))
            continue;
        const std::string folder = std::string(kPciFolder) + "/" + slot;
        const auto deviceClass = hexNumber(cleanLine(system.readTextFile(folder + "/class"), hexChar));
        // The low byte is the programming interface and is shifted out: 0x070100 >> 8 is 0x0701. A
        // driver link shows that a driver has taken the card.
        if (!deviceClass || (*deviceClass >> 8) != 0x0701 || system.linkTarget(folder + "/driver"))
            continue;
        survey.pciCards.push_back({slot, cleanLine(system.readTextFile(folder + "/vendor"), hexChar, 6),
                                   cleanLine(system.readTextFile(folder + "/device"), hexChar, 6),
                                   firstIoRange(system.readTextFile(folder + "/resource"))});
    }
    std::sort(survey.pciCards.begin(), survey.pciCards.end(),
              [](const auto& a, const auto& b) { return a.slot < b.slot; });
    // The file lists the modes with the active one in brackets, as in "none [integrity]
    // confidentiality", so the brackets must be part of the search. An unreadable file counts as
    // no lockdown.
    const auto lockdown = system.readTextFile(kLockdownFile);
    survey.lockdown = lockdown && lockdown->size() < 200
                      && (lockdown->find("[integrity]") != std::string::npos
                          || lockdown->find("[confidentiality]") != std::string::npos);
    return survey;
}

std::string PortCheckLine::text() const
{
    std::string text = name;
    // A USB adapter's name already ends in its device path, so the path is not repeated.
    if (!device.empty() && name.find(device) == std::string::npos)
        text += ", " + device;
    text += modesPart(modes);
    text += ": ";
    text += usable ? localText(linktext::kCanUse) + detail + "." : localText(linktext::kCannotBeUsed) + detail;
    return text;
}

bool PortCheck::anyUsable() const
{
    return std::any_of(lines.begin(), lines.end(), [](const PortCheckLine& l) { return l.usable; });
}

PortCheck portCheck(const PortFacts& facts)
{
    PortCheck check;
    for (const PcPort& port : pcPorts(kernelOf(facts.survey)))
        check.lines.push_back(addressLine(facts, port.addresses, port.lpt));
    for (const std::string& device : facts.survey.usbPrinters) {
        PortCheckLine line;
        line.kind = CandidateKind::UsbPrinter;
        line.name = localText(linktext::kUsbPrinterAdapter) + device;
        line.device = device;
        line.detail = localText(linktext::kUsbAdapterReason);
        check.lines.push_back(line);
    }
    for (const PciParallelCard& card : facts.survey.pciCards) {
        PortCheckLine line;
        line.kind = CandidateKind::PciCard;
        line.name = localText(linktext::kPciCard) + card.slot;
        if (!card.vendor.empty() && !card.device.empty())
            line.name += localText(linktext::kPciVendor) + card.vendor + localText(linktext::kPciDevice) + card.device
                         + ")";
        // Without an I/O range the card keeps an empty address and stays unusable even with direct
        // access, as there are no registers to reach.
        if (card.ioBase != 0) {
            line.address = hex(card.ioBase);
            line.name += localText(linktext::kPciAt) + line.address;
            line.addresses = portAtBase(card.ioBase);
        }
        line.usable = facts.directAccess && card.ioBase != 0;
        line.detail = localText(line.usable ? linktext::kHowDirect : linktext::kPciNoDriver);
        check.lines.push_back(line);
    }
    // Judged by the survey and not by check.lines, which also holds rows for ports the PC does not
    // show.
    if (facts.survey.kernel.empty() && facts.survey.usbPrinters.empty() && facts.survey.pciCards.empty()
        && !facts.directAccess)
        check.summary = localText(linktext::kNoCandidate);
    return check;
}

PortCheckLine portCheckLine(const PortFacts& facts, const PortAddresses& port)
{
    return addressLine(facts, port, lptNumber(port));
}

std::string portAdvice(const PortFacts& facts, const PortAddresses& port)
{
    const PortCheckLine chosen = portCheckLine(facts, port);
    if (chosen.usable)
        return {};
    std::string text = localText(linktext::kCannotUse) + chosen.name + ": " + chosen.detail;
    const PortCheck check = portCheck(facts);
    for (const PortCheckLine& line : check.lines) {
        // The rows the PC shows no port at say nothing new.
        const bool shown = !line.device.empty() || line.kind == CandidateKind::PciCard
                           || line.kind == CandidateKind::OtherPort;
        // Leaving out the chosen port by name works because both lines get their name from
        // addressLine.
        if (!shown || line.name == chosen.name)
            continue;
        text += "\r\n";
        if (line.usable)
            text += fillIn(localText(linktext::kOtherPortUsable), {{"NAME", line.name}});
        else
            text += fillIn(localText(linktext::kOtherPortUnusable), {{"NAME", line.name}}) + line.detail;
    }
    if (!check.summary.empty())
        text += "\r\n" + check.summary;
    text += "\r\n";
    text += localText(linktext::kSeePortCheck);
    return text;
}

PortFacts probePorts(PortSystem& system, const PortCheckContext& context)
{
    PortFacts facts;
    facts.survey = surveyPorts(system);
    // A caller that already holds port registers should pass directAccess: the trial below ends by
    // switching off the first LPT row's registers, which would take away its own access.
    if (context.directAccess) {
        facts.directAccess = *context.directAccess;
    } else {
        const PortAddresses& row = kLptTable[0];
        facts.directAccess = system.ioperm(row.dataPort, 3, 1) == 0;
        if (facts.directAccess)
            system.ioperm(row.dataPort, 3, 0);
    }
    auto isInUse = [&](std::uint16_t base) { return context.inUse && context.inUse->dataPort == base; };
    for (const KernelPortState& k : facts.survey.kernel) {
        DeviceAccess access;
        access.tried = true;
        access.inUse = isInUse(k.port.base);
        // Cleared first so that a stale value is not taken for this failure; the fallback below
        // keeps a failure from being stored as 0, which means opened.
        errno = 0;
        const int fd = system.open(k.port.device(), O_RDWR | O_NONBLOCK);
        if (fd < 0) {
            access.openError = errno ? errno : ENOENT;
        } else {
            // The port this program holds is not tried further: its lock and
            // claim are this program's own.
            if (!isInUse(k.port.base)) {
                if (system.lock(fd, true) != 0) {
                    access.otherCopy = true;
                } else {
                    // A claim of a port that a driver holds would wait for it.
                    if (k.holder.empty()) {
                        // Reached when the survey saw no holder; otherwise claimed and claimError
                        // keep their defaults and kernelPortProblem goes by the holder.
                        errno = 0;
                        if (system.ioctl(fd, PPCLAIM, nullptr) != 0) {
                            access.claimError = errno ? errno : EBUSY;
                        } else {
                            // The claim is a trial and goes back at once, so other programs can
                            // use the port again.
                            access.claimed = true;
                            system.ioctl(fd, PPRELEASE, nullptr);
                        }
                    }
                    system.lock(fd, false);
                }
            }
            system.close(fd);
        }
        // Added for failures too: entry i must belong to survey.kernel entry i.
        facts.access.push_back(access);
    }
    // The lock files also cover ports that have no kernel device. The port in use is left out, as
    // its own lock would read as another copy's. Each acquire result is a temporary that ends with
    // its test, and Busy alone counts: a lock that fails for another reason says nothing about a
    // copy.
    if (!context.lockFolder.empty()) {
        std::vector<PortAddresses> ports;
        for (const PcPort& p : pcPorts(kernelOf(facts.survey)))
            if (!isInUse(p.addresses.dataPort))
                if (FileLock::acquire(portLockPath(context.lockFolder, p.addresses)).status == FileLock::Status::Busy)
                    facts.otherCopyAt.push_back(p.addresses.dataPort);
    }
    return facts;
}

PortCheck checkPorts(PortSystem& system, const PortCheckContext& context)
{
    return portCheck(probePorts(system, context));
}

}  // namespace vorn
