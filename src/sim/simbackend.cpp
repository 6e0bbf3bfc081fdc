/*
 * Adapts the simulated unit to the port session's factory interface. Each factory call builds a
 * separate unit from the prepared configuration. Keeping it in a folder loads first, then applies
 * the overrides, then persists.
 */
#include "sim/simbackend.h"

namespace vorn::sim {

namespace {

class SimBackend : public SimulatedPort {
public:
    SimBackend(const SimConfig& config, Clock& clock, std::optional<std::uint8_t> options, std::optional<int> lpt)
        : unit_(config, clock), options_(options), lpt_(lpt)
    {
    }
    PortIo& port() override { return unit_; }
    std::string problem() const override { return unit_.traceError(); }
    bool keepIn(const std::string& folder, std::string& error) override
    {
        if (!unit_.loadState(folder, error))
            return false;
        // Loading may have replaced the configuration, so a given value goes in again: saved 0x07
        // with 0x01 given ends as 0x01.
        if (options_)
            unit_.config().options = *options_;
        if (lpt_)
            unit_.config().lpt = *lpt_;
        // Saves at once, so the folder records the overrides too.
        return unit_.persistTo(folder, error);
    }
    bool save(const std::string& folder, std::string& error) const override { return unit_.saveState(folder, error); }
    void hangOn(int lpt) override { unit_.config().lpt = lpt; }

private:
    SimulatedUnit unit_;
    std::optional<std::uint8_t> options_;
    std::optional<int> lpt_;
};

}  // namespace

SimulatedPortFactory simulatedUnitFactory(SimConfig config, std::optional<std::uint8_t> options,
                                          std::optional<int> lpt)
{
    if (options)
        config.options = *options;
    if (lpt)
        config.lpt = *lpt;
    // Captures copies, so the factory can outlive this call.
    return [config, options, lpt](Clock& clock) -> std::unique_ptr<SimulatedPort> {
        return std::make_unique<SimBackend>(config, clock, options, lpt);
    };
}

}  // namespace vorn::sim
