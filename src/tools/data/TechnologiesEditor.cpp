/*
 * Edits research technologies one category at a time, on a table of rows copied from a working
 * list. Harvest merges the rows back into that list, and it runs before another category is shown
 * and before validating, sorting or saving. The levels page and the sorting view hold their own
 * pending copies, which reach the rows or the list when applied or confirmed. A separate restore
 * list changes on opening and after a successful write, and Reset goes back to it.
 */
#include "tools/data/TechnologiesEditor.h"

#include "core/data/DataManager.h"
#include "interface/audio/Feedback.h"
#include "tools/InvariantNumber.h"
#include "tools/data/EditorFile.h"
#include "tools/data/GameDataEditingController.h"
#include "tools/data/TextTrim.h"

#include <algorithm>
#include <limits>

namespace brannoch {

namespace {
constexpr const char* Key = "research_technologies";
constexpr const char* NewIcon = "icon.atom";

bool IsBlank(std::string_view text)
{
    return TrimBlanks(text).empty();
}

/// The text as a whole number that fits `Number`, or 0.
template <typename Number> Number WholeOrZero(const std::string& text)
{
    const std::optional<std::int64_t> value = InvariantNumber::ParseWhole(text);
    // The bounds depend on the target type: "3000000000" becomes 0 for points or days, which are
    // 32-bit, but is kept for money, which is 64-bit.
    if (!value || *value < std::numeric_limits<Number>::min() || *value > std::numeric_limits<Number>::max())
        return 0;
    return static_cast<Number>(*value);
}

/// The text as a level from 1 to the bound, or nothing.
std::optional<std::int32_t> MaxLevelOf(const std::string& text)
{
    const std::optional<std::int64_t> value = InvariantNumber::ParseWhole(text);
    if (!value || *value < 1 || *value > TechnologiesEditor::MaxLevelBound)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// A technology stores one value for each level after the first, so a maximum of 5 means 4 entries.
// Existing values stay, new ones are 0, and a maximum of 0 or 1 leaves the list empty.
template <typename Number> void Resize(std::vector<Number>& list, std::int32_t maxLevel)
{
    list.resize(static_cast<std::size_t>(std::max(maxLevel - 1, 0)), 0);
}

// The sort has to be stable: the order inside a category is what the sorting view lets the player
// arrange.
void SortByCategory(std::vector<ResearchTechnology>& technologies)
{
    std::stable_sort(
        technologies.begin(), technologies.end(), [](const ResearchTechnology& left, const ResearchTechnology& right) {
            return left.categoryKey < right.categoryKey;
        });
}

template <typename Number> std::string LevelText(const std::vector<Number>& list, std::size_t index)
{
    return std::to_string(index < list.size() ? list[index] : 0);
}
} // namespace

bool TechnologiesEditor::Open()
{
    std::optional<DataManager::TechnologyArray> file = EditorFile::Load<DataManager::TechnologyArray>(Key);
    if (!file)
        return false;
    _restore = std::move(file->technologies);
    _technologies = _restore;
    _categories.clear();
    for (const ResearchTechnology& technology : _technologies) {
        if (std::find(_categories.begin(), _categories.end(), technology.categoryKey) == _categories.end())
            _categories.push_back(technology.categoryKey);
    }
    std::sort(_categories.begin(), _categories.end());
    // With no technologies in the file, one empty category keeps index 0 valid for ShowRows.
    if (_categories.empty())
        _categories.emplace_back();
    _levels.reset();
    _sorting.reset();
    _section.reset();
    ShowRows(0);
    _open = true;
    return true;
}

void TechnologiesEditor::ShowCategory(std::size_t index)
{
    if (index >= _categories.size())
        return;
    // The shown rows are copies, so they must be merged back before ShowRows replaces them, or
    // their edits would be lost.
    Harvest();
    ShowRows(index);
}

void TechnologiesEditor::ShowRows(std::size_t index)
{
    _levels.reset();
    std::vector<ResearchTechnology> rows;
    for (const ResearchTechnology& technology : _technologies) {
        if (technology.categoryKey == _categories[index])
            rows.push_back(technology);
    }
    _rows.Assign(std::move(rows));
    _section = index;
}

ResearchTechnology TechnologiesEditor::Harvested(std::size_t row)
{
    // A levels page still open for this row is applied first, so that the copy taken below
    // includes its values.
    if (_levels && _levels->row == row)
        ApplyLevels();
    ResearchTechnology technology = _rows.Shown(row);
    technology.key = TrimBlanks(technology.key);
    technology.titleKey = TrimBlanks(technology.titleKey);
    technology.iconKey = TrimBlanks(technology.iconKey);
    // The lists are brought in line with the kind of technology on the copy alone; the row on
    // screen keeps what it has.
    if (technology.isMultiLevel) {
        Resize(technology.researchPointsPerLevel, technology.maxLevel);
        Resize(technology.moneyPerLevel, technology.maxLevel);
        Resize(technology.daysPerLevel, technology.maxLevel);
    } else {
        technology.researchPointsPerLevel.clear();
        technology.moneyPerLevel.clear();
        technology.daysPerLevel.clear();
    }
    return technology;
}

void TechnologiesEditor::Harvest()
{
    if (!_section)
        return;
    const std::string& category = _categories[*_section];
    // The category's old entries go first and the shown rows take their place, so a deleted row is
    // gone from the list too. The category ends up last in the list until SortByCategory runs.
    std::erase_if(
        _technologies, [&](const ResearchTechnology& technology) { return technology.categoryKey == category; });
    for (std::size_t row = 0; row < _rows.ShownCount(); ++row)
        _technologies.push_back(Harvested(row));
}

std::size_t TechnologiesEditor::AddTechnology()
{
    ResearchTechnology technology;
    technology.categoryKey = _categories[SelectedCategory()];
    technology.iconKey = NewIcon;
    _rows.Add(std::move(technology));
    return _rows.ShownCount() - 1;
}

void TechnologiesEditor::OpenLevels(std::size_t row)
{
    const ResearchTechnology& technology = _rows.Shown(row);
    LevelsPage page;
    page.row = row;
    page.multiLevel = technology.isMultiLevel;
    page.defaultLevel = std::to_string(technology.defaultLevel);
    page.maxLevel = std::to_string(technology.maxLevel);
    _levels = std::move(page);
    // The page must already be in _levels here, since this call fills its level rows from the
    // technology.
    SetLevelsMaxLevel(_levels->maxLevel);
}

void TechnologiesEditor::SetLevelsMultiLevel(bool on)
{
    if (_levels)
        _levels->multiLevel = on;
}

void TechnologiesEditor::SetLevelsDefaultLevel(const std::string& text)
{
    if (_levels)
        _levels->defaultLevel = text;
}

void TechnologiesEditor::SetLevelsMaxLevel(const std::string& text)
{
    if (!_levels)
        return;
    _levels->maxLevel = text;
    const std::optional<std::int32_t> maxLevel = MaxLevelOf(text);
    // Unreadable text is kept as typed, but the level rows stay as they were for the last readable
    // maximum.
    if (!maxLevel)
        return;
    const ResearchTechnology& technology = _rows.Shown(_levels->row);
    std::vector<LevelRow>& levels = _levels->levels;
    const auto count = static_cast<std::size_t>(*maxLevel - 1);
    for (std::size_t index = levels.size(); index < count; ++index) {
        levels.push_back(LevelRow { LevelText(technology.researchPointsPerLevel, index),
            LevelText(technology.moneyPerLevel, index), LevelText(technology.daysPerLevel, index) });
    }
    // Lowering the maximum reduces the count and leaves the rows stored. Going from 5 to 3 shows 2
    // of 4 rows, and going back to 5 brings the typed values of the other two back.
    _levels->count = count;
}

void TechnologiesEditor::SetLevelValue(std::size_t level, const LevelRow& values)
{
    if (_levels && level < _levels->count)
        _levels->levels[level] = values;
}

// Moves the page's texts into the row and closes the page. A default or maximum level that cannot
// be read leaves the stored one unchanged.
void TechnologiesEditor::ApplyLevels()
{
    if (!_levels)
        return;
    const LevelsPage page = std::move(*_levels);
    _levels.reset();
    ResearchTechnology& technology = _rows.Shown(page.row);
    technology.isMultiLevel = page.multiLevel;
    if (const std::optional<std::int64_t> level = InvariantNumber::ParseWhole(page.defaultLevel))
        technology.defaultLevel = static_cast<std::int32_t>(std::clamp<std::int64_t>(*level, 0, technology.maxLevel));
    if (const std::optional<std::int32_t> maxLevel = MaxLevelOf(page.maxLevel)) {
        technology.maxLevel = *maxLevel;
        // A default above the new maximum drops to one below it: 5 with a maximum of 3 becomes 2.
        // A default equal to the maximum stays.
        if (*maxLevel < technology.defaultLevel)
            technology.defaultLevel = std::max(*maxLevel - 1, 0);
    }
    // The row's level lists are left alone here; Harvested empties them in its copy when the
    // technology is single-level.
    if (!page.multiLevel)
        return;
    technology.researchPointsPerLevel.clear();
    technology.moneyPerLevel.clear();
    technology.daysPerLevel.clear();
    for (std::size_t index = 0; index < page.count; ++index) {
        const LevelRow& level = page.levels[index];
        technology.researchPointsPerLevel.push_back(WholeOrZero<std::int32_t>(level.researchPoints));
        technology.moneyPerLevel.push_back(WholeOrZero<std::int64_t>(level.money));
        technology.daysPerLevel.push_back(WholeOrZero<std::int32_t>(level.days));
    }
    // The page's row count can differ from the stored maximum. With 3 stored, typing 5 and then
    // "abc" leaves 4 rows but a maximum of 3, so the lists are cut to 2.
    Resize(technology.researchPointsPerLevel, technology.maxLevel);
    Resize(technology.moneyPerLevel, technology.maxLevel);
    Resize(technology.daysPerLevel, technology.maxLevel);
}

bool TechnologiesEditor::IsCorrect(const ResearchTechnology& technology)
{
    if (IsBlank(technology.categoryKey) || IsBlank(technology.titleKey) || IsBlank(technology.key)
        || IsBlank(technology.iconKey))
        return false;
    // Having no conditions is fine, but a single blank one fails the technology.
    return std::none_of(technology.appearanceConditions.begin(), technology.appearanceConditions.end(),
        [](const std::string& condition) { return IsBlank(condition); });
}

// Merges the shown rows and sorts the list even when it then fails. Other categories are checked
// as well, so the faulty technology may not be on screen; checking stops at the first one.
bool TechnologiesEditor::Validate()
{
    Harvest();
    SortByCategory(_technologies);
    for (const ResearchTechnology& technology : _technologies) {
        if (!IsCorrect(technology)) {
            Feedback::Error();
            Log::Error("Can't generate feature: " + technology.key);
            return false;
        }
    }
    return true;
}

std::vector<ResearchTechnology> TechnologiesEditor::Technologies()
{
    // Merging first makes the result include unsaved edits; it also applies and closes a levels
    // page open on a shown row.
    Harvest();
    return _technologies;
}

bool TechnologiesEditor::OpenSorting()
{
    if (!Validate())
        return false;
    // Sorting works on a copy, so RevertSorting just has to discard it. Validate has already
    // merged the rows and grouped the list by category.
    _sorting = _technologies;
    _sortingCategory = SelectedCategory();
    return true;
}

// Maps row numbers in the sorting view to indices in the full list; without an open sorting list
// it is empty.
std::vector<std::size_t> TechnologiesEditor::SortingPlaces() const
{
    std::vector<std::size_t> places;
    if (!_sorting)
        return places;
    for (std::size_t index = 0; index < _sorting->size(); ++index) {
        if ((*_sorting)[index].categoryKey == _categories[_sortingCategory])
            places.push_back(index);
    }
    return places;
}

// The pointers lead into the sorting list and must not be kept after it is confirmed, reverted or
// closed.
std::vector<const ResearchTechnology*> TechnologiesEditor::SortingRows() const
{
    std::vector<const ResearchTechnology*> rows;
    for (const std::size_t place : SortingPlaces())
        rows.push_back(&(*_sorting)[place]);
    return rows;
}

void TechnologiesEditor::ShowSortingCategory(std::size_t index)
{
    if (index < _categories.size())
        _sortingCategory = index;
}

// Needs an open sorting list. Passing the places makes the row number count within the category,
// not the whole list.
bool TechnologiesEditor::MoveInSorting(std::size_t row, int step)
{
    return SwapRows(*_sorting, SortingPlaces(), row, step);
}

void TechnologiesEditor::ChangeSortingCategory(std::size_t row, std::size_t category)
{
    const std::vector<std::size_t> places = SortingPlaces();
    if (row >= places.size() || category >= _categories.size() || category == _sortingCategory)
        return;
    (*_sorting)[places[row]].categoryKey = _categories[category];
    // The stable sort decides where the technology lands: moved to a later category it comes first
    // there, moved to an earlier one it comes last.
    SortByCategory(*_sorting);
}

void TechnologiesEditor::ConfirmSorting()
{
    if (!_sorting)
        return;
    _technologies = std::move(*_sorting);
    _sorting.reset();
    // ShowRows is called directly because ShowCategory would harvest first and put the old rows
    // back over the confirmed order.
    ShowRows(SelectedCategory());
}

void TechnologiesEditor::RevertSorting()
{
    _sorting.reset();
    ShowRows(SelectedCategory());
}

bool TechnologiesEditor::Save()
{
    if (!Validate())
        return false;
    DataManager::TechnologyArray file;
    file.technologies = _technologies;
    if (!EditorFile::Write(Key, EditorFile::Indented(file))) {
        GameDataEditingController::OpenSaveErrorPanel();
        return false;
    }
    // The restore point moves only after a successful write, so after a failed one Reset still
    // returns to the earlier data.
    _restore = _technologies;
    Log::Info("Successfully saved!");
    Close();
    return true;
}

void TechnologiesEditor::Reset()
{
    _technologies = _restore;
    // Without a section Harvest does nothing, so a later call to Technologies cannot merge the
    // dropped rows into the restored list.
    _section.reset();
    Log::Info("Data reset!");
    Close();
}

void TechnologiesEditor::Close()
{
    _levels.reset();
    _sorting.reset();
    _open = false;
}

} // namespace brannoch
