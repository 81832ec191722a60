#pragma once

#include "core/data/CompanyUpgrade.h"
#include "core/data/GameFeature.h"
#include "core/data/GameGenre.h"
#include "core/data/GameIncrementalFeature.h"
#include "core/data/GameKeyFeature.h"
#include "core/data/GameTheme.h"
#include "core/data/GamingPlatform.h"
#include "core/data/KeyedRecords.h"
#include "core/data/ResearchTechnology.h"
#include "core/utility/SoleInstance.h"
#include "core/utility/TextHash.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brannoch {

class ModRecordSource;

/// The game data catalogue of the game scene: genres, themes and their combinations, platforms, features, key
/// features, special researches and how well features go together, loaded once as the scene loads and read-only
/// afterwards. Its static lookups reach the scene's one instance.
class DataManager : public SoleInstance<DataManager, "a game data catalogue"> {
public:
    // The shapes of the data tables.
    struct ThemeArray {
        std::vector<GameTheme> themes;
        /// Two theme keys joined by "." that make a good combination.
        std::vector<std::string> themeCombos;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("themes", self.themes);
            field("themeCombos", self.themeCombos);
        }
    };
    struct PlatformArray {
        std::vector<GamingPlatform> platforms;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("platforms", self.platforms);
        }
    };
    struct FeatureArray {
        std::vector<GameFeature> features;
        std::vector<GameIncrementalFeature> incrementalFeatures;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("features", self.features);
            field("incrementalFeatures", self.incrementalFeatures);
        }
    };
    struct FeatureCompatibilityEntry {
        std::string featureKey1;
        std::string featureKey2;
        std::int32_t compatibility = 0;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("featureKey1", self.featureKey1);
            field("featureKey2", self.featureKey2);
            field("compatibility", self.compatibility);
        }
    };
    struct FeatureCompatibilityMatrix {
        std::vector<FeatureCompatibilityEntry> entries;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("entries", self.entries);
        }
    };
    struct KeyFeatureArray {
        std::vector<GameKeyFeature> features;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("features", self.features);
        }
    };
    struct SpecialResearchArray {
        std::vector<CompanyUpgrade> researches;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("researches", self.researches);
        }
    };
    struct TechnologyArray {
        std::vector<ResearchTechnology> technologies;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("technologies", self.technologies);
        }
    };
    /// The game scene's list of genres, as the built-in resources hold it.
    struct GenreArray {
        std::vector<GameGenre> genres;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("genres", self.genres);
        }
    };

    static constexpr std::array<std::string_view, 9> GRAPHICS_TECHNOLOGIES { "text", "2d_level_1", "2d_level_2",
        "2d_level_3", "3d_level_1", "3d_level_2", "3d_level_3", "3d_level_4", "3d_level_5" };
    static constexpr std::array<std::string_view, 4> GAME_ASPECTS { "gameplay", "visuals", "narrative", "polish" };
    /// What two features that no entry pairs, or a feature with itself, are worth together.
    static constexpr std::int32_t NeutralCompatibility = 60;
    /// The slot's own theme order, beside its save files.
    static constexpr const char* SlotThemesFile = "themes.json";
    /// What a theme or a genre that nothing knows is called.
    static constexpr const char* UnknownThemeKey = "unknown_theme";
    static constexpr const char* UnknownGenreKey = "unknown_genre";

    /// The scene's genres and special researches; with no special researches the table "special_researches" is read.
    /// `mods` adds the loaded slot's themes and platforms; none adds nothing. Becomes the instance; throws
    /// std::logic_error while another one lives.
    DataManager(std::vector<GameGenre> genres, std::vector<CompanyUpgrade> specialResearches = {},
        const ModRecordSource* mods = nullptr);
    ~DataManager();

    /// The genres of the game scene, from the built-in resources. Throws IoError or RecordError.
    static std::vector<GameGenre> SceneGenres();

    /// Loads themes, genres, platforms, features with the incremental features and the compatibility matrix, key
    /// features and special researches, in this order. A missing or unreadable table of themes, platforms,
    /// features or key features, or a key used twice by themes, genres or table platforms, throws: the scene's
    /// load fails and the slot's files stay as they were.
    void LoadData();

    static const std::vector<GameGenre>& GetGameGenres();
    static std::vector<std::string> GetGenreKeys();
    static const GameGenre* GetGameGenre(std::string_view key);
    /// The genre's title in the player's language; "unknown genre" for a genre that the catalogue lacks.
    static std::string GetGenreTitle(const std::string& key, bool cap);
    /// The text key of a genre's title for the player to read; "unknown_genre" for a genre that the catalogue lacks
    /// (a rival game of an edited table), and while there is no catalogue.
    static const std::string& GetGenreTitleKey(std::string_view key);

    static const std::vector<GameTheme>& GetGameThemes();
    static std::vector<std::string> GetThemeKeys();
    static std::size_t GetThemesNumber();
    static const GameTheme* GetGameTheme(std::string_view key);
    /// The text key of a theme's title for the player to read. A game from the shared tables may name a theme that
    /// the slot's own list lacks (a slot made from custom tables, a mod since removed): its title then comes from the
    /// tables the slot was loaded with, the mods or the shipped table, the first whose text the language has; a key
    /// that none of them knows reads "unknown_theme", and so does a theme of the slot's list whose title no source
    /// has any more (its mod was removed). "unknown_theme" too while there is no catalogue.
    static const std::string& GetThemeTitleKey(std::string_view key);
    /// Whether the two themes make a combination, in either order.
    static bool CheckThemeCombo(const std::string& first, const std::string& second);

    static const std::vector<GamingPlatform>& GetPlatforms();
    static std::vector<std::string> GetPlatformKeys();
    /// Throws std::out_of_range for a platform that is not in the catalogue (ask CheckPlatform first).
    static const GamingPlatform& GetPlatform(std::string_view key);
    static bool CheckPlatform(std::string_view key);
    /// Whether a name is free for one of the player's consoles: no platform's title or key is the same, trimmed
    /// and in lower case.
    static bool CheckPlatformName(const std::string& name);

    static const std::vector<GameFeature>& GetFeatures();
    /// Prototyping features that are unlocked by default or researched.
    static std::vector<const GameFeature*> GetPrototypingFeatures();
    /// Production features that are unlocked by default or researched.
    static std::vector<const GameFeature*> GetProductionFeatures();
    static const GameFeature* GetFeature(std::string_view key);
    static bool TryGetFeature(std::string_view key, const GameFeature*& feature);

    static const std::vector<GameKeyFeature>& GetKeyFeatures();
    static const GameKeyFeature* GetKeyFeature(std::string_view key);

    static const std::vector<GameIncrementalFeature>& GetIncrementalFeatures();
    static const GameIncrementalFeature* GetIncrementalFeature(std::string_view key);
    static bool TryGetIncrementalFeature(std::string_view key, const GameIncrementalFeature*& feature);

    static const std::vector<CompanyUpgrade>& GetCompanyUpgrades();
    static const CompanyUpgrade* GetCompanyUpgrade(std::string_view key);
    static bool TryGetCompanyUpgrade(std::string_view key, const CompanyUpgrade*& upgrade);

    /// How well two features go together, 0 to 100; 60 for a feature with itself and for a pair without a value.
    static std::int32_t GetFeatureCompatibility(std::string_view first, std::string_view second);
    static bool HasFeatureCompatibilityDefined(std::string_view first, std::string_view second);
    /// Stores the value for both orders of the pair.
    static void SetMatrixEntry(const std::string& first, const std::string& second, std::int32_t compatibility);

private:
    using Matrix = TextMap<TextMap<std::int32_t>>;

    void LoadThemes();
    void LoadGenres();
    void LoadPlatforms();
    void LoadFeatures();
    void LoadFeatureCompatibility();
    void LoadKeyFeatures();
    void LoadSpecialResearches();
    /// The slot's theme list: read from its file, or made and written on the slot's first load.
    std::vector<GameTheme> SlotThemes(std::vector<GameTheme> tableThemes) const;
    /// The title keys that the table read, the mods and the shipped table give each theme, for GetThemeTitleKey.
    void RememberOtherThemeTitles(const std::vector<GameTheme>& tableThemes, const std::string& tableText);
    static std::vector<const GameFeature*> UnlockedFeatures(bool prototyping);
    static const std::int32_t* MatrixValue(std::string_view first, std::string_view second);

    std::vector<GameGenre> _sceneGenres;
    std::vector<CompanyUpgrade> _sceneSpecialResearches;
    const ModRecordSource* _mods;

    KeyedRecords<GameGenre> _genres;
    KeyedRecords<GameTheme> _themes;
    /// Theme key to its title keys in the other sources, in the order they are tried.
    TextMap<std::vector<std::string>> _otherThemeTitles;
    std::vector<std::string> _themeCombos;
    KeyedRecords<GamingPlatform> _platforms;
    KeyedRecords<GameFeature> _features;
    KeyedRecords<GameIncrementalFeature> _incrementalFeatures;
    KeyedRecords<GameKeyFeature> _keyFeatures;
    KeyedRecords<CompanyUpgrade> _specialResearches;
    Matrix _compatibility;
};

} // namespace brannoch
