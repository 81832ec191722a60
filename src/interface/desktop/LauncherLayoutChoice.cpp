/*
 * Runs the layout choice from display to dismissal. Show resets the pick and takes the pause
 * layer, Pick moves the outline between the two options, and Close records that the choice was
 * shown and releases the layer. Applying the picked layout is left to the caller, which reads
 * Option.
 */
#include "interface/desktop/LauncherLayoutChoice.h"

#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/desktop/CircularMenu.h"
#include "interface/desktop/LauncherParts.h"

namespace brannoch {

LauncherLayoutChoice::LauncherLayoutChoice(CircularMenu& menu, Animations& animations)
    : _menu(menu)
    , _animations(animations)
{ }

void LauncherLayoutChoice::Show()
{
    _option = -1;
    for (AnimatedElement* outline : _menu.layoutSelectionOutlines)
        LauncherParts::SetShown(outline, false);
    if (_menu.layoutSelectionConfirmCg)
        _menu.layoutSelectionConfirmCg->SetAlpha(0.2f);
    if (_menu.layoutSelectionPanel)
        _animations.OpenCG(*_menu.layoutSelectionPanel, 0.25f);
    // Taken once even if Show runs again while open, so a single Close balances it.
    if (!_holdsLayer) {
        _holdsLayer = true;
        TimeController::Panel(true);
    }
}

void LauncherLayoutChoice::Pick(int option)
{
    if ((option != 0 && option != 1) || option == _option)
        return;
    // Picking 0 and then 1 first wakes the confirm button and outlines 0, then closes outline 0
    // and opens outline 1. The confirm button is opened by the first pick only.
    if (_option < 0) {
        if (_menu.layoutSelectionConfirmCg)
            _animations.OpenCG(*_menu.layoutSelectionConfirmCg, 0.25f);
    } else if (AnimatedElement* previous = _menu.layoutSelectionOutlines.at(static_cast<std::size_t>(_option))) {
        _animations.CloseGraphic(*previous, 0.25f);
    }
    if (AnimatedElement* chosen = _menu.layoutSelectionOutlines.at(static_cast<std::size_t>(option)))
        _animations.OpenGraphic(*chosen, 0.25f);
    _option = option;
}

// Call this only while the layer is held, as the release is sent without checking.
void LauncherLayoutChoice::Close()
{
    if (_menu.layoutSelectionPanel)
        _animations.CloseCG(*_menu.layoutSelectionPanel, 0.25f);
    SavesController::SetBoolSetting(CircularMenu::LayoutSelectionShownKey, true);
    _holdsLayer = false;
    TimeController::Panel(false);
}

} // namespace brannoch
