#include "link/unitlock.h"

#include "link/pcports.h"
#include "link/portaccess.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace vorn {

std::string portBusyText(int lpt)
{
    return "the VORN Hardware on LPT" + std::to_string(lpt)
           + " is busy with another program; try again when that program has finished";
}

std::string portBusyText(const PortAddresses& port)
{
    if (const int lpt = lptNumber(port))
        return portBusyText(lpt);
    return "the VORN Hardware on " + portName(port)
           + " is busy with another program; try again when that program has finished";
}

std::string simulatedUnitBusyText(const std::string& folder)
{
    return "the simulated unit in " + folder + " is busy with another program; try again when that program has finished";
}

FileLock::Result lockSimulatedUnit(const std::string& folder, std::string& message)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        FileLock::Result r;
        message = folder + " cannot be used for the simulated unit: "
                  + (ec ? ec.message() : std::string("not a folder"));
        return r;
    }
    FileLock::Result r = FileLock::acquire((std::filesystem::path(folder) / kSimulatedUnitLockName).string());
    if (r.status == FileLock::Status::Busy)
        message = simulatedUnitBusyText(folder);
    else if (r.status == FileLock::Status::Failed)
        message = "the simulated unit in " + folder + " cannot be locked: " + r.error;
    return r;
}

std::string portLockFolder()
{
    // Making a lock file needs both rights on the folder: write to create the entry and search to
    // reach it.
    for (const char* folder : {"/run/lock", "/var/lock"}) {
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec) && ::access(folder, W_OK | X_OK) == 0)
            return folder;
    }
    std::error_code ec;
    std::string temp = std::filesystem::temp_directory_path(ec).string();
    return ec || temp.empty() ? "/tmp" : temp;
}

std::string portLockPath(const std::string& lockFolder, int lpt)
{
    return portLockPath(lockFolder, kLptTable[lpt - 1]);
}

std::string portLockPath(const std::string& lockFolder, const PortAddresses& port)
{
    char name[64];
    std::snprintf(name, sizeof name, "vorn-console-port-0x%X.lock", unsigned(port.dataPort));
    return (std::filesystem::path(lockFolder) / name).string();
}

LockedPort::LockedPort(std::unique_ptr<PortIo> inner, std::string lockFolder, const std::vector<PortAddresses>& ports)
    : inner_(std::move(inner)), folder_(std::move(lockFolder)), known_(std::begin(kLptTable), std::end(kLptTable))
{
    for (const PortAddresses& p : ports)
        if (std::find(known_.begin(), known_.end(), p) == known_.end())
            known_.push_back(p);
}

FileLock::Status LockedPort::lockPort(const PortAddresses& port, std::string* error)
{
    wanted_ = port;
    if (locked_ && port_ == port)
        return FileLock::Status::Locked;
    // The link has moved on: the port used before is free for others now.
    lock_.reset();
    locked_ = false;
    FileLock::Result r = FileLock::acquire(portLockPath(folder_, port));
    if (r.status == FileLock::Status::Locked) {
        lock_ = std::move(r.lock);
        locked_ = true;
        port_ = port;
        std::erase(busy_, port);
    } else if (r.status == FileLock::Status::Busy) {
        if (std::find(busy_.begin(), busy_.end(), port) == busy_.end())
            busy_.push_back(port);
    } else if (error) {
        *error = r.error;
    }
    return r.status;
}

bool LockedPort::acquire(int lpt, std::string& message)
{
    if (lpt < 1 || lpt > kLptCount) {
        message = "no such port: LPT" + std::to_string(lpt);
        return false;
    }
    return acquire(kLptTable[lpt - 1], message);
}

bool LockedPort::acquire(const PortAddresses& port, std::string& message)
{
    std::string error;
    switch (lockPort(port, &error)) {
    case FileLock::Status::Locked:
        return true;
    case FileLock::Status::Busy:
        message = portBusyText(port);
        return false;
    case FileLock::Status::Failed:
        break;
    }
    message = "the lock of " + portName(port) + " cannot be made: " + error;
    return false;
}

std::optional<PortAddresses> LockedPort::lockedPort() const
{
    if (!locked_)
        return std::nullopt;
    return port_;
}

std::vector<int> LockedPort::busyRows() const
{
    std::vector<int> rows;
    for (const PortAddresses& p : busy_)
        if (const int lpt = lptNumber(p))
            rows.push_back(lpt);
    return rows;
}

void LockedPort::portChosen(std::uint16_t dataPort, std::uint16_t controlPort, std::uint16_t statusPort)
{
    const PortAddresses port{dataPort, controlPort, statusPort};
    std::erase(known_, port);
    known_.insert(known_.begin(), port);
    inner_->portChosen(dataPort, controlPort, statusPort);
}

bool LockedPort::reachOther(std::uint16_t address)
{
    for (const PortAddresses& port : known_)
        if (address == port.dataPort || address == port.statusPort || address == port.controlPort)
            return lockPort(port, nullptr) == FileLock::Status::Locked;
    return true;  // not a port register: the backend reaches nothing there
}

std::string LockedPort::describe() const
{
    std::string text = inner_->describe();
    if (wanted_ && !(locked_ && port_ == *wanted_)) {
        const bool busy = std::find(busy_.begin(), busy_.end(), *wanted_) != busy_.end();
        const int lpt = lptNumber(*wanted_);
        text += "; " + (lpt ? "LPT" + std::to_string(lpt) : portName(*wanted_))
                + (busy ? " is busy with another program" : " cannot be locked");
    }
    return text;
}

OpenedPort openLockedPort(const PortAddresses& chosen, PortSystem& system, const std::string& lockFolder)
{
    OpenedPort opened = openPort(chosen, system);
    if (opened.backend != PortBackend::Empty) {
        std::vector<PortAddresses> ports;
        for (const PcPort& p : pcPorts(system))
            ports.push_back(p.addresses);
        opened.port = std::make_unique<LockedPort>(std::move(opened.port), lockFolder, ports);
    }
    return opened;
}

}  // namespace vorn
