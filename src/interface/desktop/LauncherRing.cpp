/*
 * Arranges the ring's buttons for the number of unlocked apps and places the ring on the desktop.
 * Refresh picks an arrangement, resizes the ring around its centre, then sends the unlocked
 * buttons to consecutive markers, either in a staggered flight or in a short move from where they
 * stand. Buttons pair with CircularMenu::Keys by index. The home button follows last, if the
 * tutorial allows it.
 */
#include "interface/desktop/LauncherRing.h"

#include "interface/animation/Animations.h"
#include "interface/desktop/AppsManager.h"
#include "interface/desktop/CircularMenu.h"
#include "interface/desktop/LauncherParts.h"
#include "interface/desktop/LauncherServices.h"
#include "interface/desktop/LauncherTutorialGates.h"
#include "interface/desktop/MenuAppButton.h"
#include "interface/desktop/Motion.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

constexpr std::size_t KeyCount = CircularMenu::Keys.size();
} // namespace

LauncherRing::LauncherRing(
    CircularMenu& menu, Animations& animations, const LauncherServices& services, const LauncherTutorialGates& tutorial)
    : _menu(menu)
    , _animations(animations)
    , _services(services)
    , _tutorial(tutorial)
{ }

void LauncherRing::Refresh(bool animate)
{
    Tweener& tweener = _animations.Tweens();
    LauncherParts::SetShown(_menu.ring, true);
    // A full pass now would stop the buttons' flights and replace them with immediate moves, so a
    // refresh without animation leaves positions alone while the ring's scale tween runs.
    if (!animate && _menu.ring && tweener.HasTweens(_menu.ring->Key(Channel::Scale))) {
        // The ring is still popping up: only the locks and which buttons show change now.
        for (std::size_t i = 0; i < std::min(_menu.buttons.size(), KeyCount); ++i) {
            MenuAppButton& entry = *_menu.buttons[i];
            const bool unlocked = LauncherParts::Unlocked(CircularMenu::Keys[i]);
            LauncherParts::SetShown(entry.button, unlocked);
            if (!unlocked || !entry.locker)
                continue;
            _animations.Stop(*entry.locker);
            entry.locker->SetActive(true);
            const float lock = AppsManager::CheckAppAvailability(CircularMenu::Keys[i]) ? 0.0f : 1.0f;
            Motion::Scale(tweener, *entry.locker, { lock, lock, lock }, 0.25f, Ease::InOutQuad);
        }
        return;
    }

    std::size_t unlocked = 0;
    for (const char* key : CircularMenu::Keys)
        unlocked += LauncherParts::Unlocked(key) ? 1 : 0;
    const CircularMenu::ButtonsPanel* arrangement = nullptr;
    if (!_menu.buttonsPanels.empty()) {
        // Arrangement n - 1 serves n unlocked apps. With four arrangements, 0 unlocked apps use
        // index 0, 3 use index 2, and 6 are held at index 3.
        const std::size_t index = std::clamp<std::size_t>(unlocked, 1, _menu.buttonsPanels.size()) - 1;
        arrangement = &_menu.buttonsPanels[index];
    }
    if (_menu.ring && arrangement) {
        // The centre is read before the size changes; the position is the top left, so the ring
        // would otherwise grow to the right and down. Place relies on the new size being set.
        const Vec2 centre { _menu.ring->Position().x + _menu.ring->Size().x / 2,
            _menu.ring->Position().y + _menu.ring->Size().y / 2 };
        _menu.ring->SetSize(arrangement->background);
        Place(centre);
    }
    if (_menu.ring && animate) {
        _menu.ring->SetScale({ 0, 0, 1 });
        Motion::Scale(tweener, *_menu.ring, { 1, 1, 1 }, 0.2f, Ease::OutQuad);
    }

    // Spreads the starts over 0.6 seconds. With 12 buttons the step is 0.05, so the third to fly
    // starts at 0.1 + 0.2 = 0.3 seconds. The maximum avoids dividing by zero when there are no
    // buttons.
    const float d = 0.6f / static_cast<float>(std::max<std::size_t>(_menu.buttons.size(), 1));
    std::size_t placed = 0;
    std::size_t skipped = 0;
    for (std::size_t i = 0; i < std::min(_menu.buttons.size(), KeyCount); ++i) {
        MenuAppButton& entry = *_menu.buttons[i];
        if (!LauncherParts::Unlocked(CircularMenu::Keys[i])) {
            LauncherParts::SetShown(entry.button, false);
            ++skipped;
            continue;
        }
        if (entry.locker)
            _animations.Stop(*entry.locker);
        LauncherParts::SetShown(entry.button, true);
        if (entry.button)
            _animations.Stop(*entry.button);
        LauncherParts::SetShown(entry.locker, true);
        // Locked apps leave no gap: with one locked app before it, the button at index 3 takes
        // marker 2.
        const std::size_t position = i - skipped;
        // With no marker left, the button stays shown where it was and does not advance the flight
        // order, as placed is not raised.
        if (!arrangement || position >= arrangement->buttonPositions.size()) {
            Log::Warning(fmt::format("CircularMenu: Invalid button position index {0} (i={1}, skipped={2}). "
                                     "Max index = {3}",
                position, i, skipped, arrangement ? static_cast<long>(arrangement->buttonPositions.size()) - 1 : -1));
            continue;
        }
        const CircularMenu::ButtonsPanel::Marker& marker = arrangement->buttonPositions[position];
        if (entry.button) {
            AnimatedElement& button = *entry.button;
            if (animate) {
                // The extra 0.2 seconds lets the ring finish popping up first. Offset zero is the
                // ring's centre, where the flight begins; the sound plays 0.15 seconds before it.
                const float start = d * static_cast<float>(placed) + 0.2f;
                button.SetPosition({ 0, 0 });
                button.SetScale({ 0, 0, 0 });
                Motion::Move(tweener, button, marker.position, 0.2f, Ease::OutQuad, start);
                Motion::Scale(tweener, button, marker.scale, 0.2f, Ease::OutQuad, start);
                tweener.Delay(
                    button.Key(Channel::Text), d * static_cast<float>(placed) + 0.05f,
                    [this] { _menu.buttonSound.Play(); }, button.AliveGuard());
            } else {
                Motion::Move(tweener, button, marker.position, 0.2f, Ease::OutQuad);
                Motion::Scale(tweener, button, marker.scale, 0.2f, Ease::OutQuad);
            }
        }
        if (entry.locker) {
            const float lock = AppsManager::CheckAppAvailability(CircularMenu::Keys[i]) ? 0.0f : 1.0f;
            Motion::Scale(tweener, *entry.locker, { lock, lock, lock }, 0.25f, Ease::InOutQuad);
        }
        ++placed;
    }

    if (arrangement) {
        for (const CircularMenu::ButtonsPanel::Marker& marker : arrangement->buttonPositions)
            LauncherParts::SetShown(marker.element, false);
    }
    if (_menu.homeButton && _tutorial.LetHomeButtonShow()) {
        _menu.homeButton->SetActive(true);
        // During a press the button stays put.
        if (!_menu.HomeButtonHolding()) {
            if (animate) {
                // Follows the last flight: with 12 buttons and 6 unlocked, the sixth starts at
                // 0.45 seconds and the home button at 0.5.
                const float after = d * static_cast<float>(std::min(unlocked, _menu.buttons.size())) + 0.2f;
                Motion::MoveY(tweener, *_menu.homeButton, CircularMenu::HomeShownY, 0.5f, Ease::OutBack, after);
            } else {
                Motion::MoveY(tweener, *_menu.homeButton, CircularMenu::HomeShownY, 0.2f, Ease::OutQuad);
            }
        }
    }
}

// Takes the wanted centre and converts it to a top left using the ring's current size. Without a
// clamp service the ring may reach past the screen's edge.
void LauncherRing::Place(Vec2 centre)
{
    if (!_menu.ring)
        return;
    const Vec2 size = _menu.ring->Size();
    Vec2 topLeft { centre.x - size.x / 2, centre.y - size.y / 2 };
    // The home button below the ring stays on the desk too, so a tap near the lower edge lifts the ring.
    const float below = _menu.homeButton ? CircularMenu::HomeRoomBelow : 0.f;
    if (_services.clampToSafeArea)
        topLeft = _services.clampToSafeArea(topLeft, { size.x, size.y + below });
    _menu.ring->SetPosition(topLeft);
}

} // namespace brannoch
