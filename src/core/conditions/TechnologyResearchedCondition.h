/*
 * An unlock condition that gives its key to the base class as the single parameter and asks the
 * connected progress again at each check.
 */
#pragma once

#include "core/conditions/GameCondition.h"
#include "core/conditions/GameProgress.h"

namespace brannoch {

/// Holds once a research technology has been researched.
class TechnologyResearchedCondition final : public GameCondition {
public:
    explicit TechnologyResearchedCondition(const std::string& key)
        : GameCondition("technology_researched", { key })
        , _key(key)
    { }

    // Throws std::logic_error while no progress is connected, as Current() does.
    bool IsMet() const override { return GameProgress::Current().IsTechnologyResearched(_key); }

private:
    const std::string _key;
};

} // namespace brannoch
