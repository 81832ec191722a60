/*
 * Shows the bottom bar and works out where a submenu sits above it. Buttons are matched to
 * CircularMenu::Keys by index, so the order of the button list decides which app a button stands
 * for. The ring's buttons step in when the launcher has no separate bar buttons. No results are
 * kept here: both methods read the launcher's elements afresh.
 */
#include "interface/desktop/LauncherBar.h"

#include "interface/animation/Animations.h"
#include "interface/desktop/AppsManager.h"
#include "interface/desktop/CircularMenu.h"
#include "interface/desktop/LauncherParts.h"
#include "interface/desktop/MenuAppButton.h"

#include <algorithm>
#include <limits>

namespace brannoch {

LauncherBar::LauncherBar(CircularMenu& menu, Animations& animations)
    : _menu(menu)
    , _animations(animations)
{ }

void LauncherBar::Refresh()
{
    LauncherParts::SetShown(_menu.bottomModeMenuObject, true);
    const std::vector<MenuAppButton*>& list = _menu.bottomModeButtons.empty() ? _menu.buttons : _menu.bottomModeButtons;
    for (std::size_t i = 0; i < std::min(list.size(), CircularMenu::Keys.size()); ++i) {
        MenuAppButton& entry = *list[i];
        const bool unlocked = LauncherParts::Unlocked(CircularMenu::Keys[i]);
        LauncherParts::SetShown(entry.button, unlocked);
        if (!unlocked)
            continue;
        if (entry.locker) {
            // Tweens are stopped first, as a running one would overwrite the scale set here. The
            // locker stays active even when the app can open; scale 0 hides it.
            _animations.Stop(*entry.locker);
            entry.locker->SetActive(true);
            const float lock = AppsManager::CheckAppAvailability(CircularMenu::Keys[i]) ? 0.0f : 1.0f;
            entry.locker->SetScale({ lock, lock, lock });
        }
        if (entry.button) {
            _animations.Stop(*entry.button);
            entry.button->SetScale({ 1, 1, 1 });
        }
    }
}

float LauncherBar::SubmenuX(const std::string& key) const
{
    const std::vector<MenuAppButton*>& list = _menu.bottomModeButtons.empty() || !_menu.IsAlwaysVisibleModeEnabled()
        ? _menu.buttons
        : _menu.bottomModeButtons;
    const auto& keys = CircularMenu::Keys;
    // An unknown key gives index 12, past the end of a full list, and the ring's x is returned.
    const auto index = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    const float ringX = _menu.ring ? _menu.ring->Position().x : 0;
    if (index >= list.size() || !list[index]->button)
        return ringX;
    const AnimatedElement& own = *list[index]->button;
    const float x = own.Position().x + own.Size().x / 2;

    float left = ringX;
    float right = ringX;
    bool foundLeft = false;
    // The first active button gives the left edge and the last one the right edge, so the list
    // must run from left to right.
    for (const MenuAppButton* entry : list) {
        if (!entry->button || !entry->button->IsActive())
            continue;
        if (!foundLeft) {
            left = entry->button->Position().x;
            foundLeft = true;
        }
        right = entry->button->Position().x + entry->button->Size().x;
    }
    float boundary = -std::numeric_limits<float>::infinity();
    for (const AnimatedElement* rect : _menu.bottomModeRightBoundaryRects) {
        if (rect && rect->IsActive())
            boundary = std::max(boundary, rect->Position().x + rect->Size().x);
    }
    right = std::max(right, boundary);

    const AnimatedElement* active = _menu.GetActiveSubmenu();
    float half = _menu.bottomModeSubmenuWidth * 0.5f;
    if (active) {
        const float width = _menu.bottomModeSubmenuWidth > 0 ? _menu.bottomModeSubmenuWidth : active->Size().x;
        half = width * active->Scale().x * 0.5f;
    }
    // With half 300, edges 100 and 900 limit the centre to 400 to 600, so a button centred at 150
    // gives 400. Edges 100 and 500 leave too little room and give the middle, 300; std::clamp is
    // undefined when its lower bound exceeds the upper.
    if (right - half < left + half)
        return (left + right) / 2;
    return std::clamp(x, left + half, right - half);
}

} // namespace brannoch
