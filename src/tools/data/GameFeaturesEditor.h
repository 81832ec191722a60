#pragma once

#include "core/data/GameFeature.h"
#include "core/data/GameIncrementalFeature.h"
#include "tools/data/CompatibilityMatrix.h"
#include "tools/data/EditorTable.h"
#include "tools/data/PartnerPanel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The game features page of the data editor: the player's copy of "game_features", one kind at a time. Prototyping
/// and production features are shown one category at a time, incremental features as one list. A row edits a
/// feature's texts, costs, effects and flags and has pages of its own for its genres, its timeline connectors and
/// what it upgrades; a sorting panel orders the features and moves them between categories, and a compatibility
/// panel sets how well a prototyping feature combines with the others. Every feature is checked before the file is
/// written; the compatibility values are written with it to "feature_compatibility".
class GameFeaturesEditor : public PartnerPanelOwner {
public:
    enum Kind : std::size_t { Prototyping = 0, Production = 1, Incremental = 2 };

    /// The feature sliders' range; a feature costs five times the slider's value.
    static constexpr std::int32_t SliderMin = 2;
    static constexpr std::int32_t SliderMax = 20;
    static constexpr std::int32_t SliderStep = 5;
    /// The timeline connectors: input top, input bottom, output top, output bottom; each names an aspect 0 to 3.
    static constexpr std::size_t Connectors = 4;

    /// The category keys of a kind (prototyping or production) in selector order.
    static const std::vector<std::string>& CategoryKeys(std::size_t kind);
    /// The categories a feature can be moved to in the sorting panel: the prototyping ones, then production.
    static std::vector<std::string> MoveTargets();

    /// The upgrade page of a row while it is open.
    struct UpgradePage {
        std::size_t row = 0;
        bool isUpgrade = false;
        std::string upgradeKey;
    };

    /// Reads the custom file and the compatibility values. False (logged) when the features cannot be read: the
    /// page then stays closed. The page opens on the kind and category shown last.
    bool Open();
    bool IsOpen() const { return _open; }

    std::size_t ShownKind() const { return _kind; }
    std::size_t SelectedCategory() const { return _category; }
    /// Takes the rows shown back into the working list and shows the kind (its first category).
    void ShowKind(std::size_t kind);
    /// Takes the rows of the shown category back and shows the category at `index` of the shown kind.
    void ShowCategory(std::size_t index);

    /// The features of the shown category.
    EditorTable<GameFeature>& Rows() { return _rows; }
    const EditorTable<GameFeature>& Rows() const { return _rows; }
    /// The incremental features; their rows are their working list.
    EditorTable<GameIncrementalFeature>& IncrementalRows() { return _incremental; }
    const EditorTable<GameIncrementalFeature>& IncrementalRows() const { return _incremental; }
    /// A new feature of the shown kind and category: locked, 40 time and money, each effect 25. Returns its row.
    std::size_t AddFeature();
    std::size_t AddIncrementalFeature();

    /// The slider position of a stored cost: a fifth of it, within the slider's range.
    static std::int32_t SliderOf(std::int32_t cost);
    /// Sets a row's time or money from the slider position.
    static std::int32_t CostOf(std::int32_t slider);
    /// Advances one timeline connector of a row to the next aspect, from the last back to the first.
    void CycleConnector(std::size_t row, std::size_t connector);

    void OpenUpgradePage(std::size_t row);
    const std::optional<UpgradePage>& Upgrade() const { return _upgrade; }
    void SetUpgrade(bool on);
    void SetUpgradeKey(const std::string& text);
    /// Stores the page in its feature: the key typed (trimmed) when it is an upgrade, else none.
    void CloseUpgradePage();

    /// Opens the compatibility panel of a prototyping row: every other prototyping feature, the shown category's
    /// from its rows first.
    void OpenCompatibility(std::size_t row) override;
    std::optional<PartnerPanel>& Compatibility() override { return _compatibility; }
    const std::optional<PartnerPanel>& Compatibility() const { return _compatibility; }
    /// Sets every included pair to its value and removes every other pair, in both directions.
    void ConfirmCompatibility() override;
    const CompatibilityMatrix& Matrix() const { return _matrix; }

    /// Correct when title, category, icon and key are filled and the four effects sum to exactly 100.
    static bool IsCorrect(const GameFeature& feature);
    /// Correct when title and key are filled.
    static bool IsCorrect(const GameIncrementalFeature& feature);

    /// Opens the sorting panel on the working list, sorted by category, once every feature is correct. Does nothing
    /// while the incremental features are shown.
    bool OpenSorting();
    bool SortingOpen() const { return _sorting.has_value(); }
    std::size_t SortingKind() const { return _sortingKind; }
    std::size_t SortingCategory() const { return _sortingCategory; }
    void ShowSortingKind(std::size_t kind);
    void ShowSortingCategory(std::size_t index);
    /// The features of the panel's category, in the panel's order.
    std::vector<const GameFeature*> SortingRows() const;
    /// Swaps the feature at a sorting row with its neighbour in the category (-1 up, 1 down); false at an end.
    bool MoveInSorting(std::size_t row, int step);
    /// Moves the feature at a sorting row to a category of `MoveTargets`; a move into the other kind changes its
    /// kind with it. The move stays even when the panel's order is dropped.
    void ChangeSortingCategory(std::size_t row, std::size_t target);
    void ConfirmSorting();
    void RevertSorting();

    /// Checks and writes every feature (ordered by category) and the compatibility values, and closes the page.
    /// False when a feature is not correct (error feedback, logged; nothing written) or a write failed (the shell's
    /// save-error panel opens; the page stays open).
    bool Save();
    /// Closes the page without writing; the next opening reads the file again.
    void Close();

private:
    GameFeature Harvested(std::size_t row) const;
    void Harvest();
    void ShowRows(std::size_t index);
    bool Validate();
    std::string ShownCategoryKey() const;
    std::vector<std::size_t> SortingPlaces() const;
    void ClosePanels();

    std::vector<GameFeature> _features;
    EditorTable<GameFeature> _rows;
    EditorTable<GameIncrementalFeature> _incremental;
    CompatibilityMatrix _matrix;
    std::size_t _kind = Prototyping;
    std::size_t _category = 0;
    /// Whether the rows shown are a category whose features are still to be taken back.
    bool _categoryShown = false;
    std::optional<UpgradePage> _upgrade;
    std::optional<PartnerPanel> _compatibility;
    /// The panel's order as places in the working list; a category move changes the record itself.
    std::optional<std::vector<std::size_t>> _sorting;
    std::size_t _sortingKind = Prototyping;
    std::size_t _sortingCategory = 0;
    bool _open = false;
};

} // namespace brannoch
