#pragma once

#include "core/conditions/GameCondition.h"

namespace brannoch {

/// Holds from a calendar date on. The date is kept as its distance in days from the game's start date, worked out
/// once, so that the test each day is a comparison with the clock's day count.
class DatePassedCondition final : public GameCondition {
public:
    /// Throws ConditionFormatError when the text is not a date of the form "dd.mm.yyyy".
    explicit DatePassedCondition(const std::string& date);

    bool IsMet() const override;
    /// The first day count of the clock on which it holds.
    std::int64_t FirstDay() const { return std::int64_t { _value } + 1; }

private:
    const std::int32_t _value;
};

} // namespace brannoch
