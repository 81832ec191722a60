/*
 * OnClick disables the button through setInteractable, and a delay keyed to this object enables it
 * again.
 */
#include "interface/input/ButtonNoDoubleClick.h"

#include "platform/time/Tweener.h"

namespace brannoch {

ButtonNoDoubleClick::~ButtonNoDoubleClick()
{
    _tweener.Kill(this);
}

void ButtonNoDoubleClick::OnClick()
{
    if (!setInteractable)
        return;
    setInteractable(false);
    _tweener.Delay(
        this, delay,
        [this] {
            // Checked again because the callback may have been cleared during the delay.
            if (setInteractable)
                setInteractable(true);
        },
        [alive = std::weak_ptr<const char>(_alive)] { return !alive.expired(); });
}

} // namespace brannoch
