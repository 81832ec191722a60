#pragma once

#include "core/data/ResearchTechnology.h"
#include "tools/data/EditorTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The technologies page of the data editor: the player's copy of "research_technologies", one category at a
/// time. Each row edits a technology's texts, base costs and conditions; its levels page edits whether it has
/// levels, its default and highest level and the costs of levels 2 and up. A sorting panel orders the technologies
/// inside each category and moves them between categories. Every technology is checked before the file is written.
class TechnologiesEditor {
public:
    /// The highest level a technology can be given; a larger one typed is ignored.
    static constexpr std::int32_t MaxLevelBound = 100;

    /// One level row of the levels page (level 2 first), as typed; read when the page is applied.
    struct LevelRow {
        std::string researchPoints;
        std::string money;
        std::string days;
    };
    /// The levels page of one row while it is open.
    struct LevelsPage {
        std::size_t row = 0;
        bool multiLevel = false;
        std::string defaultLevel;
        std::string maxLevel;
        /// Every level row filled so far; the first `count` are shown. Lowering the max level hides rows and keeps
        /// what they hold, so typing 12 through 1 loses nothing.
        std::vector<LevelRow> levels;
        std::size_t count = 0;
    };

    /// Reads the custom file. False (logged) when it is missing or no technologies table: the page then stays
    /// closed. The categories are those the technologies use, in key order (the order of the saved file); the
    /// first is shown.
    bool Open();
    bool IsOpen() const { return _open; }

    const std::vector<std::string>& Categories() const { return _categories; }
    std::size_t SelectedCategory() const { return _section.value_or(0); }
    /// Takes the rows of the shown category back into the working list and shows the category at `index`.
    void ShowCategory(std::size_t index);

    /// The technologies of the shown category.
    EditorTable<ResearchTechnology>& Rows() { return _rows; }
    const EditorTable<ResearchTechnology>& Rows() const { return _rows; }
    /// A new single-level technology of the shown category with the atom icon and zero costs. Returns its row.
    std::size_t AddTechnology();

    /// Opens the levels page of a row: its rows hold the technology's per-level costs, 0 beyond its lists.
    void OpenLevels(std::size_t row);
    const std::optional<LevelsPage>& Levels() const { return _levels; }
    void SetLevelsMultiLevel(bool on);
    void SetLevelsDefaultLevel(const std::string& text);
    /// A whole number from 1 to the bound sets the number of level rows (filled from the lists, 0 beyond them);
    /// anything else changes nothing. The lists themselves change only when the page is applied.
    void SetLevelsMaxLevel(const std::string& text);
    void SetLevelValue(std::size_t level, const LevelRow& values);
    /// Stores the levels page in its technology and closes it.
    void ApplyLevels();
    /// Closes the levels page without storing it.
    void DropLevels() { _levels.reset(); }

    /// Correct when category, title key, key and icon key are filled and no appearance condition is blank.
    static bool IsCorrect(const ResearchTechnology& technology);

    /// Opens the sorting panel on the working list, sorted by category, once every technology is correct.
    bool OpenSorting();
    bool SortingOpen() const { return _sorting.has_value(); }
    /// The technologies of the panel's category, in the panel's order.
    std::vector<const ResearchTechnology*> SortingRows() const;
    std::size_t SortingCategory() const { return _sortingCategory; }
    void ShowSortingCategory(std::size_t index);
    /// Swaps the technology at a sorting row with its neighbour in the category (-1 up, 1 down); false at an end.
    bool MoveInSorting(std::size_t row, int step);
    /// Moves the technology at a sorting row into another category (its place there follows the key order).
    void ChangeSortingCategory(std::size_t row, std::size_t category);
    /// The page takes the panel's order.
    void ConfirmSorting();
    /// The page keeps its own order.
    void RevertSorting();

    /// Checks and writes every technology, ordered by category, and closes the page. False when one is not correct
    /// (error feedback, logged; nothing written) or the write failed (the shell's save-error panel opens).
    bool Save();
    /// Back to the list as read or last saved; the page closes without writing.
    void Reset();
    void Close();

    /// The working list as it stands (the shown category harvested last).
    std::vector<ResearchTechnology> Technologies();

private:
    ResearchTechnology Harvested(std::size_t row);
    void Harvest();
    void ShowRows(std::size_t index);
    bool Validate();
    std::vector<std::size_t> SortingPlaces() const;

    std::vector<ResearchTechnology> _technologies;
    std::vector<ResearchTechnology> _restore;
    std::vector<std::string> _categories;
    EditorTable<ResearchTechnology> _rows;
    std::optional<std::size_t> _section;
    std::optional<LevelsPage> _levels;
    std::optional<std::vector<ResearchTechnology>> _sorting;
    std::size_t _sortingCategory = 0;
    bool _open = false;
};

} // namespace brannoch
