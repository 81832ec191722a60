#pragma once

#include <memory>

namespace brannoch {

class TutorialController;

/// The tutorial in the game scene: it owns the tutorial and answers what it asks of the studio, whether the own
/// engine can be researched yet.
class TutorialLink final {
public:
    TutorialLink();
    ~TutorialLink();
    TutorialLink(const TutorialLink&) = delete;
    TutorialLink& operator=(const TutorialLink&) = delete;

    TutorialController& Controller() { return *_controller; }

private:
    std::unique_ptr<TutorialController> _controller;
};

} // namespace brannoch
