/*
 * Each gate asks the services afresh for the running page and compares it with fixed page numbers,
 * so nothing is remembered between calls.
 */
#include "interface/desktop/LauncherTutorialGates.h"

#include "interface/desktop/LauncherServices.h"
#include "platform/log/Log.h"

namespace brannoch {

LauncherTutorialGates::LauncherTutorialGates(const LauncherServices& services)
    : _services(services)
{ }

int LauncherTutorialGates::Page() const
{
    // With no service set the page counts as 0, which passes all the gates below.
    return _services.tutorialPage ? _services.tutorialPage() : 0;
}

bool LauncherTutorialGates::LetAppOpen(const std::string& key) const
{
    // More than a question: a yes on page 2, or on page 16 while it is on screen, also moves or
    // closes that page.
    const int page = Page();
    if (page == 2) {
        if (key != "Creation")
            return false;
        if (_services.tutorialMoveToNextPage)
            _services.tutorialMoveToNextPage();
    } else if (page == 16 && _services.tutorialPageOnScreen && _services.tutorialPageOnScreen(16)) {
        if (key != "Researches")
            return false;
        if (_services.tutorialClosePage)
            _services.tutorialClosePage();
    }
    return true;
}

bool LauncherTutorialGates::LetProjectBeCancelled() const
{
    // Pages 1 to 14 refuse; 0 and 15 onwards agree.
    const int page = Page();
    if (page > 0 && page < 15) {
        Log::Info("In tutorial");
        return false;
    }
    return true;
}

void LauncherTutorialGates::RingOpened() const
{
    if (Page() == 1 && _services.tutorialTryMoveNextPage)
        _services.tutorialTryMoveNextPage(1);
}

bool LauncherTutorialGates::LetHomeButtonShow() const
{
    return Page() != 1;
}

} // namespace brannoch
