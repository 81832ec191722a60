#pragma once

#include "interface/animation/AnimatedElement.h"

#include <functional>

namespace brannoch {

/// An interface element the HUD drives but does not own: it reads as missing once the element is gone, so a step
/// that runs after its screen was torn down touches nothing.
class ElementRef {
public:
    ElementRef() = default;
    ElementRef(AnimatedElement* element) // NOLINT(google-explicit-constructor): set from a bare element
        : _element(element)
        , _alive(element ? element->AliveGuard() : std::function<bool()>())
    { }

    AnimatedElement* get() const { return _element && _alive() ? _element : nullptr; }
    AnimatedElement* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    AnimatedElement* _element = nullptr;
    std::function<bool()> _alive;
};

} // namespace brannoch
