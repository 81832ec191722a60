/*
 * Edits game features through two layers: `_features` is the working list of prototyping and
 * production features, and `_rows` is an editable copy of the one category on screen. ShowRows
 * copies a category out of the list, and Harvest puts the edited rows back before the kind or
 * category changes and before a check or save. Incremental features skip this, since their rows
 * are the working list themselves. The sorting panel orders places in `_features` rather than
 * rows, so the list is harvested and checked before it opens, and the rows are copied out again
 * when it closes.
 */
#include "tools/data/GameFeaturesEditor.h"

#include "core/data/DataManager.h"
#include "interface/audio/Feedback.h"
#include "tools/data/EditorFile.h"
#include "tools/data/GameDataEditingController.h"
#include "tools/data/TextTrim.h"

#include <algorithm>
#include <numeric>

namespace brannoch {

namespace {
constexpr const char* Key = "game_features";

bool IsBlank(std::string_view text)
{
    return TrimBlanks(text).empty();
}

// Returns a reference into the feature, so the caller changes the stored connector directly. An
// index above 2 lands on the bottom output; CycleConnector therefore checks the range first.
std::int32_t& ConnectorOf(GameFeature& feature, std::size_t connector)
{
    switch (connector) {
    case 0:
        return feature.timelineInputTop;
    case 1:
        return feature.timelineInputBottom;
    case 2:
        return feature.timelineOutputTop;
    default:
        return feature.timelineOutputBottom;
    }
}
} // namespace

const std::vector<std::string>& GameFeaturesEditor::CategoryKeys(std::size_t kind)
{
    static const std::vector<std::string> prototyping { "feature_category_mechanics", "feature_category_world",
        "feature_category_story" };
    static const std::vector<std::string> production { "feature_category_graphics", "feature_category_audio",
        "feature_category_interface", "feature_category_systems", "feature_category_online" };
    // Anything but Prototyping yields the production list, Incremental included, so callers that
    // can be on the incremental page test for it before they ask.
    return kind == Prototyping ? prototyping : production;
}

std::vector<std::string> GameFeaturesEditor::MoveTargets()
{
    // This is a copy, so the insertion leaves the static list alone. Indices 0 to 2 are
    // prototyping targets and 3 to 7 production ones; ChangeSortingCategory relies on that split
    // to derive the kind.
    std::vector<std::string> targets = CategoryKeys(Prototyping);
    const std::vector<std::string>& production = CategoryKeys(Production);
    targets.insert(targets.end(), production.begin(), production.end());
    return targets;
}

bool GameFeaturesEditor::Open()
{
    std::optional<DataManager::FeatureArray> file = EditorFile::Load<DataManager::FeatureArray>(Key);
    // Both loads come before the lists are replaced, so a failure leaves the features and rows of
    // the last session in place.
    if (!file || !_matrix.Load())
        return false;
    ClosePanels();
    _features = std::move(file->features);
    _incremental.Assign(std::move(file->incrementalFeatures));
    // The old rows belong to the list just replaced and must not be harvested into the new one;
    // ShowRows sets the flag again.
    _categoryShown = false;
    if (_kind != Incremental)
        ShowRows(_category);
    _open = true;
    return true;
}

void GameFeaturesEditor::ShowKind(std::size_t kind)
{
    if (kind > Incremental)
        return;
    ClosePanels();
    // The incremental rows are their own working list; only a shown category has rows to take back.
    Harvest();
    // Harvest has to run before this point, because it uses the old `_kind` and `_category` to
    // find which features the rows replace. The flag stays false for the incremental kind, which
    // turns later harvests into no-ops.
    _categoryShown = false;
    _kind = kind;
    if (kind != Incremental)
        ShowRows(0);
}

void GameFeaturesEditor::ShowCategory(std::size_t index)
{
    if (_kind == Incremental || index >= CategoryKeys(_kind).size())
        return;
    ClosePanels();
    Harvest();
    ShowRows(index);
}

std::string GameFeaturesEditor::ShownCategoryKey() const
{
    return _kind == Incremental ? std::string() : CategoryKeys(_kind)[_category];
}

// Overwrites `_rows` without saving them, so edits on screen are lost unless Harvest ran first or
// the list is meant to win, as after sorting.
void GameFeaturesEditor::ShowRows(std::size_t index)
{
    _category = index;
    const bool prototyping = _kind == Prototyping;
    const std::string category = ShownCategoryKey();
    std::vector<GameFeature> rows;
    for (const GameFeature& feature : _features) {
        // Both kind and category must match, the same test Harvest uses to erase; if the two
        // differed, harvesting would duplicate or lose features.
        if (feature.isPrototypingFeature == prototyping && feature.categoryKey == category)
            rows.push_back(feature);
    }
    _rows.Assign(std::move(rows));
    _categoryShown = true;
}

// Returns a cleaned copy and leaves the row as typed.
GameFeature GameFeaturesEditor::Harvested(std::size_t row) const
{
    GameFeature feature = _rows.Shown(row);
    feature.key = TrimBlanks(feature.key);
    feature.titleKey = TrimBlanks(feature.titleKey);
    feature.iconKey = TrimBlanks(feature.iconKey);
    // The round trip through the slider snaps a cost to a multiple of 5 between 10 and 100: 43
    // becomes slider 8 and then 40, 7 becomes 1, is raised to 2 and gives 10, and 250 ends at 100.
    feature.timeRequired = CostOf(SliderOf(feature.timeRequired));
    feature.moneyRequired = CostOf(SliderOf(feature.moneyRequired));
    return feature;
}

void GameFeaturesEditor::Harvest()
{
    if (!_categoryShown)
        return;
    const bool prototyping = _kind == Prototyping;
    const std::string category = ShownCategoryKey();
    // The category is replaced as a whole, so rows removed on screen vanish from the list and a
    // second harvest adds no duplicates. The category moves to the end of the list, with its rows
    // in screen order; Validate's sort groups the categories again.
    std::erase_if(_features, [&](const GameFeature& feature) {
        return feature.isPrototypingFeature == prototyping && feature.categoryKey == category;
    });
    for (std::size_t row = 0; row < _rows.ShownCount(); ++row)
        _features.push_back(Harvested(row));
}

std::size_t GameFeaturesEditor::AddFeature()
{
    GameFeature feature;
    feature.isPrototypingFeature = _kind == Prototyping;
    feature.categoryKey = ShownCategoryKey();
    feature.timeRequired = CostOf(8);
    feature.moneyRequired = CostOf(8);
    // Four times 25 gives the sum of 100 that IsCorrect demands, so a new feature only lacks its
    // texts.
    feature.gameplayEffect = feature.visualsEffect = feature.narrativeEffect = feature.polishEffect = 25;
    _rows.Add(std::move(feature));
    return _rows.ShownCount() - 1;
}

std::size_t GameFeaturesEditor::AddIncrementalFeature()
{
    _incremental.Add(GameIncrementalFeature {});
    return _incremental.ShownCount() - 1;
}

std::int32_t GameFeaturesEditor::SliderOf(std::int32_t cost)
{
    // The division drops the remainder before clamping, so 44 gives 8, not 9.
    return std::clamp(cost / SliderStep, SliderMin, SliderMax);
}

std::int32_t GameFeaturesEditor::CostOf(std::int32_t slider)
{
    return std::clamp(slider, SliderMin, SliderMax) * SliderStep;
}

void GameFeaturesEditor::CycleConnector(std::size_t row, std::size_t connector)
{
    if (connector >= Connectors)
        return;
    std::int32_t& value = ConnectorOf(_rows.Shown(row), connector);
    // Steps 0, 1, 2, 3 and back to 0; a stored value outside that range also restarts at 0.
    value = value >= 3 || value < 0 ? 0 : value + 1;
}

void GameFeaturesEditor::OpenUpgradePage(std::size_t row)
{
    const GameFeature& feature = _rows.Shown(row);
    // The page edits its own copy, and the feature changes only in CloseUpgradePage. A key left on
    // a feature that is no upgrade is not shown.
    _upgrade = UpgradePage { row, feature.isUpgrade, feature.isUpgrade ? feature.upgradeKey : std::string() };
}

void GameFeaturesEditor::SetUpgrade(bool on)
{
    if (_upgrade)
        _upgrade->isUpgrade = on;
}

void GameFeaturesEditor::SetUpgradeKey(const std::string& text)
{
    if (_upgrade)
        _upgrade->upgradeKey = text;
}

void GameFeaturesEditor::CloseUpgradePage()
{
    if (!_upgrade)
        return;
    GameFeature& feature = _rows.Shown(_upgrade->row);
    feature.isUpgrade = _upgrade->isUpgrade;
    // Switching the upgrade off clears the key, even if one was typed on the page.
    feature.upgradeKey = _upgrade->isUpgrade ? TrimBlanks(_upgrade->upgradeKey) : std::string();
    _upgrade.reset();
}

void GameFeaturesEditor::OpenCompatibility(std::size_t row)
{
    // The trimmed copy matters here: its key is compared with the partners' trimmed keys and used
    // to look up the matrix.
    const GameFeature feature = Harvested(row);
    if (!feature.isPrototypingFeature)
        return;
    PartnerPanel panel { row, feature.titleKey, {} };
    const auto add = [&](const GameFeature& partner) {
        // Partners are matched by key, not by row, so a feature cannot be its own partner, and
        // another row with the same key is left out as well.
        const std::string key = TrimBlanks(partner.key);
        if (key == feature.key)
            return;
        // Get supplies the number to display, while Find tells whether the pair is stored at all,
        // which decides if it starts as included.
        panel.partners.push_back(CompatibilityPartner { key, partner.titleKey, partner.iconKey,
            std::to_string(_matrix.Get(feature.key, key)), _matrix.Find(feature.key, key).has_value() });
    };
    for (std::size_t shown = 0; shown < _rows.ShownCount(); ++shown)
        add(_rows.Shown(shown));
    // The working list may hold outdated copies of the shown category, whose current state was
    // just read from the rows; skipping that category avoids listing its features twice.
    for (const GameFeature& partner : _features) {
        if (partner.isPrototypingFeature && partner.categoryKey != feature.categoryKey)
            add(partner);
    }
    _compatibility = std::move(panel);
}

void GameFeaturesEditor::ConfirmCompatibility()
{
    if (!_compatibility)
        return;
    // The key is read from the row again, so pairs are stored under the key it has now, not the
    // one it had when the panel opened.
    const std::string key = Harvested(_compatibility->row).key;
    for (const CompatibilityPartner& partner : _compatibility->partners) {
        if (partner.included)
            _matrix.Set(key, partner.key, partner.Value());
        else
            _matrix.Remove(key, partner.key);
    }
    _compatibility.reset();
}

bool GameFeaturesEditor::IsCorrect(const GameFeature& feature)
{
    if (IsBlank(feature.titleKey) || IsBlank(feature.categoryKey) || IsBlank(feature.iconKey) || IsBlank(feature.key))
        return false;
    // The sum starts as a 64-bit value, so four large 32-bit effects cannot overflow it. For
    // example, 40, 30, 20 and 10 pass, while 25, 25, 25 and 24 fail.
    const std::int64_t sum = std::int64_t { feature.gameplayEffect } + feature.visualsEffect + feature.narrativeEffect
        + feature.polishEffect;
    return sum == 100;
}

bool GameFeaturesEditor::IsCorrect(const GameIncrementalFeature& feature)
{
    return !IsBlank(feature.titleKey) && !IsBlank(feature.key);
}

bool GameFeaturesEditor::Validate()
{
    Harvest();
    // The sort must be stable: it groups categories by key but keeps the order of features inside
    // each one, which is the order set by the rows or the sorting panel. It also moves records, so
    // places taken earlier no longer fit.
    std::stable_sort(_features.begin(), _features.end(),
        [](const GameFeature& left, const GameFeature& right) { return left.categoryKey < right.categoryKey; });
    for (const GameFeature& feature : _features) {
        if (!IsCorrect(feature)) {
            Feedback::Error();
            Log::Error("Can't generate feature: " + feature.key);
            return false;
        }
    }
    return true;
}

bool GameFeaturesEditor::OpenSorting()
{
    if (_kind == Incremental || !Validate())
        return false;
    // Closing comes before `_sorting` is set, since ClosePanels would drop the new order at once.
    ClosePanels();
    std::vector<std::size_t> order(_features.size());
    // The order starts as 0, 1, 2 and so on, matching the list Validate has just sorted. These
    // places hold only as long as `_features` is neither resized nor reordered while the panel is
    // open.
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    _sorting = std::move(order);
    _sortingKind = _kind;
    _sortingCategory = _category;
    return true;
}

void GameFeaturesEditor::ShowSortingKind(std::size_t kind)
{
    if (kind <= Production) {
        _sortingKind = kind;
        // The kinds have different numbers of categories, so an index kept from the other kind
        // could run past the end.
        _sortingCategory = 0;
    }
}

void GameFeaturesEditor::ShowSortingCategory(std::size_t index)
{
    if (index < CategoryKeys(_sortingKind).size())
        _sortingCategory = index;
}

// Returns positions in `_sorting`, not in `_features`. With an order of 2, 0, 1, position 0 stands
// for `_features[2]`. A closed panel gives an empty result.
std::vector<std::size_t> GameFeaturesEditor::SortingPlaces() const
{
    std::vector<std::size_t> places;
    if (!_sorting)
        return places;
    const bool prototyping = _sortingKind == Prototyping;
    const std::string& category = CategoryKeys(_sortingKind)[_sortingCategory];
    for (std::size_t index = 0; index < _sorting->size(); ++index) {
        const GameFeature& feature = _features[(*_sorting)[index]];
        if (feature.isPrototypingFeature == prototyping && feature.categoryKey == category)
            places.push_back(index);
    }
    return places;
}

std::vector<const GameFeature*> GameFeaturesEditor::SortingRows() const
{
    std::vector<const GameFeature*> rows;
    // The pointers refer to records in `_features` and become invalid once that list is rebuilt or
    // resized.
    for (const std::size_t place : SortingPlaces())
        rows.push_back(&_features[(*_sorting)[place]]);
    return rows;
}

bool GameFeaturesEditor::MoveInSorting(std::size_t row, int step)
{
    // The places translate row numbers of the category into positions of the whole order. The
    // panel must be open, because `_sorting` is dereferenced here.
    return SwapRows(*_sorting, SortingPlaces(), row, step);
}

void GameFeaturesEditor::ChangeSortingCategory(std::size_t row, std::size_t target)
{
    const std::vector<std::size_t> places = SortingPlaces();
    const std::vector<std::string> targets = MoveTargets();
    // With the panel closed there are no places, so this also returns before `_sorting` is used.
    if (row >= places.size() || target >= targets.size())
        return;
    GameFeature& feature = _features[(*_sorting)[places[row]]];
    if (feature.categoryKey == targets[target])
        return;
    feature.categoryKey = targets[target];
    // Target 4, for example, is not below 3, so the feature becomes a production one in the audio
    // category.
    feature.isPrototypingFeature = target < CategoryKeys(Prototyping).size();
    // Only the order is sorted, as moving the records would break its places. Being stable, the
    // sort puts the moved feature first in its new category if its old key sorts before the new
    // one, and last if it sorts after.
    std::stable_sort(_sorting->begin(), _sorting->end(), [this](std::size_t left, std::size_t right) {
        return _features[left].categoryKey < _features[right].categoryKey;
    });
}

void GameFeaturesEditor::ConfirmSorting()
{
    if (!_sorting)
        return;
    std::vector<GameFeature> sorted;
    sorted.reserve(_features.size());
    // The records are copied in panel order before the list is replaced, since each place refers
    // to the old arrangement.
    for (const std::size_t place : *_sorting)
        sorted.push_back(_features[place]);
    _features = std::move(sorted);
    _sorting.reset();
    ShowRows(_category);
}

void GameFeaturesEditor::RevertSorting()
{
    _sorting.reset();
    // Only the order is dropped; category changes were made in the records, so the rows must be
    // copied out again to show them.
    ShowRows(_category);
}

bool GameFeaturesEditor::Save()
{
    // Panels close before Validate harvests, and an upgrade page still open is discarded, not
    // stored.
    ClosePanels();
    if (!Validate())
        return false;
    DataManager::FeatureArray file;
    file.features = _features;
    // A reused row stands after the others on screen, and so it does in the file.
    file.incrementalFeatures = _incremental.ShownInOrder();
    for (const GameIncrementalFeature& feature : file.incrementalFeatures) {
        if (!IsCorrect(feature)) {
            Feedback::Error();
            Log::Error("Can't generate incremental feature: " + feature.key);
            return false;
        }
    }
    // The feature table goes first, and a failure there stops before the compatibility values are
    // written.
    if (!EditorFile::Write(Key, EditorFile::Indented(file)) || !_matrix.Save()) {
        GameDataEditingController::OpenSaveErrorPanel();
        return false;
    }
    Log::Info("Successfully saved!");
    Close();
    return true;
}

void GameFeaturesEditor::ClosePanels()
{
    _upgrade.reset();
    _compatibility.reset();
    // The sorting panel works on the working list, which already holds the shown rows: they are shown again from
    // it, so that a feature the panel moved to another category is not taken back from its stale row.
    if (_sorting)
        RevertSorting();
}

void GameFeaturesEditor::Close()
{
    // The working list and rows stay in memory until the next successful Open replaces them.
    ClosePanels();
    _open = false;
}

} // namespace brannoch
