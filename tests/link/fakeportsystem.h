// An in-memory PC for the port backends and the port check: its /proc, /sys
// and /dev as a map of paths, and the system calls on them recorded.
#pragma once

#include "link/portsystem.h"

#include <sys/ioctl.h>
#include <linux/ppdev.h>

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorn::test {

// Tests fill the maps, hand the object to the code under test and then compare log with the calls
// they expect. The overrides only look things up; apart from log and permitted they change no
// state.
struct FakePortSystem : PortSystem {
    std::map<std::string, std::string> files;   // path -> content (folders follow from the paths)
    std::map<std::string, std::string> links;   // path -> target
    // Looked up before openErrors, so a path in both opens.
    std::map<std::string, int> devices;         // path -> fd of a device that opens
    std::map<std::string, int> openErrors;      // path -> errno of a refused open (ENOENT when absent)
    std::map<std::string, std::string> groups;  // path -> owning group
    // The refusal comes from the ioctl, after open and lock may have succeeded, and is logged like
    // a claim that works.
    std::set<int> claimRefused;                 // fds whose claim fails with claimError
    int claimError = EBUSY;
    std::set<int> lockedElsewhere;              // fds another program holds
    bool iopermAllowed = false;
    // Empty again once every range has been given back, which lets a test check the clean-up.
    std::map<unsigned long, unsigned long> permitted;  // from -> count, granted now
    // What every inb and every PPRSTATUS returns, whatever the address or fd. 0x78 is also the
    // idle pattern of FakeUnit.
    std::uint8_t statusValue = 0x78;
    // Calls in order, with numbers in decimal. Not recorded: ioperm, refused opens, reads of the
    // data and control registers, and the lookups of files, groups and links.
    std::vector<std::string> log;

    // A kernel port parportN at base (decimal in base-addr, as the kernel writes it).
    void kernelPort(int n, unsigned base, const std::string& modes = "PCSPP,TRISTATE")
    {
        // Only the kernel's entries are made here. Without deviceNode for the same n, opening
        // /dev/parportN fails with ENOENT, as when ppdev is not loaded.
        const std::string folder = "/proc/sys/dev/parport/parport" + std::to_string(n);
        // Base 0x378 becomes "888", a tab, "0" and a line end.
        files[folder + "/base-addr"] = std::to_string(base) + "\t0\n";
        files[folder + "/modes"] = modes + "\n";
        files[folder + "/devices/active"] = "none\n";
    }
    // Its /dev/parportN opens as fd.
    void deviceNode(int n, int fd) { devices["/dev/parport" + std::to_string(n)] = fd; }

    int ioperm(unsigned long from, unsigned long count, int on) override
    {
        // A refusal leaves permitted as it was and sets errno, as the real call does.
        if (!iopermAllowed) {
            errno = EPERM;
            return -1;
        }
        if (on)
            permitted[from] = count;
        else
            permitted.erase(from);
        return 0;
    }
    std::uint8_t inb(std::uint16_t address) override
    {
        // Address 0x379 is logged as "inb 889".
        log.push_back("inb " + std::to_string(address));
        return statusValue;
    }
    void outb(std::uint8_t value, std::uint16_t address) override
    {
        // The value comes before the address, as in the call: 5 to 0x37A gives "outb 5 890".
        log.push_back("outb " + std::to_string(value) + " " + std::to_string(address));
    }
    int open(const std::string& path, int) override
    {
        if (auto it = devices.find(path); it != devices.end()) {
            log.push_back("open " + path);
            return it->second;
        }
        auto error = openErrors.find(path);
        // A path in neither map counts as absent. Callers tell a missing driver from a missing
        // permission by this errno.
        errno = error == openErrors.end() ? ENOENT : error->second;
        return -1;
    }
    int ioctl(int fd, unsigned long request, void* arg) override
    {
        // Claim and release may pass a null arg; only the register requests below look at the
        // byte.
        auto* byte = static_cast<unsigned char*>(arg);
        if (request == PPCLAIM) {
            log.push_back("claim " + std::to_string(fd));
            if (!claimRefused.count(fd))
                return 0;
            errno = claimError;
            return -1;
        }
        // Reads of data and control give 0 without a log entry. A request not named here returns
        // -1 and leaves errno alone.
        if (request == PPRELEASE)
            log.push_back("release " + std::to_string(fd));
        else if (request == PPRSTATUS) {
            log.push_back("rstatus " + std::to_string(fd));
            *byte = statusValue;
        } else if (request == PPRDATA || request == PPRCONTROL) {
            *byte = 0x00;
        } else if (request == PPWDATA)
            log.push_back("wdata " + std::to_string(fd) + " " + std::to_string(*byte));
        else if (request == PPWCONTROL)
            log.push_back("wcontrol " + std::to_string(fd) + " " + std::to_string(*byte));
        else
            return -1;
        return 0;
    }
    void close(int fd) override { log.push_back("close " + std::to_string(fd)); }
    int lock(int fd, bool on) override
    {
        log.push_back((on ? "lock " : "unlock ") + std::to_string(fd));
        // Only taking a lock can fail; unlocking returns 0 even for a device held elsewhere. The
        // attempt is logged either way.
        return on && lockedElsewhere.count(fd) ? -1 : 0;
    }
    std::vector<std::string> listFolder(const std::string& path) override
    {
        // A set, because several paths may lie under one folder: the three files of parport0 give
        // its name once. It also sorts the names.
        std::set<std::string> names;
        // The slash keeps /dev/parport from matching /dev/parport0. A path that already ends in a
        // slash matches nothing.
        const std::string prefix = path + "/";
        auto add = [&](const std::string& p) {
            if (p.compare(0, prefix.size(), prefix) == 0) {
                const std::string rest = p.substr(prefix.size());
                // Cuts at the next slash, so deeper paths yield just the child folder; without a
                // slash the whole rest is the name.
                names.insert(rest.substr(0, rest.find('/')));
            }
        };
        for (const auto& [p, _] : files)
            add(p);
        for (const auto& [p, _] : links)
            add(p);
        for (const auto& [p, _] : devices)
            add(p);
        // A device that refuses to open is still seen in its folder.
        for (const auto& [p, _] : openErrors)
            add(p);
        return {names.begin(), names.end()};
    }
    std::optional<std::string> readTextFile(const std::string& path) override
    {
        auto it = files.find(path);
        if (it == files.end())
            return std::nullopt;
        return it->second;
    }
    std::string fileGroup(const std::string& path) override
    {
        auto it = groups.find(path);
        // An empty name stands for an unknown group, as for a path that does not exist.
        return it == groups.end() ? "" : it->second;
    }
    std::optional<std::string> linkTarget(const std::string& path) override
    {
        auto it = links.find(path);
        if (it == links.end())
            return std::nullopt;
        return it->second;
    }
};

}  // namespace vorn::test
