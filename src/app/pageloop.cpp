/*
 * Shows the registered dialogs one after another, steered by the nextPage code in the shared
 * AppState, which run() reads again at every test.
 */
#include "app/pageloop.h"

namespace vorn {

namespace {
// The order of the tests in one pass.
constexpr std::uint8_t kPassOrder[] = {kPageTriggerChooser, kPageHardwareTrigger, kPageTimer,
                                       kPageRs485Trigger,   kPageSound,           kPageTriggerDetails,
                                       kPageDownload};
}  // namespace

void PageLoop::registerPage(std::uint8_t code, Page& page)
{
    if (code < kPageCodeCount && code != kPageEnd)
        pages_[code] = &page;
}

bool PageLoop::hasPage(std::uint8_t code) const
{
    return code < kPageCodeCount && pages_[code] != nullptr;
}

void PageLoop::run(std::uint8_t firstPage)
{
    state_.nextPage = firstPage;
    for (;;) {
        for (std::uint8_t code : kPassOrder) {
            // A page that asks for a code later in kPassOrder gets it in this same pass, an
            // earlier one in the next: 7 then 0 takes one pass, 0 then 7 takes two.
            if (state_.nextPage == code && pages_[code])
                pages_[code]->showPage();
            pump_.pump();
        }
        if (state_.nextPage == kPageEnd)
            return;
        if (!hasPage(state_.nextPage)) {
            state_.nextPage = kPageEnd;
            return;
        }
    }
}

}  // namespace vorn
