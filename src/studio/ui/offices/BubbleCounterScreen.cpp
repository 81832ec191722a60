/*
 * On each frame it polls the BubblesPool that OfficesController holds for its counter, and passes
 * the figure, swell and image opacity on when the figure or the number of recent bubbles has
 * moved. Bubbles find their goal through a table shared by all instances, with one slot per
 * counter: Register() fills it and TargetOf() reads it. A card sets both its counter and its
 * target, in either order, before bubbles can aim at it. Losses are tracked apart from the figure.
 */
#include "BubbleCounterScreen.h"

#include "core/random/GlobalRandom.h"
#include "interface/audio/AudioController.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/time/FrameClock.h"
#include "studio/offices/OfficesController.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brannoch {

namespace {
constexpr auto Counters = static_cast<std::size_t>(PointsCounter::Count);
// The slots are QPointers, so an item that Qt has destroyed reads as null here instead of
// dangling.
std::array<QPointer<QQuickItem>, Counters>& Targets()
{
    static std::array<QPointer<QQuickItem>, Counters> targets;
    return targets;
}
} // namespace

BubbleCounterScreen::BubbleCounterScreen(QObject* parent)
    : QObject(parent)
{
    _frame = FrameClock::Instance().onFrame.connect([this](double) { Frame(); });
}

BubbleCounterScreen::~BubbleCounterScreen()
{
    // sigc does not track a lambda that captures this, so the link is cut by hand; otherwise the
    // next frame would call into a destroyed object.
    _frame.disconnect();
    // The slot is cleared only while it still holds this target: another card may have taken the
    // counter over, and its item must stay.
    if (_counter >= 0 && static_cast<std::size_t>(_counter) < Counters
        && Targets()[static_cast<std::size_t>(_counter)] == _target)
        Targets()[static_cast<std::size_t>(_counter)] = nullptr;
}

QQuickItem* BubbleCounterScreen::TargetOf(int counter)
{
    if (counter < 0 || static_cast<std::size_t>(counter) >= Counters)
        return nullptr;
    return Targets()[static_cast<std::size_t>(counter)];
}

void BubbleCounterScreen::setCounter(int counter)
{
    if (counter == _counter)
        return;
    _counter = counter;
    Register();
    Q_EMIT counterChanged();
}

void BubbleCounterScreen::setTarget(QQuickItem* target)
{
    if (target == _target)
        return;
    _target = target;
    Register();
    Q_EMIT counterChanged();
}

void BubbleCounterScreen::Register()
{
    // Both setters end here, so with the counter still at -1 nothing is stored and the later
    // setter completes the pair.
    if (_counter < 0 || static_cast<std::size_t>(_counter) >= Counters)
        return;
    Targets()[static_cast<std::size_t>(_counter)] = _target;
    // A card that appears shows only the losses still to come.
    Guarded("Registering a counter", [this] {
        if (OfficesController::Exists())
            _losses = OfficesController::Instance().Counter(static_cast<PointsCounter>(_counter)).Losses();
    });
}

bool BubbleCounterScreen::Seen() const
{
    if (!_target || !_target->window())
        return false;
    // opacity() is an item's own value and leaves out its parents', hence the walk up to the root.
    for (const QQuickItem* item = _target; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() < 0.5)
            return false;
    return true;
}

void BubbleCounterScreen::setValue(int value)
{
    Guarded("Setting a counter", [this, value] {
        if (!OfficesController::Exists() || _counter < 0 || static_cast<std::size_t>(_counter) >= Counters)
            return;
        OfficesController::Instance().Counter(static_cast<PointsCounter>(_counter)).SetValue(value);
        Frame();
    });
}

void BubbleCounterScreen::Frame()
{
    Guarded("Counting", [this] {
        if (!OfficesController::Exists() || _counter < 0 || static_cast<std::size_t>(_counter) >= Counters)
            return;
        const BubblesPool& pool = OfficesController::Instance().Counter(static_cast<PointsCounter>(_counter));
        const int value = static_cast<int>(pool.CurrentPoints());
        // This must be read before _recent is overwritten below. A count that falls is no landing.
        const bool bubbleLanded = pool.RecentBubbles() > _recent;
        // A loss while a dialog covers the card waits until the card shows again, so that the player sees it go.
        if (pool.Losses() != _losses && Seen()) {
            _losses = pool.Losses();
            Q_EMIT lost(QStringLiteral("-") + QString::number(pool.LastLoss()));
        }
        if (value == _value && pool.RecentBubbles() == _recent)
            return;
        _value = value;
        _recent = pool.RecentBubbles();
        _swell = pool.Scale();
        _imageOpacity = pool.ImageOpacity();
        Q_EMIT valueChanged();
        if (bubbleLanded) {
            // Many bubbles at once sound softer each, so that a busy office does not clatter.
            const float volume = 0.8f / std::max(std::sqrt(static_cast<float>(_recent)), 1.0f);
            // One recent bubble plays at 0.8, four at 0.4 and sixteen at 0.2.
            AudioController::PlaySound("bubble", GlobalRandom::Range(0.8f, 2.0f), volume);
            Q_EMIT landed();
        }
    });
}

} // namespace brannoch
