/*
 * Opens and closes the tutorial's cards and passes their button clicks on to the game. Main pages
 * go by index and have an open flag here, staff cards are followed by their own active state, and
 * tips are found by text key. The cards and callbacks are filled in from outside and emptied by
 * Reset, so the operations check for a missing part and then do nothing.
 */
#include "interface/tutorial/TutorialCanvas.h"

#include "core/time/TimeController.h"
#include "interface/tutorial/TutorialController.h"

namespace brannoch {

TutorialCanvas::TutorialCanvas(TutorialController& controller, Animations& animations)
    : _controller(controller)
    , _animations(animations)
{ }

// Null for an index outside 0 to 19, so callers may pass a neighbour unchecked: SwitchPage(0) asks
// for page -1 and finds no previous card.
const TutorialPage* TutorialCanvas::Page(int page) const
{
    if (page < 0 || page >= PagesCount)
        return nullptr;
    return &pages.at(static_cast<std::size_t>(page));
}

void TutorialCanvas::OpenPage(int page)
{
    if (const TutorialPage* shown = Page(page)) {
        _open.at(static_cast<std::size_t>(page)) = true;
        shown->Open(_animations);
    }
}

void TutorialCanvas::ClosePage(int page)
{
    if (const TutorialPage* shown = Page(page)) {
        _open.at(static_cast<std::size_t>(page)) = false;
        shown->Close(_animations);
    }
}

void TutorialCanvas::SwitchPage(int page)
{
    const TutorialPage* next = Page(page);
    if (!next)
        return;
    const TutorialPage* previous = Page(page - 1);
    _open.at(static_cast<std::size_t>(page)) = true;
    // The page before may still be waiting to open: closing it keeps it from coming after this one.
    const bool previousShown = previous && previous->IsActive();
    if (previous)
        ClosePage(page - 1);
    // With page 3 on screen, page 4 opens after 0.15 seconds; with page 3 not active, it opens
    // without a delay.
    next->Open(_animations, previousShown ? SwitchDelay : 0);
}

bool TutorialCanvas::PageActive(int page) const
{
    // Page() must be tested first, since `at` throws for an index out of range.
    return Page(page) && _open.at(static_cast<std::size_t>(page));
}

void TutorialCanvas::Reset()
{
    // Cards and callbacks belong to the screen that supplied them and go together; timelineTargets
    // holds plain coordinates and stays.
    pages = {};
    employeesPages.clear();
    tipPages.clear();
    timelineFeatures = {};
    copyFeature = {};
    destroyCopy = {};
    themeSelectionClick = {};
    genreSelectionClick = {};
    openEmployeesSearch = {};
    _open = {};
}

void TutorialCanvas::OpenEmployeeTutorial()
{
    if (!employeesPages.empty())
        employeesPages.front().Open(_animations);
}

void TutorialCanvas::EmployeeSwitchPage()
{
    for (std::size_t i = 0; i < employeesPages.size(); ++i) {
        if (!employeesPages[i].IsActive())
            continue;
        // The last card stays open here; CloseEmployeePage is what closes it.
        if (i + 1 >= employeesPages.size())
            return;
        employeesPages[i].Close(_animations);
        employeesPages[i + 1].Open(_animations, SwitchDelay);
        // One click moves one card: going on with the loop could find the card just opened active
        // and move past it.
        return;
    }
}

void TutorialCanvas::CloseEmployeePage()
{
    for (const TutorialPage& page : employeesPages) {
        if (page.IsActive())
            page.Close(_animations);
    }
}

bool TutorialCanvas::EmployeePageActive(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < employeesPages.size()
        && employeesPages[static_cast<std::size_t>(index)].IsActive();
}

const TutorialPage* TutorialCanvas::FindTip(const std::string& key) const
{
    for (const TutorialPage& tip : tipPages) {
        if (tip.textKey == key)
            return &tip;
    }
    return nullptr;
}

void TutorialCanvas::CloseTip(const std::string& key)
{
    const TutorialPage* tip = FindTip(key);
    // Only an active tip gives back a pause layer, so closing an absent or inactive one leaves the
    // count alone.
    if (!tip || !tip->IsActive())
        return;
    tip->Close(_animations);
    UnPause();
}

void TutorialCanvas::UnPause()
{
    _controller.ReleaseTipLayer();
}

void TutorialCanvas::StartGame()
{
    if (TimeController::Exists())
        TimeController::Instance().ClickTimeButton(TimeController::SpeedNormal);
}

void TutorialCanvas::ThemeSelectionClick()
{
    if (themeSelectionClick)
        themeSelectionClick(0);
}

void TutorialCanvas::GenreSelectionClick()
{
    if (genreSelectionClick)
        genreSelectionClick(0);
}

void TutorialCanvas::OpenEmployeesSearch()
{
    if (openEmployeesSearch)
        openEmployeesSearch();
}

} // namespace brannoch
