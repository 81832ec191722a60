/*
 * Holds the player's picks as two lists of keys and works out their costs from the research tree
 * whenever they are asked for. A pick is accepted if what the earlier picks leave over covers it,
 * so the selection as a whole stays within the balance and the points at that moment. Confirm
 * empties the lists, checks the costs once more, pays, starts the development process, raises the
 * levels and unlocks the themes, and then fills in the report.
 */
#include "studio/research/ResearchSelection.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "studio/research/OwnEngineOnboardingController.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace brannoch {

namespace {
constexpr const char* OwnEngine = "own_engine";

bool Has(const std::vector<std::string>& list, const std::string& key)
{
    return std::ranges::find(list, key) != list.end();
}
} // namespace

ResearchSelection::ResearchSelection(bool ownEngineFocus)
    : _ownEngineFocus(ownEngineFocus)
{ }

ResearchSelection::Costs ResearchSelection::NextLevelCosts(const ResearchTechnology& technology)
{
    // The costs follow the current level: a technology at level 2 is priced at level 3. Once a
    // level has been raised, the same call gives a different price.
    const std::int32_t next = Researches::GetTechnologyLevel(technology.key) + 1;
    return { technology.GetResearchPointsForLevel(next), technology.GetMoneyForLevel(next),
        technology.GetDaysForLevel(next) };
}

ResearchSelection::Costs ResearchSelection::ThemeCosts()
{
    return { Researches::THEME_UNLOCK_RESEARCH_POINTS, Researches::THEME_UNLOCK_MONEY, Researches::THEME_UNLOCK_DAYS };
}

std::int32_t ResearchSelection::Days(std::int32_t days, float speed)
{
    // Written as a negation so that a speed that is not a number is refused along with zero and
    // negative ones.
    if (!(speed > 0))
        throw std::domain_error("The staff's speed must be above zero");
    // 10 days at speed 1.5 are 6.67 and take 7.
    const double rounded = std::ceil(static_cast<double>(days) / static_cast<double>(speed));
    // A tiny speed can push the quotient past 32 bits, and casting such a value would be
    // undefined, so the range is checked first.
    if (!(rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        throw std::range_error("The research days do not fit a whole number");
    return static_cast<std::int32_t>(rounded);
}

ResearchSelection::Costs ResearchSelection::Selected() const
{
    // The days of the sum stay 0, because they depend on the staff's speed; TotalDays adds them
    // up.
    Costs sum;
    for (const std::string& key : _technologies) {
        const Costs costs = NextLevelCosts(Researches::GetTechnology(key));
        sum.points += costs.points;
        sum.money += costs.money;
    }
    const auto themes = static_cast<std::int32_t>(_themes.size());
    sum.points += themes * Researches::THEME_UNLOCK_RESEARCH_POINTS;
    sum.money += themes * Researches::THEME_UNLOCK_MONEY;
    return sum;
}

std::int32_t ResearchSelection::GetAvailableResearchPoints() const
{
    return Researches::GetResearchPoints() - Selected().points;
}

std::int64_t ResearchSelection::GetAvailableMoney() const
{
    return FinancesController::Balance() - Selected().money;
}

bool ResearchSelection::SelectTechnology(const std::string& key)
{
    if (_ownEngineFocus && key != OwnEngine)
        return false;
    if (IsSelected(key))
        return false;
    const ResearchTechnology* technology = nullptr;
    if (!Researches::TryGetTechnology(key, technology))
        return false;
    // Comes before the pricing, so that no price is asked for a level beyond the last one.
    if (Researches::IsFullyResearched(*technology, Researches::GetTechnologyLevel(key)))
        return false;
    const Costs costs = NextLevelCosts(*technology);
    // The amounts left already exclude the earlier picks: with a balance of 100,000 and 60,000
    // picked, an item for 50,000 is refused.
    if (GetAvailableMoney() < costs.money || GetAvailableResearchPoints() < costs.points)
        return false;
    _technologies.push_back(key);
    return true;
}

void ResearchSelection::DeselectTechnology(const std::string& key)
{
    std::erase(_technologies, key);
}

bool ResearchSelection::SelectTheme(const std::string& key)
{
    // A theme that is already unlocked or picked is refused, so it cannot be paid for twice.
    if (_ownEngineFocus || IsThemeSelected(key) || Researches::CheckThemeUnlocked(key))
        return false;
    const Costs costs = ThemeCosts();
    if (GetAvailableMoney() < costs.money || GetAvailableResearchPoints() < costs.points)
        return false;
    _themes.push_back(key);
    return true;
}

void ResearchSelection::DeselectTheme(const std::string& key)
{
    std::erase(_themes, key);
}

void ResearchSelection::Clear()
{
    _technologies.clear();
    _themes.clear();
}

bool ResearchSelection::IsSelected(const std::string& key) const
{
    return Has(_technologies, key);
}

bool ResearchSelection::IsThemeSelected(const std::string& key) const
{
    return Has(_themes, key);
}

std::int32_t ResearchSelection::TotalDays(float speed) const
{
    std::int32_t days = 0;
    for (const std::string& key : _technologies)
        days += Days(NextLevelCosts(Researches::GetTechnology(key)).days, speed);
    // Rounding comes before multiplying: three themes of 5 days at speed 2 would take 3 days each,
    // 9 together, and not the 8 that rounding the sum of 7.5 would give.
    days += static_cast<std::int32_t>(_themes.size()) * Days(Researches::THEME_UNLOCK_DAYS, speed);
    return days;
}

bool ResearchSelection::CanConfirm() const
{
    if (Empty())
        return false;
    return !_ownEngineFocus || IsSelected(OwnEngine);
}

bool ResearchSelection::Confirm(float speed, Confirmed& confirmed)
{
    if (!CanConfirm())
        return false;
    // Taken out first: whatever happens below, a second confirm finds nothing left to pay for or to grant.
    const std::vector<std::string> technologies = std::move(_technologies);
    const std::vector<std::string> themes = std::move(_themes);
    Clear();

    // A temporary selection carries the picks, so that the same sums can be used after this one
    // has been emptied. Costs and days must be taken before any level is raised below, since they
    // are those of the next level. If the check that follows fails, the picks are gone and have to
    // be made again.
    ResearchSelection taken;
    taken._technologies = technologies;
    taken._themes = themes;
    const Costs costs = taken.Selected();
    const std::int32_t days = taken.TotalDays(speed);
    // The selection covered it when it was made; should anything have spent since, nothing is paid or granted.
    if (FinancesController::Balance() < costs.money || Researches::GetResearchPoints() < costs.points)
        return false;
    FinancesController::RemoveMoney(costs.money, FinancesController::ExpenseType::Researching, false);
    Researches& researches = Researches::Instance();
    researches.AddTechnologiesValue(costs.money);
    Researches::RemoveResearchPoints(costs.points);
    CompanyDataController::AddDevelopmentProcess(
        "researching", true, "researching", "researching_finished", "icon.research", days, false);

    struct Item {
        std::string key;
        std::int32_t weight;
    };
    std::vector<Item> items;
    // Reset after the payment has gone through; a confirm that returns false leaves the caller's
    // record as it was.
    confirmed = {};
    for (const std::string& key : technologies) {
        researches.ResearchNextLevel(key);
        const ResearchTechnology& technology = Researches::GetTechnology(key);
        items.push_back({ key, technology.GetResearchPointsForLevel(Researches::GetTechnologyLevel(key) + 1) });
        const GameFeature* feature = nullptr;
        if (confirmed.engineSupportTechnology.empty() && DataManager::Exists()
            && DataManager::TryGetFeature(key, feature) && feature->requireEngineSupport)
            confirmed.engineSupportTechnology = key;
        if (key == OwnEngine)
            confirmed.ownEngineResearched = true;
    }
    for (const std::string& key : themes) {
        researches.UnlockTheme(key);
        items.push_back({ key, Researches::THEME_UNLOCK_RESEARCH_POINTS });
    }
    // Heaviest first; items of equal weight keep their order, technologies before themes and both
    // in the order of picking.
    std::ranges::stable_sort(items, std::greater {}, &Item::weight);
    // Three items are reported as three keys; five become the three heaviest keys followed by "5".
    const std::size_t named = items.size() < 4 ? items.size() : 3;
    for (std::size_t i = 0; i < named; ++i)
        confirmed.reportParameters.push_back(items[i].key);
    if (items.size() >= 4)
        confirmed.reportParameters.push_back(std::to_string(items.size()));
    confirmed.money = costs.money;
    confirmed.points = costs.points;
    confirmed.days = days;
    // Told last, because the handler reads the levels just raised and tops up the balance that is
    // left after paying.
    if (confirmed.ownEngineResearched)
        OwnEngineOnboardingController::OnOwnEngineResearched();
    return true;
}

} // namespace brannoch
