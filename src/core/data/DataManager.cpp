/*
 * Loads the game data tables into keyed records and answers static lookups from them. LoadData
 * fills the records, with mod themes and platforms merged in where a mod source is given; the
 * lookups then reach them through Instance(). They hand out pointers and references into the
 * records, so a later load, which clears and refills them, makes earlier results unusable. Trouble
 * with the compatibility matrix or the special researches is logged, while the other tables must
 * load or the exception leaves LoadData.
 */
#include "core/data/DataManager.h"

#include "core/conditions/GameProgress.h"
#include "core/data/DataContext.h"
#include "core/data/DataLoader.h"
#include "core/data/ModRecordSource.h"
#include "core/math/ListExtensions.h"
#include "core/saves/BlankText.h"
#include "core/saves/RecordJson.h"
#include "core/text/LanguageController.h"
#include "core/text/NameKey.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <stdexcept>

namespace brannoch {

namespace {
/// A table the catalogue cannot do without.
std::string RequiredTable(const std::string& key)
{
    // Only an absent table is refused here; empty text goes on to the parser.
    std::optional<std::string> text = DataLoader::LoadJson(key);
    if (!text)
        throw RecordError("The game data table \"" + key + "\" is missing");
    return std::move(*text);
}

template <typename Table> Table ReadTable(const std::string& key, const std::string& text)
{
    // Adds the table's name to the parser's message; exceptions of other types pass through
    // unchanged.
    try {
        return RecordJson::FromText<Table>(text);
    } catch (const RecordError& error) {
        throw RecordError("The game data table \"" + key + "\" cannot be read: " + error.what());
    }
}

// Writes `out` even when nothing was found, so a pointer the caller held there before becomes
// null.
template <typename Record> bool TryGet(const Record* found, const Record*& out)
{
    out = found;
    return found != nullptr;
}
} // namespace

// A null `mods` means that no mods take part. The manager does not own the source, which must stay
// alive for as long as LoadData may run.
DataManager::DataManager(
    std::vector<GameGenre> genres, std::vector<CompanyUpgrade> specialResearches, const ModRecordSource* mods)
    : _sceneGenres(std::move(genres))
    , _sceneSpecialResearches(std::move(specialResearches))
    , _mods(mods)
{ }

DataManager::~DataManager() = default;

// Reads the built-in resource directly instead of asking DataLoader, so neither a slot's copy nor
// a custom file can replace these genres.
std::vector<GameGenre> DataManager::SceneGenres()
{
    const auto path = Paths::Resources() / "GameData" / "Scene" / "genres.json";
    const std::string text = FileUtility::RetryIO([&path] { return FileSystem::Current().ReadFile(path); });
    return ReadTable<GenreArray>("genres", text).genres;
}

// An exception from one loader ends the run: the tables after it keep what they held before the
// call.
void DataManager::LoadData()
{
    LoadThemes();
    LoadGenres();
    LoadPlatforms();
    LoadFeatures();
    LoadKeyFeatures();
    LoadSpecialResearches();
}

void DataManager::LoadThemes()
{
    // The raw text is kept beside the parsed table because RememberOtherThemeTitles compares it
    // with the built-in file.
    const std::string text = RequiredTable("themes");
    ThemeArray table = ReadTable<ThemeArray>("themes", text);
    _themeCombos = std::move(table.themeCombos);
    _themes.Clear();
    // Must come before the next statement, which moves the themes out of the table.
    RememberOtherThemeTitles(table.themes, text);
    for (GameTheme& theme : SlotThemes(std::move(table.themes)))
        _themes.Add(std::move(theme), "theme");
}

// Collects, for each theme key, the title keys that the table, the mods and the built-in table
// give it, in that order and without repeats. GetThemeTitleKey tries them in the same order, so
// calling `remember` in another sequence would change which title wins. With "a" from the table
// and "b" from a mod, then "a" again from the built-in table, the list is "a", "b".
void DataManager::RememberOtherThemeTitles(const std::vector<GameTheme>& tableThemes, const std::string& tableText)
{
    _otherThemeTitles.clear();
    const auto remember = [this](const std::vector<GameTheme>& themes) {
        for (const GameTheme& theme : themes) {
            if (BlankText::IsBlank(theme.key) || BlankText::IsBlank(theme.titleKey))
                continue;
            std::vector<std::string>& titles = _otherThemeTitles[theme.key];
            if (std::find(titles.begin(), titles.end(), theme.titleKey) == titles.end())
                titles.push_back(theme.titleKey);
        }
    };
    remember(tableThemes);
    if (_mods)
        remember(_mods->ThemeMods());
    // Only names come from the shipped table, so a copy that cannot be read costs titles, never the load.
    try {
        const std::filesystem::path path = DataLoader::BuiltInPath("themes");
        FileSystem& files = FileSystem::Current();
        if (!files.Exists(path))
            return;
        const std::string shipped = FileUtility::RetryIO([&] { return files.ReadFile(path); });
        // Equal text means the table in use is the built-in one, whose titles have just been
        // remembered, so a second parse would add nothing.
        if (shipped != tableText)
            remember(ReadTable<ThemeArray>("themes", shipped).themes);
    } catch (const std::exception& error) {
        Log::Warning(std::string("The shipped theme titles are not at hand: ") + error.what());
    }
}

// Decides which themes the slot has and in what order. The first load of a slot merges the mods,
// shuffles and saves the result; later loads read that file back.
std::vector<GameTheme> DataManager::SlotThemes(std::vector<GameTheme> tableThemes) const
{
    const std::optional<std::filesystem::path> slot = DataContext::Current().SlotFolder();
    FileSystem& files = FileSystem::Current();
    // A saved list is taken as it stands. Themes that the table or a mod gained since then do not
    // join it, and the order stays the same from load to load.
    if (slot && files.Exists(*slot / SlotThemesFile)) {
        const std::string text = FileUtility::RetryIO([&] { return files.ReadFile(*slot / SlotThemesFile); });
        return ReadTable<ThemeArray>(SlotThemesFile, text).themes;
    }
    // A key used twice by the table fails the load before anything is written.
    KeyedRecords<GameTheme> unique;
    // Adds copies, as the vector itself is still needed below.
    for (const GameTheme& theme : tableThemes)
        unique.Add(theme, "theme");
    std::vector<GameTheme> themes = std::move(tableThemes);
    if (_mods) {
        // A mod is the player's own addition: one that clashes is left out, and the game goes on without it.
        for (GameTheme& theme : _mods->ThemeMods()) {
            // `unique` also holds the mod themes accepted so far, so of two mod themes with the
            // same key the first is kept.
            if (unique.Contains(theme.key)) {
                Log::Warning("The mod theme \"" + theme.key + "\" is left out: a theme of that key exists already");
                continue;
            }
            // Copies the theme before the next line moves it away; in the other order the key
            // would already be gone.
            unique.Add(theme, "theme");
            themes.push_back(std::move(theme));
        }
    }
    // Without a slot there is no order to keep, and the table's order stands.
    if (!slot)
        return themes;
    // The first four themes of this order are the ones a new company starts with.
    ListExtensions::Shuffle(themes);
    // The combos are left empty because LoadThemes takes them from the table, not from the slot's
    // file.
    const std::string text = RecordJson::ToText(ThemeArray { themes, {} });
    // The folder must exist before the file can be put in it. If either step fails for good, the
    // exception leaves before the new order is used.
    FileUtility::RetryIO([&] { files.CreateDirectories(*slot); });
    FileUtility::RetryIO([&] { files.ReplaceFile(*slot / SlotThemesFile, text); });
    return themes;
}

void DataManager::LoadGenres()
{
    // Copies from the scene's list rather than moving, so that LoadData can run again.
    _genres.Clear();
    for (const GameGenre& genre : _sceneGenres)
        _genres.Add(genre, "genre");
}

void DataManager::LoadPlatforms()
{
    PlatformArray table = ReadTable<PlatformArray>("platforms", RequiredTable("platforms"));
    _platforms.Clear();
    // Add refuses a key used twice within the table, whereas the mods below go through Set, which
    // replaces.
    for (GamingPlatform& platform : table.platforms)
        _platforms.Add(std::move(platform), "platform");
    // Conditions are built on the stored records. An exception here ends the load, unlike one from
    // a mod platform, which costs that platform alone.
    for (const std::string& key : _platforms.Keys())
        _platforms.Find(key)->GenerateConditions();
    if (!_mods)
        return;
    for (GamingPlatform& platform : _mods->PlatformMods()) {
        // A mod platform whose conditions cannot be read is left out, and a table platform it meant to replace stays.
        try {
            platform.GenerateConditions();
        } catch (const std::exception& error) {
            Log::Warning("The mod platform \"" + platform.key + "\" is left out: " + error.what());
            continue;
        }
        // Replaces the table platform of the same key, or adds a new one.
        _platforms.Set(std::move(platform));
    }
}

void DataManager::LoadFeatures()
{
    FeatureArray table = ReadTable<FeatureArray>("game_features", RequiredTable("game_features"));
    _features.Clear();
    // Set lets a later record take the place of an earlier one with the same key, so a repeated
    // key does not fail the load.
    for (GameFeature& feature : table.features)
        _features.Set(std::move(feature));
    _incrementalFeatures.Clear();
    for (GameIncrementalFeature& feature : table.incrementalFeatures)
        _incrementalFeatures.Set(std::move(feature));
    LoadFeatureCompatibility();
}

void DataManager::LoadFeatureCompatibility()
{
    _compatibility.clear();
    // The matrix is a refinement: a table that is missing or goes wrong part way keeps what was read before.
    try {
        const std::optional<std::string> text = DataLoader::LoadJson("feature_compatibility");
        // A missing or empty table is no error: the matrix stays empty and pairs read as neutral.
        if (!text || text->empty())
            return;
        const RecordJson::Json table = RecordJson::Parse(*text);
        const auto entries = table.find("entries");
        // Absent or null "entries" counts as an empty list; any other value that is not a list is
        // reported through the catch below.
        if (entries == table.end() || entries->is_null())
            return;
        if (!entries->is_array())
            throw RecordError("\"entries\" expects a list.");
        // Entries are read one at a time, not as a whole table, so that those before a bad one
        // survive: if the third of five fails, the first two stay and the last two are not read.
        for (const RecordJson::Json& item : *entries) {
            // A fresh entry for each item, so no value carries over from the one before.
            FeatureCompatibilityEntry entry;
            RecordJson::Read(item, entry, "entries[]");
            if (!entry.featureKey1.empty() && !entry.featureKey2.empty())
                SetMatrixEntry(entry.featureKey1, entry.featureKey2, entry.compatibility);
        }
    } catch (const std::exception& error) {
        Log::Warning(std::string("The feature compatibility table stops early: ") + error.what());
    }
}

void DataManager::LoadKeyFeatures()
{
    KeyFeatureArray table = ReadTable<KeyFeatureArray>("key_features", RequiredTable("key_features"));
    _keyFeatures.Clear();
    // As with the features, the last record of a repeated key wins.
    for (GameKeyFeature& feature : table.features)
        _keyFeatures.Set(std::move(feature));
}

void DataManager::LoadSpecialResearches()
{
    // A copy, because the records are moved out of it below and the scene's list must survive for
    // the next load. The table is read only when the scene supplied none.
    std::vector<CompanyUpgrade> researches = _sceneSpecialResearches;
    if (researches.empty()) {
        try {
            const std::optional<std::string> text = DataLoader::LoadJson("special_researches");
            // Thrown into the catch just below, so a missing table and an unreadable one end
            // alike: a warning and an empty list.
            if (!text)
                throw RecordError("The game data table \"special_researches\" is missing");
            researches = RecordJson::FromText<SpecialResearchArray>(*text).researches;
        } catch (const std::exception& error) {
            Log::Warning(error.what());
        }
    }
    _specialResearches.Clear();
    for (CompanyUpgrade& research : researches) {
        if (!research.key.empty())
            _specialResearches.Set(std::move(research));
    }
}

const std::vector<GameGenre>& DataManager::GetGameGenres()
{
    // Refers to the manager's own list; copy it to keep it across a reload.
    return Instance()._genres.Records();
}

std::vector<std::string> DataManager::GetGenreKeys()
{
    return Instance()._genres.Keys();
}

// Null for a key the catalogue does not hold, so callers must check before reading the genre.
const GameGenre* DataManager::GetGameGenre(std::string_view key)
{
    return Instance()._genres.Find(key);
}

std::string DataManager::GetGenreTitle(const std::string& key, bool cap)
{
    // A project or a game of the slot may name a genre that the catalogue no longer holds: its screens still open.
    return LanguageController::Localize(GetGenreTitleKey(key), cap);
}

const std::string& DataManager::GetGenreTitleKey(std::string_view key)
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string unknown = UnknownGenreKey;
    const GameGenre* genre = Exists() ? GetGameGenre(key) : nullptr;
    if (!genre || BlankText::IsBlank(genre->titleKey))
        return unknown;
    return genre->titleKey;
}

const std::vector<GameTheme>& DataManager::GetGameThemes()
{
    return Instance()._themes.Records();
}

std::vector<std::string> DataManager::GetThemeKeys()
{
    return Instance()._themes.Keys();
}

std::size_t DataManager::GetThemesNumber()
{
    return Instance()._themes.Records().size();
}

const GameTheme* DataManager::GetGameTheme(std::string_view key)
{
    return Instance()._themes.Find(key);
}

// Picks the best title key for a theme: its own if the language data has it, then the first
// remembered one that the language data has. When none is there, it returns the theme's own if
// that is among the remembered ones, else the first remembered, else the unknown key. So if a
// theme's own "x" has no text and "a" and "b" are remembered, with text for "b" alone, the result
// is "b".
const std::string& DataManager::GetThemeTitleKey(std::string_view key)
{
    static const std::string unknown = UnknownThemeKey;
    if (!Exists())
        return unknown;
    const GameTheme* theme = Instance()._themes.Find(key);
    const bool ownTitle = theme && !BlankText::IsBlank(theme->titleKey);
    if (ownTitle && LanguageController::HasString(theme->titleKey))
        return theme->titleKey;
    // Looked up by key alone, so a theme that the catalogue no longer holds can still find a title
    // here.
    const auto other = Instance()._otherThemeTitles.find(key);
    if (other != Instance()._otherThemeTitles.end()) {
        for (const std::string& titleKey : other->second) {
            if (LanguageController::HasString(titleKey))
                return titleKey;
        }
    }
    const bool othersKnown = other != Instance()._otherThemeTitles.end() && !other->second.empty();
    // A title key of the player's own data that no language has shows itself, as such keys do everywhere. One that
    // only the slot's list still names (the mod that brought the theme and its texts is gone) reads as unknown.
    if (ownTitle && othersKnown
        && std::find(other->second.begin(), other->second.end(), theme->titleKey) != other->second.end())
        return theme->titleKey;
    // The first one remembered: the table's title if it gave one, otherwise a mod's, otherwise the
    // built-in table's.
    if (othersKnown)
        return other->second.front();
    return unknown;
}

bool DataManager::CheckThemeCombo(const std::string& first, const std::string& second)
{
    const auto& combos = Instance()._themeCombos;
    // A combo is stored as two keys joined by a dot, in either order: "a.b" answers for both (a,
    // b) and (b, a).
    const std::string forward = first + "." + second;
    const std::string backward = second + "." + first;
    return std::any_of(
        combos.begin(), combos.end(), [&](const std::string& combo) { return combo == forward || combo == backward; });
}

const std::vector<GamingPlatform>& DataManager::GetPlatforms()
{
    return Instance()._platforms.Records();
}

std::vector<std::string> DataManager::GetPlatformKeys()
{
    return Instance()._platforms.Keys();
}

// Unlike the other lookups by key, this one throws on an unknown key; ask CheckPlatform first when
// the key may be missing.
const GamingPlatform& DataManager::GetPlatform(std::string_view key)
{
    const GamingPlatform* platform = Instance()._platforms.Find(key);
    if (!platform)
        throw std::out_of_range("The platform \"" + std::string(key) + "\" is not in the catalogue");
    return *platform;
}

bool DataManager::CheckPlatform(std::string_view key)
{
    return Instance()._platforms.Contains(key);
}

// True when the name is still free. The wanted name is normalised once and then compared with the
// titles and also with the keys, so a name that turns into an existing platform's key counts as
// taken.
bool DataManager::CheckPlatformName(const std::string& name)
{
    const std::string wanted = NameKey::Of(name);
    const auto& platforms = Instance()._platforms.Records();
    return std::none_of(platforms.begin(), platforms.end(), [&wanted](const GamingPlatform& platform) {
        return NameKey::Matches(platform.title, wanted) || platform.key == wanted;
    });
}

const std::vector<GameFeature>& DataManager::GetFeatures()
{
    return Instance()._features.Records();
}

// Returns pointers into the feature records, in the order of the catalogue, for one of the two
// kinds of feature.
std::vector<const GameFeature*> DataManager::UnlockedFeatures(bool prototyping)
{
    std::vector<const GameFeature*> features;
    for (const GameFeature& feature : Instance()._features.Records()) {
        if (feature.isPrototypingFeature != prototyping)
            continue;
        // Progress is consulted only for features not unlocked by default, so Current() can throw
        // for want of a connection only when such a feature is met.
        if (feature.unlockedByDefault || GameProgress::Current().IsTechnologyResearched(feature.key))
            features.push_back(&feature);
    }
    return features;
}

std::vector<const GameFeature*> DataManager::GetPrototypingFeatures()
{
    return UnlockedFeatures(true);
}

std::vector<const GameFeature*> DataManager::GetProductionFeatures()
{
    return UnlockedFeatures(false);
}

const GameFeature* DataManager::GetFeature(std::string_view key)
{
    return Instance()._features.Find(key);
}

bool DataManager::TryGetFeature(std::string_view key, const GameFeature*& feature)
{
    return TryGet(GetFeature(key), feature);
}

const std::vector<GameKeyFeature>& DataManager::GetKeyFeatures()
{
    return Instance()._keyFeatures.Records();
}

const GameKeyFeature* DataManager::GetKeyFeature(std::string_view key)
{
    return Instance()._keyFeatures.Find(key);
}

const std::vector<GameIncrementalFeature>& DataManager::GetIncrementalFeatures()
{
    return Instance()._incrementalFeatures.Records();
}

const GameIncrementalFeature* DataManager::GetIncrementalFeature(std::string_view key)
{
    return Instance()._incrementalFeatures.Find(key);
}

bool DataManager::TryGetIncrementalFeature(std::string_view key, const GameIncrementalFeature*& feature)
{
    return TryGet(GetIncrementalFeature(key), feature);
}

// Empty when neither the scene nor the table supplied special researches.
const std::vector<CompanyUpgrade>& DataManager::GetCompanyUpgrades()
{
    return Instance()._specialResearches.Records();
}

const CompanyUpgrade* DataManager::GetCompanyUpgrade(std::string_view key)
{
    return Instance()._specialResearches.Find(key);
}

bool DataManager::TryGetCompanyUpgrade(std::string_view key, const CompanyUpgrade*& upgrade)
{
    return TryGet(GetCompanyUpgrade(key), upgrade);
}

// Null tells an undefined pair from one that is stored with the neutral value. It looks in one
// direction; callers try the other themselves.
const std::int32_t* DataManager::MatrixValue(std::string_view first, std::string_view second)
{
    const Matrix& matrix = Instance()._compatibility;
    const auto row = matrix.find(first);
    if (row == matrix.end())
        return nullptr;
    const auto value = row->second.find(second);
    return value == row->second.end() ? nullptr : &value->second;
}

// A feature paired with itself is neutral whatever the table says. For other pairs the given order
// is tried before the reverse, and an undefined pair is neutral too.
std::int32_t DataManager::GetFeatureCompatibility(std::string_view first, std::string_view second)
{
    if (first == second)
        return NeutralCompatibility;
    if (const std::int32_t* value = MatrixValue(first, second))
        return *value;
    if (const std::int32_t* value = MatrixValue(second, first))
        return *value;
    return NeutralCompatibility;
}

// Tells a pair set to neutral on purpose from one the table does not mention, which
// GetFeatureCompatibility reports alike.
bool DataManager::HasFeatureCompatibilityDefined(std::string_view first, std::string_view second)
{
    if (first == second)
        return false;
    return MatrixValue(first, second) || MatrixValue(second, first);
}

// Stores the value in both directions. A later entry for the same pair overwrites both: (a, b)
// with 2 followed by (b, a) with 5 leaves 5 either way.
void DataManager::SetMatrixEntry(const std::string& first, const std::string& second, std::int32_t compatibility)
{
    // Writes through Instance(), so the manager being loaded must already be the current instance.
    Matrix& matrix = Instance()._compatibility;
    matrix[first][second] = compatibility;
    matrix[second][first] = compatibility;
}

} // namespace brannoch
