#include "interface/input/ListButtonSelector.h"

#include "interface/audio/HapticController.h"
#include "interface/input/ControlTweens.h"
#include "platform/time/Tweener.h"

namespace brannoch {

using Channel = AnimationTarget::Channel;

void ListButtonSelector::Start()
{
    ColorArrows(true);
}

void ListButtonSelector::ColorArrows(bool instantly)
{
    const auto paint = [&](AnimatedElement* arrow, bool active) {
        if (!arrow)
            return;
        const Rgba color = active ? activeButtonColor : inactiveButtonColor;
        if (instantly) {
            ControlTweens::Stop(_tweener, *arrow, Channel::Color);
            arrow->SetColor(color);
        } else {
            ControlTweens::Color(_tweener, *arrow, color, transitionTime, _alive, transitionEase);
        }
    };
    paint(downButton, PreviousActive());
    paint(upButton, NextActive());
}

void ListButtonSelector::SelectItem(std::int32_t id)
{
    // Limited from above first, and raised only when it was not: with no items the selection becomes -1.
    if (id > numberOfItems - 1)
        id = numberOfItems - 1;
    else if (id < 0)
        id = 0;
    if (id == selectedItem)
        return;
    selectedItem = id;
    ColorArrows(false);
    itemChangedEvent.emit(selectedItem);
    if (!anchorPosAnimTarget)
        return;
    AnimatedElement& marker = *anchorPosAnimTarget;
    ControlTweens::Stop(_tweener, marker, Channel::Position);
    // Up on screen is a smaller y.
    ControlTweens::PositionY(_tweener, marker, -BounceHeight, BounceTime, _alive, Ease::OutBack,
        [this, &marker] { ControlTweens::PositionY(_tweener, marker, 0, BounceTime, _alive, Ease::OutQuad); });
}

void ListButtonSelector::SetNumberOfItems(std::int32_t value)
{
    numberOfItems = value;
    SelectItem(selectedItem);
    ColorArrows(false);
}

void ListButtonSelector::SwitchItem(std::int32_t add)
{
    std::int32_t target = selectedItem + add;
    if (target < 0)
        target = circular ? numberOfItems - 1 : 0;
    else if (target >= numberOfItems)
        target = circular ? 0 : numberOfItems - 1;
    if (target != selectedItem && playSound) {
        HapticController::PlayClick();
        sound.Play();
    }
    SelectItem(target);
}

} // namespace brannoch
