#pragma once

namespace brannoch {

/// The answers every screen gives, the same everywhere: a click, a refused action, a completed action, a page
/// change. Each plays its sound and, on phones, its haptic pulse. The shake or red pulse of a refused element is
/// drawn by its screen.
class Feedback {
public:
    static void Click();
    static void Error();
    static void Success();
    static void Swipe();
};

} // namespace brannoch
