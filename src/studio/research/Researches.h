#pragma once

#include "core/data/ResearchTechnology.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The studio's research: the research point wallet everything pays into and out of, the technology tree with what
/// is researched and at which level, the unlocked game themes and what research has cost so far. One lives in the
/// game scene; its static queries reach it.
class Researches : public SoleInstance<Researches, "a research component"> {
public:
    static constexpr const char* FileKey = "researches_data";
    static constexpr const char* TableKey = "research_technologies";
    static constexpr const char* EngineMigration = "engine_technologies";
    static constexpr std::int32_t THEME_UNLOCK_RESEARCH_POINTS = 10;
    static constexpr std::int64_t THEME_UNLOCK_MONEY = 10'000;
    static constexpr std::int32_t THEME_UNLOCK_DAYS = 10;
    /// A new company starts with this many themes of the theme table, which the research counts leave out.
    static constexpr std::int32_t StartingThemes = 4;

    struct SaveDataStruct {
        std::int32_t researchPoints = 0;
        std::vector<std::string> researchedTechnologies;
        IntDictionary researchedTechnologiesLevels;
        std::vector<std::string> unlockedThemes;
        std::int64_t technologiesValue = 0;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("researchPoints", self.researchPoints);
            field("researchedTechnologies", self.researchedTechnologies);
            field("researchedTechnologiesLevels", self.researchedTechnologiesLevels);
            field("unlockedThemes", self.unlockedThemes);
            field("technologiesValue", self.technologiesValue);
        }
    };

    /// What the daily reveal tells the player: a notification that opens the research app when clicked.
    struct Reveal {
        std::vector<std::string> keys;
        std::string title;
        std::string description;
    };

    Researches();
    ~Researches();

    /// The load step: the table (the slot's copy in a save with its own data), the stored state or a new company's,
    /// the stored engine levels brought to the current form, and the three lists.
    void LoadData();
    /// The same from a given table, for tests and tools.
    void LoadData(std::vector<ResearchTechnology> table);
    void SaveData() const;
    /// On days the staff is free, reveals the technologies whose conditions now hold.
    void DailyUpdate();
    /// Moves every unavailable technology whose conditions hold to the end of the available list and tells the
    /// player; the keys revealed, in list order.
    std::vector<std::string> UpdateTechnologiesAvailability();

    // The wallet.
    static std::int32_t GetResearchPoints();
    /// Adds without a floor (the balance may go negative), held within the 32-bit range; the new balance.
    static std::int32_t AddResearchPoints(std::int32_t add);
    /// Only when the balance covers it; false changes nothing.
    static bool RemoveResearchPoints(std::int32_t remove);

    // The tree.
    static bool CheckTechnologyResearched(const std::string& key);
    static std::int32_t GetTechnologyLevel(const std::string& key);
    static bool CheckTechnologyAvailable(const std::string& key);
    static bool TryGetTechnology(const std::string& key, const ResearchTechnology*& technology);
    /// Throws std::out_of_range for a key the table does not have.
    static const ResearchTechnology& GetTechnology(const std::string& key);
    static bool CheckThemeUnlocked(const std::string& key);
    static const std::vector<std::string>& GetUnlockedThemes();
    static std::int32_t GetTechnologiesResearchedNumber();
    static std::int32_t GetTechnologiesNumber();
    static double GetTechnologiesResearchedPercentage();
    static std::int64_t GetTechnologiesValue();
    /// Whether the research app's tile counts the technology as done: its last level reached, or researched once.
    static bool IsFullyResearched(const ResearchTechnology& technology, std::int32_t level);

    const std::vector<ResearchTechnology>& Technologies() const { return _technologies; }
    std::vector<const ResearchTechnology*> ResearchedTechnologies() const { return Pick(_researched); }
    std::vector<const ResearchTechnology*> AvailableTechnologies() const { return Pick(_available); }
    std::vector<const ResearchTechnology*> UnavailableTechnologies() const { return Pick(_unavailable); }

    // What the research confirm changes.
    /// Raises the technology by one level, moving it to the researched list at its last level.
    void ResearchNextLevel(const std::string& key);
    void UnlockTheme(const std::string& key);
    void AddTechnologiesValue(std::int64_t money);

    // The sandbox.
    void ResearchAllTechnologies();
    void UnlockAllTechnologies();

    /// The title a notification or a list shows for a technology; engine technologies add their level.
    static std::string TechnologyTitle(const ResearchTechnology& technology);
    /// Up to three titles joined with ", ", and "..." after the third when there are more.
    static std::string RevealDescription(const std::vector<std::string>& titles);

    /// The staff's speed factor that research days are divided by; the game scene names its source.
    static float StaffSpeed();
    static void SetStaffSpeedSource(std::function<float()> source);

    /// Raised with the new balance after every change of the research points.
    static sigc::signal<void(std::int32_t)>& onResearchPointsChanged();
    /// Raised when technologies became available; the HUD shows it as a notification.
    static sigc::signal<void(const Reveal&)>& onTechnologiesRevealed();

private:
    std::vector<const ResearchTechnology*> Pick(const std::vector<std::size_t>& list) const;
    const ResearchTechnology* Find(const std::string& key) const;
    /// `GetTechnologyLevel` of a technology at hand, without looking its key up among the technologies.
    std::int32_t LevelOf(const ResearchTechnology& technology) const;
    std::size_t IndexOf(const std::string& key) const;
    static bool Contains(const std::vector<std::size_t>& list, std::size_t index);
    static void Erase(std::vector<std::size_t>& list, std::size_t index);
    void MigrateEngineTechnologies();
    void SortTechnologies();
    void SetPoints(std::int32_t points);

    std::vector<ResearchTechnology> _technologies;
    std::vector<std::string> _technologiesResearchedKeys;
    IntDictionary _technologiesResearchedLevels;
    std::vector<std::string> _themesUnlockedKeys;
    std::int32_t _researchPoints = 0;
    std::int64_t _technologiesValue = 0;
    // Indices into the table; every technology is in exactly one of them.
    std::vector<std::size_t> _researched;
    std::vector<std::size_t> _available;
    std::vector<std::size_t> _unavailable;
    sigc::connection _saveConnection;
    std::function<float()> _staffSpeed;
    /// `GetTechnologiesResearchedNumber`, counted once after each change of what is researched.
    mutable std::optional<std::int32_t> _researchedNumber;
};

} // namespace brannoch
