#pragma once

#include <string>

namespace brannoch {

/// A sound as an element of the interface keeps it: which sound, how high and how loud.
struct AudioData {
    std::string key = "click";
    float pitch = 10;
    float volume = 1;

    void Play() const;
};

} // namespace brannoch
