/*
 * Watches the studio's figures and turns them into achievement progress from 0 to 1. A sample
 * raises the kept values, notes which keys changed, recomputes the achievements that depend on
 * them, and passes each gain to ReportProgress, which stores it and offers it to the game service.
 * LoadData must run its steps in order, because the first sample relies on restored progress,
 * reset caches and filled-in targets. Progress is kept in the save file, and the best of it also
 * in a setting shared between saves.
 */
#include "chronicle/achievements/Achievements.h"

#include "chronicle/statistics/StatisticsController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/saves/DictionarySetting.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"
#include "core/utility/FileUtility.h"
#include "core/utility/Saturating.h"
#include "interface/desktop/AppsManager.h"
#include "interface/hud/UIController.h"
#include "market/awards/AwardsController.h"
#include "market/companies/CompaniesController.h"
#include "market/marketing/MarketingController.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "platform/services/GameService.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace brannoch {

namespace {

/// Raises the value of `key` to `current` (a value not yet kept starts at 0); true when the map has changed.
template <typename Value> bool RaiseTo(SerializableDictionary<Value>& map, std::string_view key, Value current)
{
    // Kept 5 and current 3 changes nothing; kept 5 and current 8 stores 8. The negated comparison
    // also turns away a NaN, which would otherwise stick as a maximum.
    if (Value* value = map.Find(key)) {
        if (!(*value < current))
            return false;
        *value = current;
        return true;
    }
    // A first value below zero is stored as 0. The key is new either way, so this counts as a
    // change even when the value is 0.
    map.Set(key, std::max(Value {}, current));
    return true;
}

bool Contains(const std::vector<std::string>& list, const std::string& key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

bool HasAward(const std::vector<Game>& games, const std::string& category)
{
    // An award counts by the part before its first dot, so "game_of_the_year.x" matches
    // "game_of_the_year".
    return std::any_of(games.begin(), games.end(), [&category](const Game& game) {
        return std::any_of(game.awards.begin(), game.awards.end(),
            [&category](const std::string& award) { return award.substr(0, award.find('.')) == category; });
    });
}

std::string ServiceId(const Achievement& definition)
{
    // all_of is true for an empty range, so an empty override falls back to the key just like one
    // made of spaces.
    const bool blank = std::all_of(definition.googlePlayIdOverride.begin(), definition.googlePlayIdOverride.end(),
        [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? definition.key : definition.googlePlayIdOverride;
}

std::string Squeezed(const std::string& name)
{
    // Drops spaces and case: "My Studio" becomes "mystudio". The casts to unsigned char are needed
    // because isspace and tolower are undefined for negative char values.
    std::string squeezed;
    for (const char c : name) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0)
            squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return squeezed;
}

} // namespace

Achievements::Achievements(std::vector<Achievement> definitions)
    : _definitions(std::move(definitions))
{
    // Both maps hold positions in _definitions, so the vector must not be reordered or resized
    // afterwards. Several achievements may follow one data key, and their positions are listed in
    // ascending order.
    for (std::size_t i = 0; i < _definitions.size(); ++i) {
        _byKey[_definitions[i].key] = i;
        _byDataKey[_definitions[i].dataKey].push_back(i);
    }
    std::string keys;
    for (const Achievement& definition : _definitions)
        keys += definition.key + "\n";
    Log::Info("Achievements:\n" + keys);
}

Achievements::~Achievements()
{
    // The save handler captures this and must not run after destruction. Clearing the flag tells
    // service answers still under way to do nothing.
    _saveConnection.disconnect();
    *_alive = false;
}

std::vector<Achievement> Achievements::SceneDefinitions()
{
    const auto path = Paths::Resources() / "GameData" / "Scene" / "achievements.json";
    const std::string text = FileUtility::RetryIO([&path] { return FileSystem::Current().ReadFile(path); });
    return RecordJson::FromText<Table>(text).achievements;
}

bool Achievements::Off()
{
    // While this holds, sampling and reporting return early, so no progress is gained. Save does
    // not ask and still writes what is kept.
    return SavesController::SandboxEnabled() || SavesController::CustomDataFiles();
}

const Achievement* Achievements::Find(const std::string& key) const
{
    const auto it = _byKey.find(key);
    return it == _byKey.end() ? nullptr : &_definitions[it->second];
}

Achievement::Values Achievements::Values() const
{
    return { _data.achievementsProgress, _data.longValues, _data.intValues, _data.floatValues };
}

void Achievements::LoadData()
{
    // Everything is read into a local first; without a save file it stays empty, as for a new
    // game.
    SaveData data;
    std::string json;
    if (SavesController::TryGetFile(FileKey, json))
        data = RecordJson::FromText<SaveData>(json);
    FloatDictionary shared;
    if (DictionarySetting::TryRead(SharedSettingKey, shared)) {
        for (const Achievement& definition : _definitions) {
            // The shared setting holds the best progress of other saves too, but only achievements
            // marked as shared take it over. With 0.4 in this save and 0.6 in the setting, such an
            // achievement starts at 0.6.
            if (const float* best = shared.Find(definition.key); best && definition.isShared)
                RaiseTo(data.achievementsProgress, definition.key, *best);
        }
    }
    // The targets are checked before anything is kept, so a failed load leaves the scene as it was.
    for (const char* key : LoadedTargets) {
        if (!Find(key))
            throw std::runtime_error(std::string("The achievement \"") + key + "\" is missing");
    }
    _data = std::move(data);
    // The change list says nothing about freshly loaded values, so the next pass must look at each
    // achievement once. The cached share and the collected flags belong to the old data and are
    // rebuilt as well.
    _everyAchievementDue = true;
    _changedKeys.clear();
    _collectedShare.reset();
    _collected.assign(_definitions.size(), false);
    for (std::size_t i = 0; i < _definitions.size(); ++i)
        _collected[i] = Progress(_definitions[i].key) >= 1.0f;
    DictionarySetting::TryRead(ReportedSettingKey, _reportedProgress);
    MigrateReportedProgressKeysFromLegacyGoogleIds();
    // Offers again what the service has not confirmed, for example progress made while signed out.
    // With 1.0 kept and 0.5 confirmed, the achievement is sent once more; the migration above must
    // come first, as it fills in what counts as confirmed.
    for (const Achievement& definition : _definitions) {
        const float progress = Progress(definition.key);
        if (progress > _reportedProgress.Get(definition.key, 0.0f))
            ReportProgress(definition, progress);
    }
    // Dropping the old connection first keeps a second load from leaving two Save handlers.
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
    // The targets must be set before Sample, which divides by them.
    SetLoadedTargets();
    // Sampling checks just the latest game on its release, so games already in the save are
    // searched here. No change needs to be noted, because every achievement is due anyway.
    if (!_data.boolValues.Get("brannoch", false) && CompanyDataController::Exists()) {
        const std::vector<Game>& games = CompanyDataController::GetGamesList();
        _data.boolValues.Set("brannoch", std::any_of(games.begin(), games.end(), CheckGameIsBrannoch));
    }
    Sample();
}

void Achievements::MigrateReportedProgressKeysFromLegacyGoogleIds()
{
    if (_reportedProgress.Empty())
        return;
    // One known key means the setting already uses definition keys, and nothing is converted.
    // Otherwise collected achievements count as reported, while partial ones are left out and get
    // sent again by LoadData.
    for (const Achievement& definition : _definitions) {
        if (_reportedProgress.Contains(definition.key))
            return;
    }
    // Earlier versions kept the service's identifiers: what was collected then has been reported.
    for (const Achievement& definition : _definitions) {
        const float progress = Progress(definition.key);
        if (progress >= 1.0f)
            _reportedProgress.Set(definition.key, progress);
    }
}

void Achievements::SetLoadedTargets()
{
    // A controller that does not exist gives a target of 0, which UpdateAchievementsProgress
    // skips, so the achievement cannot be collected by accident.
    const auto set = [this](const std::string& key, std::int64_t target) {
        for (Achievement& definition : _definitions) {
            if (definition.key == key)
                definition.longAndIntValue = target;
        }
    };
    set("buy_all_companies",
        CompaniesController::Exists() ? static_cast<std::int64_t>(CompaniesController::GetCompanies().size()) : 0);
    set("max_office_level", OfficesController::Exists() ? OfficesController::GetMaxOfficeLevel() : 0);
    set("unlock_all_themes", DataManager::Exists() ? static_cast<std::int64_t>(DataManager::GetThemesNumber()) : 0);
    set("research_all_technologies", Researches::Exists() ? Researches::GetTechnologiesNumber() : 0);
}

void Achievements::Save() const
{
    FloatDictionary best;
    // Merges instead of overwriting, so a save with less progress does not lower the shared best:
    // 0.8 in the setting and 0.5 here leaves 0.8.
    if (DictionarySetting::TryRead(SharedSettingKey, best)) {
        for (const auto& [key, progress] : _data.achievementsProgress)
            RaiseTo(best, key, progress);
    } else {
        best = _data.achievementsProgress;
    }
    DictionarySetting::Write(SharedSettingKey, best);
    DictionarySetting::Write(ReportedSettingKey, _reportedProgress);
    SavesController::SetFile(FileKey, RecordJson::ToText(_data));
}

void Achievements::DailyUpdate()
{
    if (Exists())
        Instance().Sample();
}

void Achievements::Sample()
{
    if (Off())
        return;
    // The whole-number values must come first: they set _newGameReleased, which the float and bool
    // updates read.
    UpdateIntValues();
    UpdateLongValues();
    UpdateFloatValues();
    UpdateBoolValues();
    // Taken before the update so that the loop can tell whether something was collected. The loop
    // ends because collected achievements are skipped from then on, so the share can change only a
    // limited number of times.
    float share = GetAchievementsProgress();
    UpdateAchievementsProgress();
    // The studio's progress counts the share collected: what this sample collected raises it at once (and that may
    // collect a progress step), so that the values kept are those that a load's sample finds again.
    while (GetAchievementsProgress() != share) {
        share = GetAchievementsProgress();
        Raise(_data.floatValues, "game_progress", StatisticsController::GetGameProgress());
        UpdateAchievementsProgress();
    }
}

void Achievements::UpdateIntValues()
{
    IntDictionary& values = _data.intValues;
    // Read before the raise, to notice a release at the end of this method. Kept 4 and now 5 sets
    // the flag; the next sample compares 5 with 5 and clears it.
    const std::int32_t gamesBefore = values.Get("games_number", 0);
    const bool company = CompanyDataController::Exists();
    if (company) {
        Raise(values, "games_number", static_cast<std::int32_t>(CompanyDataController::GetGamesNumber()));
        Raise(values, "engines_number", static_cast<std::int32_t>(CompanyDataController::GetEnginesNumber()));
        Raise(values, "consoles_number", static_cast<std::int32_t>(CompanyDataController::GetConsolesNumber()));
    }
    if (EmployeesController::Exists()) {
        Raise(values, "employees_number", static_cast<std::int32_t>(EmployeesController::GetEmployeesNumber()));
        Raise(values, "character_level", static_cast<std::int32_t>(EmployeesController::GetCharacterLevel()));
    }
    if (CompaniesController::Exists()) {
        Raise(values, "companies_bought", CompaniesController::GetOwnedCompaniesCount());
    }
    if (OfficesController::Exists())
        Raise(values, "office_level", OfficesController::GetOfficeLevel());
    if (Researches::Exists()) {
        Raise(values, "themes_number", static_cast<std::int32_t>(Researches::GetUnlockedThemes().size()));
        Raise(values, "technologies_researched", Researches::GetTechnologiesResearchedNumber());
    }
    if (MarketingController::Exists())
        Raise(values, "marketing_effectiveness", MarketingController::GetAverageEffectiveness());
    _newGameReleased = gamesBefore < values.Get("games_number", 0);
}

void Achievements::UpdateLongValues()
{
    LongDictionary& values = _data.longValues;
    if (FinancesController::Exists()) {
        // These are running maxima: a balance of 5000 that falls to 2000 is still kept as 5000, so
        // spending money takes no progress away.
        Raise(values, "balance", FinancesController::Balance());
        Raise(values, "fans", FinancesController::Fans());
    }
    if (StatisticsController::Loaded()) {
        const StatisticsController::StatisticsData& statistics = StatisticsController::GetData();
        Raise(values, "revenue", statistics.totalEarned);
        Raise(values, "copies_sold", statistics.totalCopiesSold);
        const std::vector<std::int64_t> lastYear = StatisticsController::GetLastYearRevenues();
        Raise(values, "annual_revenue", Saturating::Sum(lastYear));
    }
    // The count is checked first because there must be a game for GetLastGame to return.
    if (CompanyDataController::Exists() && CompanyDataController::GetGamesNumber() > 0)
        Raise(values, "max_copies_sold", CompanyDataController::GetLastGame().copiesSold);
}

void Achievements::UpdateFloatValues()
{
    FloatDictionary& values = _data.floatValues;
    // The rating is read only in the sample that notices a release, and a weaker game later leaves
    // the maximum as it is.
    if (_newGameReleased && CompanyDataController::Exists() && CompanyDataController::GetGamesNumber() > 0)
        Raise(values, "max_rating", CompanyDataController::GetLastGame().rating);
    Raise(values, "game_progress", StatisticsController::GetGameProgress());
}

void Achievements::UpdateBoolValues()
{
    if (!CompanyDataController::Exists())
        return;
    // Not a running maximum: the value follows the company's name.
    SetBool("korveld_games", Squeezed(CompanyDataController::GetCompanyName()) == "korveldgames");
    const bool anyGame = CompanyDataController::GetGamesNumber() > 0;
    // Set to true and never back here, so a later game that does not match takes nothing away.
    if (_newGameReleased && anyGame && CheckGameIsBrannoch(CompanyDataController::GetLastGame()))
        SetBool("brannoch", true);
    if (anyGame && TimeController::Exists()
        && AwardsController::IsAwardDay(TimeController::TotalDays(), TimeController::Day(), TimeController::Month())) {
        const std::vector<Game>& games = CompanyDataController::GetGamesList();
        // Searches all the studio's games, but only on an award day. A missing award is not
        // written as false, so one already won stays.
        for (const char* award : { "best_indie_game", "game_of_the_year" }) {
            if (HasAward(games, award))
                SetBool(award, true);
        }
    }
}

void Achievements::Changed(std::string_view key)
{
    // The list holds views, not copies, so a key must stay alive until the next update clears the
    // list; the callers here pass string literals.
    if (std::find(_changedKeys.begin(), _changedKeys.end(), key) == _changedKeys.end())
        _changedKeys.push_back(key);
}

template <typename Value>
void Achievements::Raise(SerializableDictionary<Value>& values, std::string_view key, Value current)
{
    if (RaiseTo(values, key, current))
        Changed(key);
}

void Achievements::SetBool(std::string_view key, bool value)
{
    // A key not yet kept is stored and noted even when the value is false.
    const bool* kept = _data.boolValues.Find(key);
    if (kept && *kept == value)
        return;
    _data.boolValues.Set(key, value);
    Changed(key);
}

float Achievements::Ratio(const Achievement& definition, const SaveData& data)
{
    // Does not guard against a zero target, so the caller must filter those out first. The result
    // may exceed 1: 1500 of 1000 gives 1.5. Long values are divided in long double, so large sums
    // are rounded to float only at the end.
    switch (definition.dataType) {
    case Achievement::DataType::Long:
        return static_cast<float>(static_cast<long double>(data.longValues.Get(definition.dataKey, 0))
            / static_cast<long double>(definition.longAndIntValue));
    case Achievement::DataType::Int:
        return static_cast<float>(data.intValues.Get(definition.dataKey, 0))
            / static_cast<float>(definition.longAndIntValue);
    case Achievement::DataType::Float:
        return data.floatValues.Get(definition.dataKey, 0.0f) / definition.floatValue;
    case Achievement::DataType::Bool:
        return data.boolValues.Get(definition.dataKey, false) ? 1.0f : 0.0f;
    }
    return 0;
}

void Achievements::UpdateAchievementsProgress()
{
    if (Off())
        return;
    // An achievement whose value has not changed since it was last looked at cannot have moved: only those of the
    // changed values are due, in the definitions' order.
    std::vector<std::size_t> due;
    if (_everyAchievementDue) {
        due.resize(_definitions.size());
        for (std::size_t i = 0; i < due.size(); ++i)
            due[i] = i;
    } else {
        for (const std::string_view key : _changedKeys) {
            if (const auto found = _byDataKey.find(key); found != _byDataKey.end())
                due.insert(due.end(), found->second.begin(), found->second.end());
        }
        // The positions were gathered in the order the values changed; sorting restores the
        // definitions' order for reports and notifications.
        std::sort(due.begin(), due.end());
        due.erase(std::unique(due.begin(), due.end()), due.end());
    }
    // Reset before the work, so that the next pass sees just what is raised after this one, such
    // as the studio's progress in Sample.
    _everyAchievementDue = false;
    _changedKeys.clear();
    for (const std::size_t i : due) {
        if (i < _collected.size() && _collected[i])
            continue;
        const Achievement& definition = _definitions[i];
        const float old = Progress(definition.key);
        if (old >= 1.0f)
            continue;
        // A target that is not positive (no rivals to buy, say) has nothing to reach.
        const bool counted = definition.dataType == Achievement::DataType::Bool
            || (definition.dataType == Achievement::DataType::Float ? definition.floatValue > 0
                                                                    : definition.longAndIntValue > 0);
        if (!counted)
            continue;
        // The uncapped ratio decides whether the achievement is collected, while the capped one is
        // stored. Kept progress never falls here, and a ratio of 0 is not recorded, since it does
        // not exceed the default of 0.
        const float ratio = Ratio(definition, _data);
        const float progress = std::min(ratio, 1.0f);
        if (old >= progress)
            continue;
        ReportProgress(definition, progress);
        if (ratio >= 1.0f)
            Collected(definition);
    }
}

void Achievements::Collected(const Achievement& definition) const
{
    // Without a UI the notification is dropped, but the progress has been stored by then.
    if (!UIController::Exists())
        return;
    UIController::Instance().ShowNotification(LanguageController::GetCapString("achievement_collected"),
        definition.GetTitle(), IconKey, [] { AppsManager::OpenApp(AppKey); });
}

void Achievements::ReportProgress(const Achievement& definition, float progress)
{
    if (Off())
        return;
    // The collected share counts only what has reached 1: a step below it leaves the share as it was.
    if ((Progress(definition.key) >= 1.0f) != (progress >= 1.0f))
        _collectedShare.reset();
    // Stored before the service is asked, so progress counts in the game even when signed out. The
    // share check above has to come earlier, because it compares the old progress with the new.
    _data.achievementsProgress.Set(definition.key, progress);
    if (const auto it = _byKey.find(definition.key); it != _byKey.end() && it->second < _collected.size())
        _collected[it->second] = progress >= 1.0f;
    GameService& service = GameService::Current();
    // Sends nothing the service has already confirmed, and keeps a hidden achievement quiet until
    // it is collected. What is held back while signed out is offered again by the next load.
    if (progress <= _reportedProgress.Get(definition.key, 0.0f) || (definition.isHidden && progress < 1.0f)
        || !service.SignedIn())
        return;
    // The service takes percent, so 0.35 is sent as 35.
    service.ReportProgress(ServiceId(definition), static_cast<double>(progress) * 100.0,
        [alive = std::weak_ptr<bool>(_alive), key = definition.key, progress](bool success) {
            // The answer may arrive after this object is gone, so the token is checked before the
            // instance is touched. A failed report leaves the confirmed progress alone, which
            // keeps it open for another try.
            const auto token = alive.lock();
            if (!success || !token || !*token)
                return;
            // Answers may come in any order: the service has taken at least the largest of them.
            RaiseTo(Instance()._reportedProgress, key, progress);
        });
}

float Achievements::GetAchievementsProgress()
{
    if (!Exists())
        return 0;
    const Achievements& self = Instance();
    // Served from the cache until a load, or a report that changes whether an achievement is
    // collected, resets it.
    if (self._collectedShare)
        return *self._collectedShare;
    int counted = 0;
    int collected = 0;
    for (const Achievement& definition : self._definitions) {
        // Shared and hidden achievements count neither as collected nor in the total, unlike in
        // AchievementRows::CollectedShare, so the two shares can differ.
        if (definition.isShared || definition.isHidden)
            continue;
        ++counted;
        if (self.Progress(definition.key) >= 1.0f)
            ++collected;
    }
    // With 5 of 20 counted achievements collected the share is 0.25; with nothing to count it is 0
    // instead of a division by zero.
    self._collectedShare = counted == 0 ? 0.0f : static_cast<float>(collected) / static_cast<float>(counted);
    return *self._collectedShare;
}

bool Achievements::CheckGameIsBrannoch(const Game& game)
{
    // Works on a lower-case copy, so the case of the title does not matter. Both words must appear
    // in it, in either order, and the theme, the genre and the exact graphics level must match as
    // well.
    std::string title = game.title;
    std::transform(
        title.begin(), title.end(), title.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Contains(game.themes, "game_development") && Contains(game.genres, "simulation")
        && game.graphicsTechnology == "2d_level_3" && title.find("game") != std::string::npos
        && title.find("vantor") != std::string::npos;
}

} // namespace brannoch
