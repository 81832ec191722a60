/*
 * Runs full-screen panels one after another behind a covering image. The front of _queue is the
 * panel on screen, and it stays there while it closes, until SwitchStep removes it. Show opens a
 * first panel and lets OpenStep reveal it one Transition later; Close raises the cover and leaves
 * the change to SwitchStep; HandOver swaps the front entry without either. Delayed steps use three
 * keys: _pendingOpen for the opening, _queue for the switch, and the object itself for layers that
 * change late.
 */
#include "interface/hud/OverlayQueue.h"

#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/hud/HudServices.h"
#include "interface/panels/CGPanel.h"
#include "platform/time/Tweener.h"

#include <functional>
#include <utility>

namespace brannoch {

OverlayQueue::OverlayQueue(HudServices& services, Tweener& tweener, Animations& animations)
    : _services(services)
    , _tweener(tweener)
    , _animations(animations)
{ }

OverlayQueue::~OverlayQueue()
{
    _tweener.Kill(this);
    _tweener.Kill(&_queue);
    _tweener.Kill(&_pendingOpen);
    // The clock of this scene must not stay paused by a queue that is gone.
    if (!_queue.empty())
        TimeController::Panel(false);
}

void OverlayQueue::Show(OverlayPanel panel)
{
    _queue.push_back(std::move(panel));
    onChanged.emit();
    // Later panels only wait: SwitchStep opens them in turn, under the pause that the first one
    // took.
    if (_queue.size() > 1)
        return;
    const OverlayPanel& front = _queue.front();
    _services.HideLauncher();
    if (front.fgCanvas)
        front.fgCanvas->SetActive(true);
    if (front.animDisableObject)
        front.animDisableObject->SetActive(false);
    if (front.animImage)
        _animations.ScaleAndFadeInImage(*front.animImage.get(), Transition);
    _tweener.Kill(&_pendingOpen);
    _pendingOpen = true;
    // The step reads the front when it runs, not now. That holds because Close and HandOver both
    // cancel it before the front can change.
    _tweener.Delay(&_pendingOpen, Transition, [this] {
        _pendingOpen = false;
        OpenStep(_queue.front(), 0.05f);
        if (_everyday)
            _everyday->SetActive(false);
    });
    if (front.openAction) {
        // Called through a copy, because the action may hand over the panel and so replace the
        // entry that owns the function.
        const std::function<void()> action = front.openAction;
        action();
    }
    TimeController::Panel(true);
}

void OverlayQueue::PopInCards(const OverlayPanel& panel, float firstCardDelay)
{
    // A missing card keeps its slot: from a first delay of 0.05, indexes 0, 1 and 2 start at 0.05,
    // 0.10 and 0.15 seconds even if the second card is gone.
    for (std::size_t i = 0; i < panel.panels.size(); ++i) {
        AnimatedElement* card = panel.panels[i].get();
        if (!card)
            continue;
        card->SetActive(false);
        CGPanel(*card, _animations).ScaleAndFadeIn(0.25f, firstCardDelay + 0.05f * static_cast<float>(i));
    }
}

void OverlayQueue::OpenStep(const OverlayPanel& panel, float firstCardDelay)
{
    if (panel.bgCanvas)
        panel.bgCanvas->SetActive(true);
    if (panel.animDisableObject)
        panel.animDisableObject->SetActive(true);
    // The layers are switched on before the cover starts to fade, so the panel is not seen half
    // built.
    PopInCards(panel, firstCardDelay);
    if (panel.animImage)
        _animations.CloseGraphic(*panel.animImage.get(), Transition);
}

void OverlayQueue::Close()
{
    // A second close while the front panel leaves would take the next panel with it.
    if (_queue.empty() || _frontClosing)
        return;
    // A close within the first 0.15 seconds would otherwise be crossed by the pending open, which
    // pops the cards in and takes the cover away.
    _tweener.Kill(&_pendingOpen);
    _pendingOpen = false;
    _frontClosing = true;
    const OverlayPanel& front = _queue.front();
    if (front.animImage)
        _animations.OpenGraphic(*front.animImage.get(), Transition);
    for (const ElementRef& card : front.panels)
        if (AnimatedElement* element = card.get())
            CGPanel(*element, _animations).ScaleAndFadeOut(0.25f);
    // Until this runs the panel still counts as queued, so Empty stays false during the close.
    _tweener.Delay(&_queue, Transition, [this] { SwitchStep(); });
}

void OverlayQueue::HandOver(OverlayPanel next, float outgoingSeconds)
{
    // If the front is already closing, `next` lands behind it and SwitchStep brings it up.
    if (_queue.empty() || _frontClosing) {
        Show(std::move(next));
        return;
    }
    // A front panel still opening has its cover up and the everyday HUD shown: finish that opening here.
    _tweener.Kill(&_pendingOpen);
    _pendingOpen = false;
    if (_everyday)
        _everyday->SetActive(false);
    // Replacing the entry in place keeps the queue filled, so neither the pause nor the order of
    // the waiting panels changes. `leaving` lives on as a copy for the delayed call below.
    const OverlayPanel leaving = std::exchange(_queue.front(), std::move(next));
    const OverlayPanel& front = _queue.front();
    if (leaving.animImage)
        leaving.animImage->SetActive(false);
    if (front.animImage)
        front.animImage->SetActive(false);
    if (front.fgCanvas)
        front.fgCanvas->SetActive(true);
    if (front.bgCanvas)
        front.bgCanvas->SetActive(true);
    if (front.animDisableObject)
        front.animDisableObject->SetActive(true);
    PopInCards(front, 0);
    _tweener.Delay(this, outgoingSeconds, [leaving] {
        for (const ElementRef& layer : { leaving.bgCanvas, leaving.fgCanvas })
            if (layer)
                layer->SetActive(false);
    });
    onChanged.emit();
    if (front.openAction) {
        const std::function<void()> action = front.openAction;
        action();
    }
}

void OverlayQueue::SwitchStep()
{
    _frontClosing = false;
    if (_queue.empty())
        return;
    const OverlayPanel closed = _queue.front();
    if (closed.bgCanvas)
        closed.bgCanvas->SetActive(false);
    if (closed.animDisableObject)
        closed.animDisableObject->SetActive(false);
    if (closed.animImage)
        _animations.ScaleAndFadeOutImage(*closed.animImage.get(), Transition);
    // The cover lies on the foreground layer, so that layer stays on until the cover has faded.
    _tweener.Delay(this, Transition, [fg = closed.fgCanvas] {
        if (fg)
            fg->SetActive(false);
    });

    if (_queue.size() == 1) {
        if (_everyday)
            _everyday->SetActive(true);
        _queue.pop_front();
        onChanged.emit();
        TimeController::Panel(false);
        return;
    }
    // The next background goes on at once beneath the fading cover, while the foreground waits.
    // Counted from Close, the cover is up at 0.15 seconds and the next panel's foreground and
    // cards follow at 0.30.
    const OverlayPanel& next = _queue[1];
    if (next.fgCanvas)
        next.fgCanvas->SetActive(false);
    if (next.bgCanvas)
        next.bgCanvas->SetActive(true);
    // `next` is captured by value, so the call keeps its own element handles whatever happens to
    // the queue meanwhile.
    _tweener.Delay(this, Transition, [this, next] {
        if (next.fgCanvas)
            next.fgCanvas->SetActive(true);
        if (next.animDisableObject)
            next.animDisableObject->SetActive(true);
        PopInCards(next, 0);
        if (next.animImage)
            next.animImage->SetActive(false);
    });
    // Removing the first element of a deque leaves references to the others valid, so `next` still
    // names the panel that is now in front.
    _queue.pop_front();
    onChanged.emit();
    if (next.openAction) {
        const std::function<void()> action = next.openAction;
        action();
    }
}

} // namespace brannoch
