/*
 * Runs the studio's marketing from one saved record and one table of channels. LoadData has to
 * come first, since it checks the table, restores the record and hooks up the save and new-project
 * events. After that the interface edits budgets, levels and the announcement through the static
 * operations, while DailyUpdate moves the unlock and the preparation forward and WeeklyUpdate
 * charges the budgets and then grows the hype. An announcement goes from preparing to prepared to
 * made, and a new project sets it back. Changes to the record are signalled through onChanged so
 * that views can redraw.
 */
#include "market/marketing/MarketingController.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/utility/FileUtility.h"
#include "interface/desktop/AppsManager.h"
#include "interface/hud/UIController.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {

// The stored maps add up as wide numbers so that a sum too large for a budget surfaces as an error.
std::int32_t Sum(const IntDictionary& budgets)
{
    std::int64_t sum = 0;
    for (const auto& [key, value] : budgets)
        sum += value;
    return Conversions::Narrow(sum);
}

// Without a UIController the message and its click action are dropped, so the daily and weekly
// steps also run with no interface present.
void Notify(const std::string& title, const std::string& description, std::function<void()> click)
{
    if (UIController::Exists())
        UIController::Instance().ShowNotification(title, description, MarketingController::IconKey, std::move(click));
}

void OpenApp()
{
    AppsManager::OpenApp(MarketingController::AppKey);
}

} // namespace

// Only a reference is kept, so the services must outlive the controller.
MarketingController::MarketingController(MarketingServices& services)
    : _services(services)
{ }

// The save slot holds `this` and the project slot goes through Instance(), so neither may still be
// connected once the object is gone.
MarketingController::~MarketingController()
{
    _saveConnection.disconnect();
    _projectConnection.disconnect();
}

MarketingController::Table MarketingController::SceneTable()
{
    const auto path = Paths::Resources() / "GameData" / "Scene" / "marketing.json";
    const std::string text = FileUtility::RetryIO([&path] { return FileSystem::Current().ReadFile(path); });
    return RecordJson::FromText<Table>(text);
}

void MarketingController::LoadData()
{
    LoadData(SceneTable());
}

// The table is checked before anything is replaced, so a rejected table leaves the loaded one in
// place.
void MarketingController::LoadData(Table table)
{
    if (table.marketingTypes.empty())
        throw std::invalid_argument("Marketing needs at least one marketing type");
    // The cost scale is a divisor in the effectiveness and the weights are summed into another, so
    // zero in either would break the division.
    for (const MarketingType& type : table.marketingTypes) {
        if (type.expensesMultiplier <= 0 || type.effectivenessMultiplier <= 0)
            throw std::invalid_argument("The marketing type \"" + type.key + "\" needs positive multipliers");
    }
    // Prices are looked up by the level being left, 0 to 3, so four entries are enough for a top
    // level of 4.
    if (table.upgradeMoney.size() < MaxLevel || table.upgradeResearchPoints.size() < MaxLevel)
        throw std::invalid_argument("The marketing upgrade prices need an entry for each of the levels 0 to 3");
    _table = std::move(table);
    // Parsed into a local first: a record that fails to parse leaves _data as it was, and with no
    // stored file the defaults start a new record.
    SaveData data;
    std::string json;
    if (SavesController::TryGetFile(FileKey, json))
        data = RecordJson::FromText<SaveData>(json);
    _data = std::move(data);
    // Dropping the old connections first keeps a second load from saving or resetting twice for
    // one event.
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
    _projectConnection.disconnect();
    _projectConnection
        = CompanyDataController::NEW_PROJECT_STARTED_EVENT().connect([] { ResetCurrentProjectMarketingData(); });
}

void MarketingController::Save() const
{
    SavesController::SetFile(FileKey, RecordJson::ToText(_data));
}

const std::vector<MarketingController::MarketingType>& MarketingController::MarketingTypes()
{
    return Instance()._table.marketingTypes;
}

// The reference points into the loaded table, so it must not be kept across another LoadData.
const MarketingController::MarketingType& MarketingController::GetMarketingType(const std::string& key)
{
    for (const MarketingType& type : MarketingTypes()) {
        if (type.key == key)
            return type;
    }
    throw std::out_of_range("There is no marketing type \"" + key + "\"");
}

// A level outside the table throws std::out_of_range. That includes -1 for a locked channel, which
// the cast turns into a huge index; unlocking has its own price in the channel.
std::int32_t MarketingController::GetUpgradeMoney(std::int32_t level)
{
    return Instance()._table.upgradeMoney.at(static_cast<std::size_t>(level));
}

std::int32_t MarketingController::GetUpgradeResearchPoints(std::int32_t level)
{
    return Instance()._table.upgradeResearchPoints.at(static_cast<std::size_t>(level));
}

// The announcement and hype.

bool MarketingController::CheckCurrentProjectAnnounced()
{
    return Instance()._data.currentProjectAnnouncementMade;
}

std::int32_t MarketingController::GetCurrentProjectHype()
{
    return Instance()._data.currentProjectHype;
}

bool MarketingController::CheckCurrentProjectAnnouncementPrepared()
{
    return Instance()._data.currentProjectAnnouncementPrepared;
}

bool MarketingController::CheckCurrentProjectAnnouncementPreparing()
{
    return Instance()._data.currentProjectAnnouncementPreparing;
}

std::int32_t MarketingController::GetCurrentProjectAnnouncementPreparationDaysLeft()
{
    const SaveData& data = Instance()._data;
    return data.currentProjectPreparationDuration - data.currentProjectPreparationDaysPassed;
}

// Three days passed out of twelve give 0.25. The early return keeps a preparation of no days from
// dividing by zero.
float MarketingController::GetCurrentProjectAnnouncementPreparationProgress()
{
    const SaveData& data = Instance()._data;
    if (data.currentProjectPreparationDuration <= 0)
        return 1;
    return std::clamp(static_cast<float>(data.currentProjectPreparationDaysPassed)
            / static_cast<float>(data.currentProjectPreparationDuration),
        0.0f, 1.0f);
}

// Starts the countdown that DailyUpdate advances. The day count is raised before it is compared,
// so 0 and 1 days both finish on the next daily step.
bool MarketingController::StartProjectAnnouncementPreparation(std::int32_t days, std::int32_t budget)
{
    SaveData& data = Instance()._data;
    if (data.currentProjectAnnouncementMade || data.currentProjectAnnouncementPrepared
        || data.currentProjectAnnouncementPreparing)
        return false;
    if (days < 0 || budget < 0)
        throw std::invalid_argument("An announcement needs a preparation time and a budget of 0 or more");
    // The duration and budget stay stored after the countdown because MakeProjectAnnouncement
    // derives the hype from them.
    data.currentProjectPreparationDaysPassed = 0;
    data.currentProjectPreparationDuration = days;
    data.currentProjectPreparationBudget = budget;
    data.currentProjectAnnouncementPreparing = true;
    onChanged().emit();
    return true;
}

// Both powers are below 1, so extra money and extra days pay off less and less. A budget of
// 1,000,000 over 1 day gives 251,189 / 10,000 / 1.35, about 18.6 before the conversion to a whole
// number; 0 days or a budget of 0 give 0.
std::int32_t MarketingController::AnnouncementHype(std::int32_t budget, std::int32_t days)
{
    const float hype
        = std::pow(static_cast<float>(budget), 0.9f) / 10'000.0f * std::pow(static_cast<float>(days), 0.2f) / 1.35f;
    return Conversions::Truncate(hype);
}

bool MarketingController::MakeProjectAnnouncement()
{
    MarketingController& self = Instance();
    SaveData& data = self._data;
    if (!data.currentProjectAnnouncementPrepared || data.currentProjectAnnouncementMade)
        return false;
    // From here on the weekly step charges the project's budget and adds hype, and the cleared
    // prepared flag keeps the announcement from being made twice.
    data.currentProjectAnnouncementMade = true;
    data.currentProjectAnnouncementPrepared = false;
    const std::int32_t gain
        = AnnouncementHype(data.currentProjectPreparationBudget, data.currentProjectPreparationDuration);
    data.currentProjectHype = std::min(100, data.currentProjectHype + gain);
    MarketNews news;
    news.type = "project_announcement";
    news.titleKey = "x_announcement";
    // When a game and a console are both in the works the game wins, in the same order as
    // CurrentProjectTitle, so the text and the title speak of the same project.
    news.textKey = CompanyDataController::HasConsoleProject() && !CompanyDataController::HasProject()
        ? "console_announcement_text"
        : "game_announcement_text";
    news.iconKey = IconKey;
    news.parameters = { CompanyDataController::GetCompanyName(), CurrentProjectTitle() };
    news.aboutPlayer = true;
    self._services.PostNews(news);
    onChanged().emit();
    return true;
}

// A negative amount lowers the hype: 95 plus 10 stops at 100, and 20 minus 30 stops at 0.
void MarketingController::AddGameHype(std::int32_t hype)
{
    SaveData& data = Instance()._data;
    data.currentProjectHype = std::clamp(data.currentProjectHype + hype, 0, 100);
    onChanged().emit();
}

// The gain fades as the weeks pass. At effectiveness 50, week 1 has base 1 and gives 10; week 6
// has base 0.5 and gives 10 * 0.616, rounded up to 7. Rounding up means that some effectiveness
// still earns at least 1 point through week 10.
std::int32_t MarketingController::WeeklyHypeGain(std::int32_t effectiveness, std::int32_t weeks)
{
    const float base = 1.1f - 0.1f * static_cast<float>(weeks);
    // From the eleventh week the base is 0 or below, where the power has no real value.
    if (weeks >= 11 || base <= 0)
        return 0;
    return Conversions::Truncate(std::ceil(static_cast<float>(effectiveness) / 5.0f * std::pow(base, 0.7f)));
}

void MarketingController::UpdateCurrentProjectHype()
{
    SaveData& data = Instance()._data;
    // The gain uses the week count before it is raised, so the first weekly step counts as week 0
    // with base 1.1.
    const std::int32_t gain
        = WeeklyHypeGain(GetCurrentProjectEffectiveness(), data.currentProjectWeeksSinceAnnouncement);
    data.currentProjectHype = std::clamp(data.currentProjectHype + gain, 0, 100);
    data.currentProjectWeeksSinceAnnouncement += 1;
    onChanged().emit();
}

// Clears the announcement, the hype and the notice flag, so the next project can be announced
// afresh. Budgets and channel levels carry over; the preparation's days and budget are overwritten
// when the next one starts.
void MarketingController::ResetCurrentProjectMarketingData()
{
    SaveData& data = Instance()._data;
    data.currentProjectAnnouncementMade = false;
    data.currentProjectWeeksSinceAnnouncement = 0;
    data.currentProjectHype = 0;
    data.currentProjectAnnouncementAvailableNotified = false;
    data.currentProjectAnnouncementPrepared = false;
    data.currentProjectAnnouncementPreparing = false;
    onChanged().emit();
}

// The budgets.

std::int32_t MarketingController::GetCurrentProjectExpenses(const std::string& key)
{
    return Instance()._data.currentProjectMarketingExpenses.Get(key, 0);
}

std::int32_t MarketingController::GetCurrentProjectExpenses()
{
    return Sum(Instance()._data.currentProjectMarketingExpenses);
}

void MarketingController::SetCurrentProjectExpenses(const std::string& key, std::int32_t value)
{
    if (value < 0)
        throw std::invalid_argument("A marketing budget cannot be below 0");
    Instance()._data.currentProjectMarketingExpenses.Set(key, value);
    onChanged().emit();
}

std::int32_t MarketingController::GetGamesOnSaleExpenses(const std::string& key)
{
    return Instance()._data.gamesOnSaleMarketingExpenses.Get(key, 0);
}

std::int32_t MarketingController::GetGamesOnSaleExpenses()
{
    return Sum(Instance()._data.gamesOnSaleMarketingExpenses);
}

void MarketingController::SetGamesOnSaleExpenses(const std::string& key, std::int32_t value)
{
    if (value < 0)
        throw std::invalid_argument("A marketing budget cannot be below 0");
    Instance()._data.gamesOnSaleMarketingExpenses.Set(key, value);
    onChanged().emit();
}

// A project's budget costs nothing until it is announced, and the on-sale budget costs nothing
// while no product is on sale, whatever amounts are stored.
std::int32_t MarketingController::GetWeeklyExpenses()
{
    std::int64_t total = 0;
    if (HasProject() && CheckCurrentProjectAnnounced())
        total += GetCurrentProjectExpenses();
    if (Instance().ProductsOnSaleCount() > 0)
        total += GetGamesOnSaleExpenses();
    return Conversions::Narrow(total);
}

// With cost scale 2 a step is 200: a budget of 2,550 is 12 steps, and BudgetOfSteps turns 12 back
// into 2,400, so the remainder is lost on a round trip.
std::int32_t MarketingController::BudgetSteps(std::int32_t budget, std::int32_t expensesMultiplier)
{
    if (expensesMultiplier <= 0)
        throw std::domain_error("A marketing type's cost scale must be positive");
    return budget / expensesMultiplier / 100;
}

// Multiplied as 64-bit, so the product cannot wrap before Narrow checks it.
std::int32_t MarketingController::BudgetOfSteps(std::int32_t steps, std::int32_t expensesMultiplier)
{
    return Conversions::Narrow(static_cast<std::int64_t>(steps) * 100 * expensesMultiplier);
}

// The levels.

std::int32_t& MarketingController::Level(const MarketingType& type)
{
    if (!_data.marketingUpgrades.Contains(type.key))
        _data.marketingUpgrades.Set(type.key, type.unlockedByDefault ? 0 : -1);
    return *_data.marketingUpgrades.Find(type.key);
}

std::int32_t MarketingController::GetUpgradeLevel(const MarketingType& type)
{
    return Instance()._data.marketingUpgrades.Get(type.key, type.unlockedByDefault ? 0 : -1);
}

// Raising a locked channel from -1 to 0 is its unlock, so this serves for both. Nothing is charged
// here.
void MarketingController::Upgrade(const MarketingType& type)
{
    std::int32_t& level = Instance().Level(type);
    if (level >= MaxLevel)
        throw std::out_of_range("The marketing type \"" + type.key + "\" is at its highest level");
    level += 1;
    onChanged().emit();
}

// Ranges from 0.625 for a locked channel through 0.7 at level 0 to 1.0 at level 4.
float MarketingController::GetUpgradeMultiplier(const MarketingType& type)
{
    return 0.7f + 0.075f * static_cast<float>(GetUpgradeLevel(type));
}

// Unlocking counts as one step for a channel that starts locked: -1 gives 0 and level 4 gives 5,
// matching the MaxLevel + 1 in GetUpgradesTotal.
std::int32_t MarketingController::GetUpgradesMade()
{
    std::int32_t made = 0;
    for (const MarketingType& type : MarketingTypes())
        made += GetUpgradeLevel(type) + (type.unlockedByDefault ? 0 : 1);
    return made;
}

std::int32_t MarketingController::GetUpgradesTotal()
{
    std::int32_t total = 0;
    for (const MarketingType& type : MarketingTypes())
        total += type.unlockedByDefault ? MaxLevel : MaxLevel + 1;
    return total;
}

// The total is never 0, because LoadData refuses a table without channels.
float MarketingController::GetUpgradesProgress()
{
    return static_cast<float>(GetUpgradesMade()) / static_cast<float>(GetUpgradesTotal());
}

// Effectiveness.

std::int32_t MarketingController::CalculateMarketingEffectiveness(const IntDictionary& budgets)
{
    float total = 0;
    float weights = 0;
    for (const MarketingType& type : MarketingTypes()) {
        const float spend = static_cast<float>(budgets.Get(type.key, 0));
        const float a = std::pow(spend / (10'000.0f * static_cast<float>(type.expensesMultiplier)), 0.85f);
        total += a * static_cast<float>(type.effectivenessMultiplier) * GetUpgradeMultiplier(type);
        // Unfunded and locked channels count in the weights too, so leaving a channel empty pulls
        // the result down.
        weights += static_cast<float>(type.effectivenessMultiplier);
    }
    // The cap at 1000 comes before the conversion so that a huge spend still fits an integer; the
    // clamp then brings it to 100.
    const float effectiveness = std::pow(total / weights, 0.7f) * 100.0f;
    return std::clamp(Conversions::Truncate(std::min(effectiveness, 1000.0f)), 0, 100);
}

std::int32_t MarketingController::GetGamesOnSaleEffectiveness()
{
    return CalculateMarketingEffectiveness(Instance()._data.gamesOnSaleMarketingExpenses);
}

std::int32_t MarketingController::GetCurrentProjectEffectiveness()
{
    return CalculateMarketingEffectiveness(Instance()._data.currentProjectMarketingExpenses);
}

std::int32_t MarketingController::GetAverageEffectiveness()
{
    if (HasAnnounceableProject() && CheckCurrentProjectAnnounced()) {
        const std::int32_t n = Instance().ProductsOnSaleCount();
        const std::int32_t project = GetCurrentProjectEffectiveness();
        if (n == 0)
            return project;
        // Each product on sale weighs as much as the project: a project at 80 and three products
        // at 40 give (80 + 120) / 4 = 50.
        return (project + n * GetGamesOnSaleEffectiveness()) / (n + 1);
    }
    return GetGamesOnSaleEffectiveness();
}

bool MarketingController::IsAppUnlocked()
{
    return Exists() && Instance()._data.appUnlocked;
}

// A console project counts at any stage, a game only above stage 0.
bool MarketingController::HasAnnounceableProject()
{
    if (!CompanyDataController::Exists())
        return false;
    if (CompanyDataController::HasConsoleProject())
        return true;
    const GameProject* project
        = CompanyDataController::HasProject() ? CompanyDataController::GetCurrentProject() : nullptr;
    return project && project->stage > 0;
}

bool MarketingController::HasProject()
{
    return CompanyDataController::Exists()
        && (CompanyDataController::HasProject() || CompanyDataController::HasConsoleProject());
}

std::string MarketingController::CurrentProjectTitle()
{
    if (!CompanyDataController::Exists())
        return {};
    if (CompanyDataController::HasProject()) {
        if (const GameProject* project = CompanyDataController::GetCurrentProject())
            return project->game.title;
    }
    if (CompanyDataController::HasConsoleProject())
        return CompanyDataController::GetConsoleProjectInfo().console.title;
    return {};
}

std::vector<MarketedProduct> MarketingController::ProductsByPopularity()
{
    std::vector<MarketedProduct> products = Instance()._services.ProductsOnSale();
    // Sorts the returned copy; the stable sort is what keeps ties in list order.
    std::stable_sort(products.begin(), products.end(),
        [](const MarketedProduct& a, const MarketedProduct& b) { return a.popularity > b.popularity; });
    return products;
}

std::int32_t MarketingController::ProductsOnSaleCount() const
{
    return Conversions::Narrow(static_cast<std::int64_t>(_services.ProductsOnSale().size()));
}

// The clock's steps.

void MarketingController::DailyUpdate()
{
    // Until the research is done and the team is free the whole daily step stops here. On the day
    // of the unlock it goes on to the checks below.
    if (!_data.appUnlocked) {
        if (!Researches::Exists() || !Researches::CheckTechnologyResearched(ResearchKey)
            || !CompanyDataController::CheckTeamFree())
            return;
        if (UIController::Exists())
            UIController::Instance().ShowNotification(
                LanguageController::GetCapStringBold("marketing_unlocked"), IconKey, [] { OpenApp(); });
        // Set before the event, so a listener that asks IsAppUnlocked already gets true.
        _data.appUnlocked = true;
        APP_UNLOCKED_EVENT().emit();
    }
    const bool gameAboveFirstStage = CompanyDataController::HasProject()
        && CompanyDataController::GetCurrentProject() != nullptr
        && CompanyDataController::GetCurrentProject()->stage > 0;
    // The notified flag limits this to one notice until the next reset.
    if (!_data.currentProjectAnnouncementMade && !_data.currentProjectAnnouncementPreparing
        && !_data.currentProjectAnnouncementAvailableNotified && gameAboveFirstStage) {
        Notify(LanguageController::GetCapString("project_announcement"),
            LanguageController::GetCapString("announcement_available_description"), [] { OpenApp(); });
        _data.currentProjectAnnouncementAvailableNotified = true;
    } else if (_data.currentProjectAnnouncementPreparing && HasProject()) {
        // Without a project the countdown stands still. Reaching the duration only marks the
        // announcement as prepared; MakeProjectAnnouncement still has to be called.
        _data.currentProjectPreparationDaysPassed += 1;
        if (_data.currentProjectPreparationDaysPassed >= _data.currentProjectPreparationDuration) {
            _data.currentProjectAnnouncementPrepared = true;
            _data.currentProjectAnnouncementPreparing = false;
            Notify(fmt::format(
                       fmt::runtime(LanguageController::GetCapString("announcement_prepared")), CurrentProjectTitle()),
                LanguageController::GetCapString("announcement_prepared_description"),
                [] { onOpenCurrentProjectRequested().emit(); });
        }
    }
    onChanged().emit();
}

void MarketingController::WeeklyUpdate()
{
    const std::int32_t total = GetWeeklyExpenses();
    // A week that costs nothing ends here, so neither the hype nor its week count moves.
    if (total == 0)
        return;
    // If the charge fails, the step ends before any hype is gained. The budgets stay set, so the
    // next weekly step tries them again.
    if (!FinancesController::RemoveMoney(total, FinancesController::ExpenseType::Marketing, true)) {
        const Color stopped { 1, 100.0f / 255.0f, 100.0f / 255.0f, 1 };
        Notify(StringUtility::ColorString(LanguageController::GetCapString("marketing_stopped"), stopped),
            LanguageController::GetCapString("marketing_stopped_description"), [] { OpenApp(); });
        return;
    }
    if (UIController::Exists())
        UIController::Instance().ShowExpense("marketing_expenses", total / 1000 * 1000, true);
    if (HasProject() && CheckCurrentProjectAnnounced())
        UpdateCurrentProjectHype();
    onChanged().emit();
}

// The signal is created on first use and belongs to no instance, so listeners can connect before a
// controller exists and stay connected when it is replaced.
sigc::signal<void()>& MarketingController::APP_UNLOCKED_EVENT()
{
    static sigc::signal<void()> event;
    return event;
}

sigc::signal<void()>& MarketingController::onOpenCurrentProjectRequested()
{
    static sigc::signal<void()> event;
    return event;
}

sigc::signal<void()>& MarketingController::onChanged()
{
    static sigc::signal<void()> event;
    return event;
}

} // namespace brannoch
