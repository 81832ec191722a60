/*
 * Builds the view's rows for the studies open to one person, as maps whose keys the view reads by
 * name. It changes neither the person nor the wallet.
 */
#include "studio/ui/employees/StudyRows.h"

#include "core/balance/Conversions.h"
#include "core/data/Employee.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "interface/ui/ScreenText.h"
#include "studio/employees/EmployeeStudy.h"
#include "studio/employees/StaffActions.h"

#include <QVariantMap>

#include <fmt/format.h>

namespace brannoch {

QVariantList StudyRows::Build(const Employee& person, const StudyWallet& wallet, int armedIndex)
{
    QVariantList rows;
    // The gain is added to the already truncated skill, so the printed sum adds up: 41 with a gain
    // of 3 reads "41 -> 44 (+3)".
    const auto line = [](const char* key, float skill, int gain) {
        const int now = Conversions::Truncate(skill);
        return fmt::format("{}: {} -> {} (+{})", Cap(key), now, now + gain, gain);
    };
    int index = 0;
    for (const EmployeeStudy& study : EmployeeStudy::GetAvailableStudies(person)) {
        const int technology = study.TechnologyGain(person);
        const int design = study.DesignGain(person);
        std::string gains;
        if (technology > 0)
            gains = line("technology", person.technology, technology);
        // The spacing goes in only after a technology part; a study that teaches design alone
        // starts with the design text.
        if (design > 0)
            gains += (gains.empty() ? "" : "     ") + line("design", person.design, design);
        QVariantMap row;
        row["title"] = Q(LanguageController::GetCapString(study.title));
        row["gains"] = Q(gains);
        row["costs"] = Q(fmt::format("-{} {}     -{}$     {} {}", study.researchPoints,
            LanguageController::GetString("research_points"), StringUtility::FormatInt(study.money), study.days,
            LanguageController::GetString("days")));
        row["affordable"] = StaffActions::CanStartStudy(person, study, wallet);
        // A row is known only by its position, so armedIndex holds as long as GetAvailableStudies
        // keeps its order between calls. The screen's resting value of -1 matches no row.
        row["armed"] = index == armedIndex;
        rows.push_back(row);
        ++index;
    }
    return rows;
}

} // namespace brannoch
