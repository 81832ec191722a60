#pragma once

#include "core/conditions/GameCondition.h"
#include "core/conditions/GameProgress.h"

namespace brannoch {

/// Holds once the game has run for a number of days.
class GameDaysPassedCondition final : public GameCondition {
public:
    explicit GameDaysPassedCondition(const std::string& number)
        : GameCondition("game_days_passed", { number })
        , _value(ParseNumber(number))
    { }

    bool IsMet() const override { return GameProgress::Current().TotalDays() >= _value; }
    /// The first day count of the clock on which it holds.
    std::int64_t FirstDay() const { return _value; }

private:
    const std::int32_t _value;
};

} // namespace brannoch
