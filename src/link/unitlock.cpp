/*
 * Names and takes the locks of real ports and simulated units, and words the refusals. In
 * LockedPort, an access outside the held row goes through reachOther to lockRow, which gives up
 * the old row's lock before trying the new one, so at most one row is held. lockRow also keeps
 * wanted_, locked_ and busyRows_ up to date, from which describe() explains why a port does not
 * respond.
 */
#include "link/unitlock.h"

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
    char name[64];
    // The name carries the row's data port address, not the LPT number. lpt indexes the table
    // unchecked, so it must be 1..kLptCount; acquire tests this and reachOther counts within it.
    std::snprintf(name, sizeof name, "vorn-console-port-0x%X.lock", unsigned(kLptTable[lpt - 1].dataPort));
    return (std::filesystem::path(lockFolder) / name).string();
}

LockedPort::LockedPort(std::unique_ptr<PortIo> inner, std::string lockFolder)
    : inner_(std::move(inner)), folder_(std::move(lockFolder))
{
}

FileLock::Status LockedPort::lockRow(int lpt, std::string* error)
{
    // Noted before the attempt, so that describe() can name a row that could not be locked.
    wanted_ = lpt;
    // Keeping the lock here matters: releasing and retaking it would let another program in
    // between two accesses.
    if (locked_ == lpt)
        return FileLock::Status::Locked;
    // The link has moved on: the row used before is free for others now.
    lock_.reset();
    // With 0 here a failed attempt cannot leave reach() passing accesses on the strength of the
    // old row_.
    locked_ = 0;
    FileLock::Result r = FileLock::acquire(portLockPath(folder_, lpt));
    if (r.status == FileLock::Status::Locked) {
        lock_ = std::move(r.lock);
        locked_ = lpt;
        row_ = kLptTable[lpt - 1];
        std::erase(busyRows_, lpt);
    } else if (r.status == FileLock::Status::Busy) {
        // A busy row is tried again at each access, so it is listed only if not there yet; locking
        // it later removes it.
        if (std::find(busyRows_.begin(), busyRows_.end(), lpt) == busyRows_.end())
            busyRows_.push_back(lpt);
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
    std::string error;
    switch (lockRow(lpt, &error)) {
    case FileLock::Status::Locked:
        return true;
    case FileLock::Status::Busy:
        message = portBusyText(lpt);
        return false;
    case FileLock::Status::Failed:
        break;
    }
    message = "the lock of LPT" + std::to_string(lpt) + " cannot be made: " + error;
    return false;
}

// Finds the row by any of its three registers and tries to lock it. As a failure is not remembered
// as final, the port begins to respond once the other program has let go.
bool LockedPort::reachOther(std::uint16_t address)
{
    for (int i = 0; i < kLptCount; ++i) {
        const PortAddresses& row = kLptTable[i];
        if (address == row.dataPort || address == row.statusPort || address == row.controlPort)
            return lockRow(i + 1, nullptr) == FileLock::Status::Locked;
    }
    return true;  // not a port register: the backend reaches nothing there
}

std::string LockedPort::describe() const
{
    std::string text = inner_->describe();
    if (wanted_ && locked_ != wanted_) {
        const bool busy = std::find(busyRows_.begin(), busyRows_.end(), wanted_) != busyRows_.end();
        text += "; LPT" + std::to_string(wanted_) + (busy ? " is busy with another program" : " cannot be locked");
    }
    return text;
}

OpenedPort openLockedPort(int lpt, PortSystem& system, const std::string& lockFolder)
{
    OpenedPort opened = openPort(lpt, system);
    // Wrapping takes no lock yet; that happens at acquire() or at the first register access.
    if (opened.backend != PortBackend::Empty)
        opened.port = std::make_unique<LockedPort>(std::move(opened.port), lockFolder);
    return opened;
}

}  // namespace vorn
