/*
 * Turns the date into a day distance at construction, so an unreadable date fails there and IsMet
 * has nothing left to parse.
 */
#include "core/conditions/DatePassedCondition.h"

#include "core/balance/BalanceValuesController.h"
#include "core/conditions/ConditionFormatError.h"
#include "core/conditions/GameProgress.h"
#include "core/time/TimeController.h"

#include <stdexcept>

namespace brannoch {

namespace {
std::int32_t DaysFromStart(const std::string& date)
{
    // The start date is read inside the try too, so trouble with it is reported in the same way.
    // Neither exception type derives from the other, hence two handlers.
    try {
        const std::string start = BalanceValuesController::GetString("start_date", "01.01.1995");
        return TimeController::GetDateDays(date) - TimeController::GetDateDays(start);
    } catch (const std::invalid_argument& error) {
        throw ConditionFormatError("The date condition \"" + date + "\" cannot be read: " + error.what());
    } catch (const std::out_of_range& error) {
        throw ConditionFormatError("The date condition \"" + date + "\" cannot be read: " + error.what());
    }
}
} // namespace

DatePassedCondition::DatePassedCondition(const std::string& date)
    : GameCondition("date_passed", { date })
    , _value(DaysFromStart(date))
{ }

bool DatePassedCondition::IsMet() const
{
    // Strictly less: a date 10 days after the start holds from day count 11, which agrees with
    // FirstDay.
    return _value < GameProgress::Current().TotalDays();
}

} // namespace brannoch
