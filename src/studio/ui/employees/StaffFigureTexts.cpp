/*
 * Turns the staff controller's current figures into display strings and bar shares, computed anew
 * on each call with nothing cached. The figures of skills, payroll and search test Exists() first
 * and give an empty string or 0 without a staff. AutoHoliday reads two static settings and Budget
 * formats only its argument, so neither makes that test.
 */
#include "studio/ui/employees/StaffFigureTexts.h"

#include "core/balance/Conversions.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "interface/ui/ScreenText.h"
#include "studio/employees/EmployeesController.h"
#include "studio/ui/employees/EmployeeCardTexts.h"

#include <fmt/format.h>

namespace brannoch {

namespace {
using Staff = EmployeesController;
} // namespace

QString StaffFigureTexts::AverageTechnology()
{
    return Staff::Exists() ? QString::number(Conversions::Truncate(Staff::GetAverageTechnology())) : QString();
}

QString StaffFigureTexts::AverageDesign()
{
    return Staff::Exists() ? QString::number(Conversions::Truncate(Staff::GetAverageDesign())) : QString();
}

double StaffFigureTexts::AverageTechnologyShare()
{
    // The share is taken from the average before Truncate, so the bar can move while the number
    // from AverageTechnology stays the same.
    return Staff::Exists() ? EmployeeCardTexts::SkillShare(Staff::GetAverageTechnology(), Staff::GetMaxEmployeeStat())
                           : 0.0;
}

double StaffFigureTexts::AverageDesignShare()
{
    return Staff::Exists() ? EmployeeCardTexts::SkillShare(Staff::GetAverageDesign(), Staff::GetMaxEmployeeStat())
                           : 0.0;
}

QString StaffFigureTexts::TotalSalary()
{
    if (!Staff::Exists())
        return {};
    return Q(fmt::format(
        "{}$/{}", StringUtility::FormatInt(Staff::GetTotalSalary()), LanguageController::GetString("month")));
}

QString StaffFigureTexts::AutoHoliday()
{
    if (!Staff::automaticHoliday)
        return Q(Cap("disabled"));
    const int threshold = Staff::automaticHolidayEnergy;
    // A threshold of 35 reads "<35%", while 0 drops the "<", since no energy lies below zero.
    if (threshold > 0)
        return Q(fmt::format("{}: <{}%", Cap("energy"), threshold));
    return Q(fmt::format("{}: {}%", Cap("energy"), threshold));
}

QString StaffFigureTexts::Searching()
{
    // The order matters: IsSearching() is asked only once Exists() has held.
    if (!Staff::Exists() || !Staff::IsSearching())
        return {};
    return Q(fmt::format("{}...\n({}: {})", Cap("searching"), Cap("days_left"), Staff::SearchDaysLeft()));
}

QString StaffFigureTexts::Budget(std::int64_t money)
{
    return Q(StringUtility::FormatInt(money) + "$");
}

QString StaffFigureTexts::Found()
{
    if (!Staff::Exists())
        return {};
    return Q(fmt::format("{} ({})", Cap("view_found"), Staff::GetSearchEmployeesNumber()));
}

} // namespace brannoch
