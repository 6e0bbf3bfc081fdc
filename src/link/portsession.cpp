/*
 * Opens the port a program works through and holds what belongs to it. open fills either
 * simulated_ or realPort_ and points port_ into that one, so callers use a PortIo without knowing
 * which it is. The other methods branch on simulated_ and simFolder_, which is set only once the
 * folder is locked and its state taken.
 */
#include "link/portsession.h"

#include <filesystem>

namespace vorn {

const PortBackendRow& portBackendRow(PortBackend backend)
{
    for (const PortBackendRow& row : kPortBackends)
        if (row.backend == backend)
            return row;
    // A value without a row gets the last one, so the empty port's row must stay at the end of
    // kPortBackends.
    return kPortBackends[std::size(kPortBackends) - 1];
}

std::unique_ptr<PortSession> PortSession::open(const PortRequest& request, PortSystem& system, Clock& clock,
                                               std::string& error)
{
    std::unique_ptr<PortSession> s(new PortSession());
    if (request.simulated) {
        s->simulated_ = request.simulated(clock);
        if (std::string problem = s->simulated_->problem(); !problem.empty()) {
            error = problem;
            return nullptr;
        }
        if (!request.simFolder.empty()) {
            // A folder reached through a symbolic link is the unit the link
            // leads to now: pointed elsewhere meanwhile (another unit plugged
            // in), it must not receive this unit's state.
            std::string folder = request.simFolder;
            std::error_code ec;
            if (std::filesystem::is_symlink(folder, ec))
                if (auto target = std::filesystem::canonical(folder, ec); !ec)
                    folder = target.string();
            FileLock::Result locked = lockSimulatedUnit(folder, error);
            if (!locked.lock)
                return nullptr;
            s->unitLock_ = std::move(locked.lock);
            // The folder is locked before its state is taken, so the state is read only by the
            // holder of the lock. On failure s is destroyed, and unitLock_ with it.
            if (!s->simulated_->keepIn(folder, error))
                return nullptr;
            s->simFolder_ = folder;
        }
        s->port_ = &s->simulated_->port();
        s->backend_ = PortBackend::Simulated;
        return s;
    }
    OpenedPort opened = openLockedPort(request.chosen, system, portLockFolder());
    s->realPort_ = std::move(opened.port);
    s->port_ = s->realPort_.get();
    s->backend_ = opened.backend;
    // Null when the opened port is not a LockedPort; lockChosenNow then has no effect.
    s->lockedPort_ = dynamic_cast<LockedPort*>(s->realPort_.get());
    if (s->lockedPort_ && request.lockChosenNow && !s->lockedPort_->acquire(request.chosen, error))
        return nullptr;
    return s;
}

PortSession::~PortSession() = default;

std::vector<PcPort> PortSession::ports(PortSystem& system) const
{
    if (simulated_)
        return pcPorts(std::vector<KernelPort>{});
    return pcPorts(system);
}

void PortSession::followPort(const PortAddresses& addresses)
{
    // A unit kept in a folder is not moved, and when lptNumber gives 0 for the addresses a fresh
    // unit stays where it hangs.
    if (simulated_ && simFolder_.empty())
        if (int lpt = lptNumber(addresses))
            simulated_->hangOn(lpt);
}

bool PortSession::finish(std::string& error)
{
    if (simulated_ && !simFolder_.empty())
        return simulated_->save(simFolder_, error);
    return true;
}

}  // namespace vorn
