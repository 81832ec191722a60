#pragma once

#include "interface/animation/AnimatedElement.h"
#include "interface/audio/AudioData.h"
#include "platform/time/Ease.h"

#include <cstdint>
#include <memory>
#include <sigc++/signal.h>

namespace brannoch {

class Tweener;

/// One of several choices, stepped with a previous and a next arrow. An arrow that leads nowhere dims, and the
/// marker gives a little hop at each change.
class ListButtonSelector {
public:
    static constexpr float BounceHeight = 5;
    static constexpr float BounceTime = 0.1f;

    explicit ListButtonSelector(Tweener& tweener)
        : _tweener(tweener)
    { }
    ListButtonSelector(const ListButtonSelector&) = delete;
    ListButtonSelector& operator=(const ListButtonSelector&) = delete;

    AnimatedElement* downButton = nullptr;
    AnimatedElement* upButton = nullptr;
    Rgba activeButtonColor { 1, 1, 1, 1 };
    Rgba inactiveButtonColor { 1, 1, 1, 0.2f };
    float transitionTime = 0.25f;
    Ease transitionEase = Ease::InOutQuad;
    AnimatedElement* anchorPosAnimTarget = nullptr;
    bool circular = false;
    std::int32_t numberOfItems = 0;
    sigc::signal<void(std::int32_t)> itemChangedEvent;
    bool playSound = true;
    AudioData sound { "slider", 1, 1 };
    std::int32_t selectedItem = 0;

    /// Once before the first frame: the arrows take their colours at once.
    void Start();
    void SelectItem(std::int32_t id);
    void SetNumberOfItems(std::int32_t value);
    void SwitchItem(std::int32_t add);

    bool PreviousActive() const { return circular || selectedItem > 0; }
    bool NextActive() const { return circular || selectedItem < numberOfItems - 1; }

private:
    void ColorArrows(bool instantly);

    Tweener& _tweener;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace brannoch
