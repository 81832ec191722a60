#pragma once

#include "core/data/Achievement.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"
#include "core/utility/TextHash.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <sigc++/connection.h>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brannoch {

struct Game;

/// The studio's achievements: once a game day it samples the studio's figures into running values, turns every
/// achievement into a progress from 0 to 1, keeps the best progress ever reached, reports it to the platform's game
/// service and tells the player when one is collected. Shared achievements carry their progress from save to save
/// through the settings, which also remember what the service has already taken. Sandbox saves and saves with the
/// player's own data files collect nothing. The achievements app reads what it keeps.
///
/// One lives in the game scene; its static operations reach it.
class Achievements : public SoleInstance<Achievements, "achievements"> {
public:
    struct SaveData {
        LongDictionary longValues;
        IntDictionary intValues;
        BoolDictionary boolValues;
        FloatDictionary floatValues;
        FloatDictionary achievementsProgress;

        bool operator==(const SaveData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("longValues", self.longValues);
            field("intValues", self.intValues);
            field("boolValues", self.boolValues);
            field("floatValues", self.floatValues);
            field("achievementsProgress", self.achievementsProgress);
        }
    };

    /// The definitions as the scene lists them.
    struct Table {
        std::vector<Achievement> achievements;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("achievements", self.achievements);
        }
    };

    static constexpr const char* FileKey = "achievements_data";
    /// The best progress of every achievement over every save of this installation.
    static constexpr const char* SharedSettingKey = "achievements_data";
    /// What the game service has taken, so that nothing is reported twice.
    static constexpr const char* ReportedSettingKey = "achievements_reported_progress";
    static constexpr const char* AppKey = "Achievements";
    static constexpr const char* IconKey = "feature.achievements";
    static constexpr const char* HiddenIconKey = "feature.hidden_objects";
    /// The achievements whose targets come from the game data at load.
    static constexpr std::array<const char*, 4> LoadedTargets { "buy_all_companies", "max_office_level",
        "unlock_all_themes", "research_all_technologies" };

    /// The creation step: the definitions in their order, a later one replacing an earlier one of the same key.
    /// Becomes the instance.
    explicit Achievements(std::vector<Achievement> definitions);
    ~Achievements();

    /// The scene's definitions, read from the built-in table.
    static std::vector<Achievement> SceneDefinitions();

    /// Sandbox saves and saves with the player's own data files collect nothing, and the app is not offered.
    static bool Off();
    static bool IsUnlocked() { return !Off(); }

    /// The load step: the slot's values, the shared progress merged, the reported progress read and migrated, what
    /// is due reported again, the writer registered, the four targets set and one sampling. Throws when one of the
    /// four definitions is missing.
    void LoadData();
    static void DailyUpdate();

    /// Stores a progress and reports it when the service has not taken as much yet.
    void ReportProgress(const Achievement& definition, float progress);
    /// The collected share of the achievements that are neither shared nor hidden; 0 when there are none.
    static float GetAchievementsProgress();
    static bool CheckGameIsBrannoch(const Game& game);

    const std::vector<Achievement>& Definitions() const { return _definitions; }
    /// The definition of a key, or null.
    const Achievement* Find(const std::string& key) const;
    const SaveData& Data() const { return _data; }
    const FloatDictionary& ReportedProgress() const { return _reportedProgress; }
    float Progress(std::string_view key) const { return _data.achievementsProgress.Get(key, 0.0f); }
    /// What the progress texts read.
    Achievement::Values Values() const;

private:
    void UpdateIntValues();
    void UpdateLongValues();
    void UpdateFloatValues();
    void UpdateBoolValues();
    void UpdateAchievementsProgress();
    /// Notes that the running value of `key` has changed, so that the achievements that read it are looked at again.
    void Changed(std::string_view key);
    template <typename Value> void Raise(SerializableDictionary<Value>& values, std::string_view key, Value current);
    void SetBool(std::string_view key, bool value);
    void MigrateReportedProgressKeysFromLegacyGoogleIds();
    void SetLoadedTargets();
    void Save() const;
    void Sample();
    void Collected(const Achievement& definition) const;
    static float Ratio(const Achievement& definition, const SaveData& data);

    std::vector<Achievement> _definitions;
    std::unordered_map<std::string, std::size_t> _byKey;
    SaveData _data;
    FloatDictionary _reportedProgress;
    bool _newGameReleased = false;
    /// `GetAchievementsProgress`, counted once after each change of what has been collected.
    mutable std::optional<float> _collectedShare;
    /// By definition, whether its progress has reached 1: set with the progress, read again at each load (the only
    /// time a progress can fall), so that the day passes over what is collected without looking it up.
    std::vector<bool> _collected;
    /// By running value's key, the definitions that read it, in their order.
    TextMap<std::vector<std::size_t>> _byDataKey;
    /// The keys whose values changed since the progress was last worked out; only their achievements can have moved.
    /// Until the first pass after a load every achievement is looked at.
    std::vector<std::string_view> _changedKeys;
    bool _everyAchievementDue = true;
    sigc::connection _saveConnection;
    /// Answers of the service that come after the scene has gone find this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
