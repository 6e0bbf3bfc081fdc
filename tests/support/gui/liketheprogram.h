// The windows as the program shows them: fitted to the screen they open on,
// with crisp frames at fractional scales. Installed once per test program.
#pragma once

#include "ui/crispframes.h"
#include "ui/windowfit.h"

namespace vorn::test {

inline void likeTheProgram()
{
    static const bool installed = [] {
        fitWindowsWhenShown();
        keepFramesAtFractionalScales();
        return true;
    }();
    (void)installed;
}

}  // namespace vorn::test
