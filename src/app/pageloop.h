// The page loop: the set-up dialogs never open each other. Each sets
// AppState::nextPage before it closes and the loop shows the page that code
// names, until the code is kPageEnd.
#pragma once

#include "project/appstate.h"
#include "base/clock.h"

#include <array>
#include <cstdint>

namespace vorn {

class PageLoop {
public:
    // pump lets window messages run after each test of a pass.
    PageLoop(AppState& state, Pump& pump) : state_(state), pump_(pump) {}

    // Registers the dialog for code 0..5 or 7; the page must outlive the loop.
    void registerPage(std::uint8_t code, Page& page);
    bool hasPage(std::uint8_t code) const;

    // nextPage := firstPage, then passes in the order 7, 0, 1, 2, 3, 4, 5 until
    // nextPage is kPageEnd at the end of a pass. A code that names no
    // registered page (or no page at all) ends the loop instead of spinning.
    void run(std::uint8_t firstPage);

private:
    AppState& state_;
    Pump& pump_;
    std::array<Page*, kPageCodeCount> pages_{};
};

}  // namespace vorn
