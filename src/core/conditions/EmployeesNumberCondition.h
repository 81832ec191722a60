#pragma once

#include "core/conditions/GameCondition.h"
#include "core/conditions/GameProgress.h"

namespace brannoch {

/// Holds while the studio employs at least a number of people.
class EmployeesNumberCondition final : public GameCondition {
public:
    explicit EmployeesNumberCondition(const std::string& number)
        : GameCondition("employees_number", { number })
        , _value(ParseNumber(number))
    { }

    bool IsMet() const override { return GameProgress::Current().EmployeesNumber() >= _value; }

private:
    const std::int32_t _value;
};

} // namespace brannoch
