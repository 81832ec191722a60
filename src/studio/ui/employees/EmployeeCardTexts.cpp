/*
 * Turns one employee into the texts, bar shares and colour of a card. It keeps no state, so each
 * call reads the person as they are now, and whoever shows the card has to ask again after a
 * change. The functions that take a person accept null, which lets the card bind to them while
 * nobody is selected.
 */
#include "studio/ui/employees/EmployeeCardTexts.h"

#include "core/balance/Conversions.h"
#include "core/data/Employee.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenText.h"
#include "studio/employees/EmployeesController.h"
#include "studio/employees/StaffActions.h"
#include "studio/offices/EmployeeProgressBar.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

double EmployeeCardTexts::SkillShare(float value, float best)
{
    // A best of 0 or less would make the division meaningless, so it gives 0. A skill of 45
    // against 60 gives 0.75, and 70 against 60 is held at 1.
    return best > 0 ? std::clamp(static_cast<double>(value) / static_cast<double>(best), 0.0, 1.0) : 0.0;
}

QString EmployeeCardTexts::Name(const Employee* person)
{
    return person ? Q(person->name) : QString();
}

QString EmployeeCardTexts::Age(const Employee* person)
{
    return person ? Q(fmt::format("{} {}", Cap("age"), person->age)) : QString();
}

QString EmployeeCardTexts::Portrait(const Employee* person)
{
    return person ? Q(EmployeesController::LoadEmployeePortrait(*person)) : QString();
}

QString EmployeeCardTexts::Salary(const Employee* person)
{
    if (!person)
        return {};
    // Dividing before multiplying drops whatever is below a full thousand, so 3750 is shown as
    // 3000.
    return Q(fmt::format("{}: {}$/{}", Cap("salary"), StringUtility::FormatInt(person->salary / 1000 * 1000),
        LanguageController::GetString("month")));
}

QString EmployeeCardTexts::Technology(const Employee* person)
{
    return person ? Q(fmt::format("{}: {}", Cap("technology"), Conversions::Truncate(person->technology))) : QString();
}

QString EmployeeCardTexts::Design(const Employee* person)
{
    return person ? Q(fmt::format("{}: {}", Cap("design"), Conversions::Truncate(person->design))) : QString();
}

double EmployeeCardTexts::TechnologyShare(const Employee* person)
{
    return person ? SkillShare(person->technology, EmployeesController::GetMaxEmployeeStat()) : 0.0;
}

double EmployeeCardTexts::DesignShare(const Employee* person)
{
    return person ? SkillShare(person->design, EmployeesController::GetMaxEmployeeStat()) : 0.0;
}

double EmployeeCardTexts::Energy(const Employee* person)
{
    // Energy counts up to 100, so 65 fills 0.65 of the bar.
    return person ? std::clamp(static_cast<double>(person->energy) / 100.0, 0.0, 1.0) : 0.0;
}

QString EmployeeCardTexts::EnergyText(const Employee* person)
{
    return person ? Q(fmt::format("{}: {}%", Cap("energy"), Conversions::Truncate(person->energy))) : QString();
}

QColor EmployeeCardTexts::EnergyColor(const Employee* person)
{
    // A colour has no empty form, so nobody shown gets the colour of energy 0.
    return ToQColor(EmployeeProgressBar::GetEnergyColor(person ? person->energy : 0));
}

QString EmployeeCardTexts::Level(const Employee* person)
{
    return person ? QString::number(Conversions::Truncate(person->level)) : QString();
}

double EmployeeCardTexts::LevelFraction(const Employee* person)
{
    // The part of the level after the point: 3.75 gives 0.75, and a level just reached starts
    // again at 0.
    return person ? static_cast<double>(person->level - std::floor(person->level)) : 0.0;
}

double EmployeeCardTexts::StudyProgress(const Employee* person)
{
    // A length of 0 would divide by zero. Three days passed of twelve give 0.25.
    if (!person || person->state.studyLength <= 0)
        return 0.0;
    return std::clamp(
        static_cast<double>(person->state.studyDaysPassed) / static_cast<double>(person->state.studyLength), 0.0, 1.0);
}

QString EmployeeCardTexts::HireText(const Employee* person)
{
    if (!person)
        return {};
    return Q(fmt::format("{} (-{}$)", Cap("hire"), StringUtility::FormatInt(StaffActions::HireCost(*person))));
}

QString EmployeeCardTexts::FireText(const Employee* person, bool armed)
{
    if (!person)
        return {};
    // The caller holds the armed state. The cost is worked out at each call, so it follows the
    // person's current data.
    if (armed)
        return Q(fmt::format("-{}$", StringUtility::FormatInt(StaffActions::FireCost(*person))));
    return Q(Cap("fire"));
}

} // namespace brannoch
