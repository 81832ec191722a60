/*
 * Keeps the research tree of the running game: the technologies table, the stored progress in it,
 * the research points, the unlocked themes and the money put into research. Loading sorts the
 * technologies into researched, available and unavailable; these lists hold indexes into the one
 * technologies vector, so they have to be rebuilt when it is replaced. Daily updates move
 * technologies whose conditions are met from unavailable to available and announce them. Whatever
 * changes levels or themes must drop the cached researched count. The save event writes the
 * progress back, but not the lists.
 */
#include "studio/research/Researches.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataLoader.h"
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "interface/tutorial/TutorialController.h"
#include "platform/log/Log.h"
#include "studio/research/OwnEngineOnboardingController.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace brannoch {

namespace {
struct TechnologiesTable {
    std::vector<ResearchTechnology> technologies;

    // Names the member for the JSON reader; Self is a template parameter so that one list of
    // fields can serve const and non-const records.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("technologies", self.technologies);
    }
};

constexpr std::array<const char*, 4> EngineAspects { "coding", "graphics", "optimization", "usability" };
} // namespace

Researches::Researches() = default;

Researches::~Researches()
{
    // The save handler captures this object, so it has to go before the object does. The two
    // signals are static and outlive it; clearing them keeps listeners of this instance from
    // hearing the next one.
    _saveConnection.disconnect();
    onResearchPointsChanged().clear();
    onTechnologiesRevealed().clear();
}

sigc::signal<void(std::int32_t)>& Researches::onResearchPointsChanged()
{
    static sigc::signal<void(std::int32_t)> event;
    return event;
}

sigc::signal<void(const Researches::Reveal&)>& Researches::onTechnologiesRevealed()
{
    static sigc::signal<void(const Reveal&)> event;
    return event;
}

void Researches::LoadData()
{
    const std::optional<std::string> text = DataLoader::LoadJson(TableKey);
    // A missing table is an error, unlike a missing save, which means a new game.
    if (!text)
        throw RecordError(std::string("The game data table \"") + TableKey + "\" is missing");
    LoadData(RecordJson::FromText<TechnologiesTable>(*text).technologies);
}

// The order of the steps matters: first the table and the progress are taken over, then old engine
// levels are converted, then the technologies are sorted, and last comes the onboarding, which
// asks the sorted lists. An exception while reading the save leaves the members as they were.
void Researches::LoadData(std::vector<ResearchTechnology> table)
{
    SaveDataStruct data;
    std::string json;
    const bool stored = SavesController::TryGetFile(FileKey, json);
    if (stored) {
        data = RecordJson::FromText<SaveDataStruct>(json);
    } else {
        const std::vector<std::string> themes
            = DataManager::Exists() ? DataManager::GetThemeKeys() : std::vector<std::string> {};
        // A new game starts with the first themes of the data; when there are fewer than the
        // starting number, it gets what there is.
        data.unlockedThemes.assign(
            themes.begin(), themes.begin() + std::min<std::ptrdiff_t>(StartingThemes, std::ssize(themes)));
    }
    // A table with a key twice would make "researched" depend on which of the two is asked; the first one counts.
    std::vector<ResearchTechnology> unique;
    for (ResearchTechnology& technology : table) {
        if (std::none_of(unique.begin(), unique.end(), [&](const auto& t) { return t.key == technology.key; }))
            unique.push_back(std::move(technology));
        else
            Log::Warning("The technology \"" + technology.key + "\" is in the table twice; the first one counts");
    }
    _technologies = std::move(unique);
    _technologiesResearchedKeys = std::move(data.researchedTechnologies);
    _technologiesResearchedLevels = std::move(data.researchedTechnologiesLevels);
    _themesUnlockedKeys = std::move(data.unlockedThemes);
    _researchPoints = data.researchPoints;
    _technologiesValue = data.technologiesValue;
    _researchedNumber.reset();
    // Needs the stored keys in place and must come before the sorting, which reads the levels it
    // writes. A game without a save has no old keys to convert.
    if (stored && SavesController::Exists() && SavesController::Migrations().IsPending(EngineMigration))
        MigrateEngineTechnologies();
    SortTechnologies();
    // A second load replaces the connection, so that one save event does not write the progress
    // twice.
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { SaveData(); });
    // A save may stand in the middle of the first own engine: its step is affordable again, and the launcher shows it.
    OwnEngineOnboardingController::EnsureResourcesIfNeeded();
    if (OwnEngineOnboardingController::IsOwnEngineResearchFocused()
        || OwnEngineOnboardingController::IsOwnEngineCreationRequired())
        CompanyDataController::NotifyAppMenuStateChanged();
}

// Turns the former single technologies per engine level into one level per aspect. With
// "engine_coding_level_2" and "engine_coding_level_3" researched and level 4 not, both keys are
// erased and "engine_coding" is stored at level 3. An aspect with none of them gets level 1. The
// count stops at the first gap.
void Researches::MigrateEngineTechnologies()
{
    for (const char* aspect : EngineAspects) {
        std::int32_t level = 1;
        for (;;) {
            const std::string key = fmt::format("engine_{}_level_{}", aspect, level + 1);
            if (!CheckTechnologyResearched(key))
                break;
            std::erase(_technologiesResearchedKeys, key);
            ++level;
        }
        _technologiesResearchedLevels.Set(std::string("engine_") + aspect, level);
    }
    _researchedNumber.reset();
    SavesController::Migrations().Complete(EngineMigration);
    Log::Info("Migration completed!");
}

// Builds the three lists anew from the stored progress. A technology with several levels is done
// at its highest level, a single one when its key is among the researched keys. The rest get their
// conditions generated before CheckAvailability is asked, and land in one of the other two lists.
void Researches::SortTechnologies()
{
    _researched.clear();
    _available.clear();
    _unavailable.clear();
    for (std::size_t i = 0; i < _technologies.size(); ++i) {
        ResearchTechnology& technology = _technologies[i];
        const bool done = technology.isMultiLevel
            ? GetTechnologyLevel(technology.key) >= technology.GetMaxLevel()
            : std::ranges::find(_technologiesResearchedKeys, technology.key) != _technologiesResearchedKeys.end();
        if (done) {
            _researched.push_back(i);
            continue;
        }
        technology.GenerateConditions();
        (technology.CheckAvailability() ? _available : _unavailable).push_back(i);
    }
}

void Researches::SaveData() const
{
    // The three lists are left out, since the next load works them out from the keys, levels and
    // conditions.
    SaveDataStruct data;
    data.researchPoints = _researchPoints;
    data.researchedTechnologies = _technologiesResearchedKeys;
    data.researchedTechnologiesLevels = _technologiesResearchedLevels;
    data.unlockedThemes = _themesUnlockedKeys;
    data.technologiesValue = _technologiesValue;
    SavesController::SetFile(FileKey, RecordJson::ToText(data));
}

void Researches::DailyUpdate()
{
    // New technologies wait until the team is free; without a company nothing is revealed.
    if (CompanyDataController::Exists() && CompanyDataController::CheckTeamFree())
        UpdateTechnologiesAvailability();
}

std::vector<std::string> Researches::UpdateTechnologiesAvailability()
{
    // Collected first and moved afterwards, because erasing from the unavailable list inside the
    // loop over it would invalidate the loop.
    std::vector<std::size_t> revealed;
    for (std::size_t index : _unavailable) {
        if (_technologies[index].CheckAvailability())
            revealed.push_back(index);
    }
    if (revealed.empty())
        return {};
    Reveal reveal;
    std::vector<std::string> titles;
    for (std::size_t index : revealed) {
        Erase(_unavailable, index);
        _available.push_back(index);
        reveal.keys.push_back(_technologies[index].key);
        titles.push_back(TechnologyTitle(_technologies[index]));
    }
    reveal.title = LanguageController::GetCapString("new_technologies_unlocked");
    reveal.description = RevealDescription(titles);
    // Raised after the lists have changed, so that a listener already finds the technologies
    // available. The own engine's onboarding depends on this order too, since it tops up resources
    // when the key is in the available list.
    onTechnologiesRevealed().emit(reveal);
    if (std::ranges::find(reveal.keys, OwnEngineOnboardingController::OwnEngineKey) != reveal.keys.end()) {
        OwnEngineOnboardingController::OnOwnEngineUnlocked();
        // The tutorial's page that waits for the own engine gives way.
        TutorialController::TryMoveNextPage(15);
    }
    return reveal.keys;
}

std::string Researches::TechnologyTitle(const ResearchTechnology& technology)
{
    std::string title = LanguageController::GetCapString(technology.titleKey);
    // Engine technologies get the last part of their key added: "engine_graphics" gives its title
    // followed by ": graphics". A key without an underscore is added whole.
    if (technology.categoryKey == "engine" && technology.key.find("engine") != std::string::npos) {
        const std::size_t cut = technology.key.rfind('_');
        title += ": " + (cut == std::string::npos ? technology.key : technology.key.substr(cut + 1));
    }
    return title;
}

std::string Researches::RevealDescription(const std::vector<std::string>& titles)
{
    // Three titles are listed in full, as "A, B, C"; from four on the first three are followed by
    // dots, as "A, B, C...".
    const std::size_t shown = titles.size() < 4 ? titles.size() : 3;
    std::string description;
    for (std::size_t i = 0; i < shown; ++i)
        description += (i > 0 ? ", " : "") + titles[i];
    if (titles.size() >= 4)
        description += "...";
    return description;
}

float Researches::StaffSpeed()
{
    const Researches& self = Instance();
    // Without a source the staff works at speed 1; setting an empty function brings that back.
    return self._staffSpeed ? self._staffSpeed() : 1.0f;
}

void Researches::SetStaffSpeedSource(std::function<float()> source)
{
    Instance()._staffSpeed = std::move(source);
}

// The wallet.

std::int32_t Researches::GetResearchPoints()
{
    return Instance()._researchPoints;
}

// Changes during play pass through here so that the signal follows each of them; a load writes the
// field directly and raises nothing for it.
void Researches::SetPoints(std::int32_t points)
{
    _researchPoints = points;
    onResearchPointsChanged().emit(points);
}

std::int32_t Researches::AddResearchPoints(std::int32_t add)
{
    Researches& self = Instance();
    // Summed in 64 bits and held within 32, so that 2,147,483,000 + 1,000 ends at 2,147,483,647
    // instead of overflowing. A negative amount lowers the points and may take them below zero.
    const std::int64_t sum = std::int64_t { self._researchPoints } + add;
    self.SetPoints(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    return self._researchPoints;
}

bool Researches::RemoveResearchPoints(std::int32_t remove)
{
    Researches& self = Instance();
    // A negative amount is refused because subtracting it would add points. On false the points
    // are unchanged and no signal is raised.
    if (remove < 0 || self._researchPoints < remove)
        return false;
    self.SetPoints(self._researchPoints - remove);
    return true;
}

// The tree.

const ResearchTechnology* Researches::Find(const std::string& key) const
{
    // The pointer leads into the technologies vector and holds until the next load replaces it.
    const auto it = std::ranges::find(_technologies, key, &ResearchTechnology::key);
    return it == _technologies.end() ? nullptr : &*it;
}

std::size_t Researches::IndexOf(const std::string& key) const
{
    const ResearchTechnology* technology = Find(key);
    if (technology == nullptr)
        throw std::out_of_range("There is no technology \"" + key + "\"");
    // The vector's elements lie side by side, so the distance from the first one is the index. An
    // unknown key throws, where Find gives null.
    return static_cast<std::size_t>(technology - _technologies.data());
}

bool Researches::Contains(const std::vector<std::size_t>& list, std::size_t index)
{
    return std::ranges::find(list, index) != list.end();
}

void Researches::Erase(std::vector<std::size_t>& list, std::size_t index)
{
    std::erase(list, index);
}

// The pointers share the lifetime of the technologies vector, so callers must not keep them across
// a load.
std::vector<const ResearchTechnology*> Researches::Pick(const std::vector<std::size_t>& list) const
{
    std::vector<const ResearchTechnology*> picked;
    picked.reserve(list.size());
    for (std::size_t index : list)
        picked.push_back(&_technologies.at(index));
    return picked;
}

bool Researches::CheckTechnologyResearched(const std::string& key)
{
    const Researches& self = Instance();
    // A stored level decides before the list of keys does. For a technology with several levels,
    // level 2 of 5 is not yet researched; for a single one, or a key the table does not know, a
    // level above zero is enough.
    if (const std::int32_t* level = self._technologiesResearchedLevels.Find(key)) {
        const ResearchTechnology* technology = self.Find(key);
        if (technology != nullptr && technology->isMultiLevel)
            return *level >= technology->GetMaxLevel();
        return *level > 0;
    }
    return std::ranges::find(self._technologiesResearchedKeys, key) != self._technologiesResearchedKeys.end();
}

std::int32_t Researches::GetTechnologyLevel(const std::string& key)
{
    const Researches& self = Instance();
    if (const ResearchTechnology* technology = self.Find(key))
        return self.LevelOf(*technology);
    // A key that has left the table still answers from the stored progress, with 0 when nothing is
    // stored.
    if (const std::int32_t* level = self._technologiesResearchedLevels.Find(key))
        return *level;
    return std::ranges::find(self._technologiesResearchedKeys, key) != self._technologiesResearchedKeys.end() ? 1 : 0;
}

std::int32_t Researches::LevelOf(const ResearchTechnology& technology) const
{
    // The stored level comes first, then a researched key as level 1, and last the table's default
    // level, which therefore applies until something is stored.
    if (const std::int32_t* level = _technologiesResearchedLevels.Find(technology.key))
        return *level;
    if (std::ranges::find(_technologiesResearchedKeys, technology.key) != _technologiesResearchedKeys.end())
        return 1;
    return technology.defaultLevel;
}

bool Researches::IsFullyResearched(const ResearchTechnology& technology, std::int32_t level)
{
    return technology.isMultiLevel ? level >= technology.GetMaxLevel() : level > 0;
}

bool Researches::CheckTechnologyAvailable(const std::string& key)
{
    const Researches& self = Instance();
    // Fully researched technologies are in another list, so they do not count as available.
    return std::ranges::any_of(self._available, [&](std::size_t i) { return self._technologies[i].key == key; });
}

bool Researches::TryGetTechnology(const std::string& key, const ResearchTechnology*& technology)
{
    // Set to null when the key is unknown, so an earlier value of the caller's pointer does not
    // survive.
    technology = Instance().Find(key);
    return technology != nullptr;
}

const ResearchTechnology& Researches::GetTechnology(const std::string& key)
{
    const Researches& self = Instance();
    return self._technologies[self.IndexOf(key)];
}

bool Researches::CheckThemeUnlocked(const std::string& key)
{
    const auto& themes = Instance()._themesUnlockedKeys;
    return std::ranges::find(themes, key) != themes.end();
}

const std::vector<std::string>& Researches::GetUnlockedThemes()
{
    return Instance()._themesUnlockedKeys;
}

std::int32_t Researches::GetTechnologiesResearchedNumber()
{
    const Researches& self = Instance();
    // Kept until a level or a theme changes. A new method that changes either has to reset it, or
    // the old number stays.
    if (self._researchedNumber)
        return *self._researchedNumber;
    std::int32_t number = 0;
    for (const ResearchTechnology& technology : self._technologies) {
        const std::int32_t level = self.LevelOf(technology);
        // Several levels count one by one: a technology at level 3, a researched single one and
        // two themes beyond the starting ones make 3 + 1 + 2 = 6.
        number += technology.isMultiLevel ? level : (level > 0 ? 1 : 0);
    }
    number += static_cast<std::int32_t>(self._themesUnlockedKeys.size()) - StartingThemes;
    self._researchedNumber = number;
    return number;
}

std::int32_t Researches::GetTechnologiesNumber()
{
    std::int32_t number = 0;
    for (const ResearchTechnology& technology : Instance()._technologies)
        number += technology.GetMaxLevel();
    const std::int32_t themes = DataManager::Exists() ? static_cast<std::int32_t>(DataManager::GetThemesNumber()) : 0;
    // The starting themes are taken off as in the researched count, so that the two numbers can be
    // compared.
    return number + themes - StartingThemes;
}

double Researches::GetTechnologiesResearchedPercentage()
{
    const std::int32_t all = GetTechnologiesNumber();
    // A share rather than a value up to 100: 5 of 20 gives 0.25. A total of zero or less gives 0
    // instead of a division.
    return all > 0 ? static_cast<double>(GetTechnologiesResearchedNumber()) / all : 0.0;
}

std::int64_t Researches::GetTechnologiesValue()
{
    return Instance()._technologiesValue;
}

// What the research confirm changes.

void Researches::ResearchNextLevel(const std::string& key)
{
    // An unknown key throws here, before anything has changed.
    const std::size_t index = IndexOf(key);
    const ResearchTechnology& technology = _technologies[index];
    _researchedNumber.reset();
    if (technology.isMultiLevel) {
        // Counts on from the default level when nothing is stored yet: a default of 1 makes the
        // first research level 2.
        const std::int32_t level = GetTechnologyLevel(key) + 1;
        _technologiesResearchedLevels.Set(key, level);
        if (level >= technology.GetMaxLevel()) {
            Erase(_available, index);
            if (!Contains(_researched, index))
                _researched.push_back(index);
        } else if (!Contains(_available, index)) {
            // A technology that was still unavailable becomes available once a level of it has
            // been researched, as it has further levels to offer.
            Erase(_unavailable, index);
            _available.push_back(index);
        }
        return;
    }
    if (std::ranges::find(_technologiesResearchedKeys, key) == _technologiesResearchedKeys.end())
        _technologiesResearchedKeys.push_back(key);
    // Both records are written, because the sorting looks for the key while the level queries look
    // at the levels first.
    _technologiesResearchedLevels.Set(key, 1);
    Erase(_available, index);
    Erase(_unavailable, index);
    if (!Contains(_researched, index))
        _researched.push_back(index);
}

void Researches::UnlockTheme(const std::string& key)
{
    // Unlocking a theme twice leaves one entry, which keeps the researched count right.
    if (!CheckThemeUnlocked(key))
        _themesUnlockedKeys.push_back(key);
    _researchedNumber.reset();
}

void Researches::AddTechnologiesValue(std::int64_t money)
{
    _technologiesValue += money;
}

// The sandbox.

void Researches::ResearchAllTechnologies()
{
    // Works on a copy of both lists. Neither holds a researched technology, so the indexes can be
    // added to the researched list without looking for duplicates.
    std::vector<std::size_t> all = _available;
    all.insert(all.end(), _unavailable.begin(), _unavailable.end());
    _researchedNumber.reset();
    for (std::size_t index : all) {
        const ResearchTechnology& technology = _technologies[index];
        if (technology.isMultiLevel) {
            _technologiesResearchedLevels.Set(technology.key, technology.GetMaxLevel());
        } else {
            if (std::ranges::find(_technologiesResearchedKeys, technology.key) == _technologiesResearchedKeys.end())
                _technologiesResearchedKeys.push_back(technology.key);
            _technologiesResearchedLevels.Set(technology.key, 1);
        }
        _researched.push_back(index);
    }
    _available.clear();
    _unavailable.clear();
    if (DataManager::Exists()) {
        for (const std::string& theme : DataManager::GetThemeKeys())
            UnlockTheme(theme);
    }
}

void Researches::UnlockAllTechnologies()
{
    // Moves the technologies between the lists without researching them or announcing them. As the
    // lists are not saved, the next load sorts by the conditions again.
    _available.insert(_available.end(), _unavailable.begin(), _unavailable.end());
    _unavailable.clear();
}

} // namespace brannoch
