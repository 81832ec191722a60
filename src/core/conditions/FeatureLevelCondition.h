#pragma once

#include "core/conditions/GameCondition.h"
#include "core/conditions/GameProgress.h"

namespace brannoch {

/// Holds once the company has levelled a feature to a level; a feature it never levelled counts as level 1.
class FeatureLevelCondition final : public GameCondition {
public:
    FeatureLevelCondition(const std::string& key, const std::string& number)
        : GameCondition("feature_level", { key, number })
        , _key(key)
        , _value(ParseNumber(number))
    { }

    bool IsMet() const override { return GameProgress::Current().FeatureLevel(_key) >= _value; }

private:
    const std::string _key;
    const std::int32_t _value;
};

} // namespace brannoch
