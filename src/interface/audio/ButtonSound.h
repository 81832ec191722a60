#pragma once

#include <string>

namespace brannoch {

/// The answer of a button to a click: the click haptic, then the standard click or a sound of its own.
struct ButtonSound {
    bool useDefaultClickSound = true;
    std::string sound = "click";
    float pitch = 1;
    float volume = 1;

    void OnClick() const;
};

} // namespace brannoch
