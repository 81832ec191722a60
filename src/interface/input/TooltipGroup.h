#pragma once

namespace brannoch {

class AnimatedElement;
class Tooltip;

/// The small panel that one or several tooltips show. At most one of them shows it at a time, the last that
/// showed it; and one fade at a time runs on it.
class TooltipGroup {
public:
    explicit TooltipGroup(AnimatedElement& panel)
        : _panel(panel)
    { }
    TooltipGroup(const TooltipGroup&) = delete;
    TooltipGroup& operator=(const TooltipGroup&) = delete;

    AnimatedElement& Panel() const { return _panel; }
    const Tooltip* Owner() const { return _owner; }
    const Tooltip* Animator() const { return _animator; }

private:
    friend class Tooltip;

    AnimatedElement& _panel;
    Tooltip* _owner = nullptr;
    Tooltip* _animator = nullptr;
};

} // namespace brannoch
