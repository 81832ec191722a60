#pragma once

#include "core/conditions/GameCondition.h"
#include "core/conditions/GameProgress.h"

namespace brannoch {

/// Holds once the player's own character has reached a level.
class CharacterLevelCondition final : public GameCondition {
public:
    explicit CharacterLevelCondition(const std::string& number)
        : GameCondition("character_level", { number })
        , _value(ParseNumber(number))
    { }

    bool IsMet() const override { return GameProgress::Current().CharacterLevel() >= static_cast<float>(_value); }

private:
    const std::int32_t _value;
};

} // namespace brannoch
