/*
 * Turns the kernel's parallel port entries into the list a user chooses from, and turns device
 * names and typed text into port addresses. kernelPorts() reads the entries through PortSystem,
 * pcPorts() merges them with the LPT table, and portOfDevice() looks one up by name. portAtBase()
 * decides which bases are usable, for kernel entries and typed addresses alike. Nothing is kept
 * between calls, so each kernelPorts() call reads the folder again.
 */
#include "link/pcports.h"

#include "link/linktexts.h"

#include <algorithm>
#include <cctype>

namespace vorn {

namespace {

// The number of "parportN" (N: 1..4 digits), or -1 for any other name.
int parportNumber(const std::string& name)
{
    constexpr std::string_view prefix = "parport";
    // At least one character and at most four must follow the prefix, so "parport" alone gives -1
    // and n cannot pass 9999.
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0)
        return -1;
    int n = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// The first decimal number of a /proc line ("53264\t53256\n"): 1..0xFFFF, or 0.
std::uint16_t firstNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    unsigned long value = 0;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Stops at the seventh digit, leading zeros included, long before value could overflow.
        if (++digits > 6)
            return 0;
        value = value * 10 + static_cast<unsigned long>(text[i] - '0');
    }
    // The number has to end at a blank, a tab, a newline or the end of the text: "888x" gives 0,
    // while "53264\t53256\n" gives 53264, which is 0xD010.
    if (digits == 0 || (i < text.size() && text[i] != '\t' && text[i] != ' ' && text[i] != '\n'))
        return 0;
    return value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

// The kernel's mode list, kept to the characters it is made of.
std::string modeList(const std::optional<std::string>& text)
{
    std::string modes;
    if (!text)
        return modes;
    for (char c : *text) {
        if (c == '\n' || modes.size() >= 80)
            break;
        // Other characters are dropped without ending the list, so "PCSPP, EPP" becomes
        // "PCSPP,EPP".
        if (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == ','
            || c == '_')
            modes += c;
    }
    return modes;
}

}  // namespace

std::vector<KernelPort> kernelPorts(PortSystem& system)
{
    std::vector<std::pair<int, KernelPort>> found;
    for (const std::string& name : system.listFolder(kParportProcFolder)) {
        const int number = parportNumber(name);
        if (number < 0)
            continue;
        const std::string folder = std::string(kParportProcFolder) + "/" + name;
        const auto text = system.readTextFile(folder + "/base-addr");
        // An unreadable file and a malformed number both become 0, which portAtBase() refuses, so
        // one test below covers them.
        const std::uint16_t base = text ? firstNumber(*text) : 0;
        if (!portAtBase(base))
            continue;  // no base, or no room for the three registers
        found.push_back({number, {name, base, modeList(system.readTextFile(folder + "/modes"))}});
    }
    // Sorted by number because as text "parport10" would come before "parport2". It must come
    // before the duplicate check, which keeps the first port at a base.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<KernelPort> ports;
    for (auto& entry : found) {
        KernelPort& port = entry.second;
        if (std::none_of(ports.begin(), ports.end(), [&](const KernelPort& p) { return p.base == port.base; }))
            ports.push_back(std::move(port));
    }
    return ports;
}

std::vector<PcPort> pcPorts(const std::vector<KernelPort>& kernel)
{
    std::vector<PcPort> ports;
    for (int i = 0; i < kLptCount; ++i) {
        PcPort row{kLptTable[i], i + 1, {}};
        // Matched by data register alone. There is no break, so in a list with two ports at one
        // base the last name would stay; kernelPorts() gives no such list.
        for (const KernelPort& k : kernel)
            if (k.base == row.addresses.dataPort)
                row.kernelName = k.name;
        ports.push_back(row);
    }
    // Ports at a table base already have their row above; the rest get lpt 0.
    for (const KernelPort& k : kernel)
        if (std::none_of(std::begin(kLptTable), std::end(kLptTable),
                         [&](const PortAddresses& row) { return row.dataPort == k.base; }))
            if (auto addresses = portAtBase(k.base))
                ports.push_back({*addresses, 0, k.name});
    return ports;
}

std::vector<PcPort> pcPorts(PortSystem& system)
{
    return pcPorts(kernelPorts(system));
}

std::optional<PortAddresses> portOfDevice(PortSystem& system, const std::string& device)
{
    constexpr std::string_view dev = "/dev/";
    // Needs at least one character after "/dev/"; the rest is compared whole with the kernel's
    // names.
    if (device.size() <= dev.size() || device.compare(0, dev.size(), dev) != 0)
        return std::nullopt;
    const std::string name = device.substr(dev.size());
    for (const KernelPort& k : kernelPorts(system))
        if (k.name == name)
            return portAtBase(k.base);
    return std::nullopt;
}

std::optional<PortAddresses> portAtBase(unsigned long base)
{
    if (base == 0 || base > kHighestPortBase)
        return std::nullopt;
    const auto b = static_cast<std::uint16_t>(base);
    // The members come in the order data, control, status: 0xD010 gives 0xD010, 0xD012, 0xD011.
    // The range check above keeps base + 2 within 16 bits.
    return PortAddresses{b, static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 1)};
}

// base is written only on success and error only on failure; the other one keeps its old value.
bool parseBaseAddress(std::string_view text, std::uint16_t& base, std::string& error)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    std::string_view digits = text;
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    unsigned long value = 0;
    // Four digits at most, so value fits 16 bits. "0x" alone leaves no digits, and "0x00378" has
    // five; both are refused as not hexadecimal.
    bool ok = !digits.empty() && digits.size() <= 4;
    for (char c : digits) {
        if (!ok || !std::isxdigit(static_cast<unsigned char>(c))) {
            ok = false;
            break;
        }
        // "D010" builds up as 13, 208, 3329, 53264.
        value = value * 16 + static_cast<unsigned long>(std::isdigit(static_cast<unsigned char>(c))
                                                            ? c - '0'
                                                            : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
    }
    if (!ok) {
        error = linktext::kBaseNotHex;
        return false;
    }
    // Well-formed but unusable bases such as "0" and "FFFE" end here, with a message of their own.
    if (!portAtBase(value)) {
        error = linktext::kBaseOutOfRange;
        return false;
    }
    base = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace vorn
