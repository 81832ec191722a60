#pragma once

#include <string>

namespace brannoch {

class AnimatedElement;
class Animations;

/// One card of the tutorial: it fades in and types its sentence, and fades out again. The sentence is looked up
/// by the page's key in the tutorial's own texts; a tip page's key is also the tip's.
struct TutorialPage {
    /// The card's alpha group; a page without one never shows.
    AnimatedElement* group = nullptr;
    /// The label that types the sentence; may be missing.
    AnimatedElement* text = nullptr;
    std::string textKey;

    /// Fades in over 0.25 s after `delay` and types the sentence over 0.5 s, 0.1 s after that.
    void Open(Animations& animations, float delay = 0) const;
    /// Fades out over 0.25 s, which hides the card.
    void Close(Animations& animations) const;
    /// On screen: shown and not fading out.
    bool IsActive() const;
};

} // namespace brannoch
