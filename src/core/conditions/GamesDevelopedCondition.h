#pragma once

#include "core/conditions/GameCondition.h"
#include "core/conditions/GameProgress.h"

namespace brannoch {

/// Holds once the company has released a number of games.
class GamesDevelopedCondition final : public GameCondition {
public:
    explicit GamesDevelopedCondition(const std::string& number)
        : GameCondition("games_developed", { number })
        , _value(ParseNumber(number))
    { }

    bool IsMet() const override { return GameProgress::Current().GamesDeveloped() >= _value; }

private:
    const std::int32_t _value;
};

} // namespace brannoch
