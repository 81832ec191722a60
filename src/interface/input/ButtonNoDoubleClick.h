#pragma once

#include <functional>
#include <memory>

namespace brannoch {

class Tweener;

/// Locks a button for a moment after each click, so a quick double click acts once.
class ButtonNoDoubleClick {
public:
    explicit ButtonNoDoubleClick(Tweener& tweener)
        : _tweener(tweener)
    { }
    ~ButtonNoDoubleClick();
    ButtonNoDoubleClick(const ButtonNoDoubleClick&) = delete;
    ButtonNoDoubleClick& operator=(const ButtonNoDoubleClick&) = delete;

    float delay = 0.5f;
    std::function<void(bool)> setInteractable;

    void OnClick();

private:
    Tweener& _tweener;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace brannoch
