#pragma once

#include <string>

namespace brannoch {

/// The answer of a toggle that changed: the click haptic and a high click.
struct ToggleSound {
    std::string sound = "click";
    float pitch = 10;
    float volume = 1;

    void OnValueChanged() const;
};

} // namespace brannoch
