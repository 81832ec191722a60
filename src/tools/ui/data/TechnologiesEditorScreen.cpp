/*
 * Connects the technologies page in QML to a TechnologiesEditor, which holds the records, the
 * selected category and two temporary views: the levels of one technology and the sorting of a
 * category. The main rows are reported through _rows, while categoryChanged, levelsChanged and
 * sortingChanged make QML read the matching properties again. Work on levels and sorting goes to
 * the editor step by step and ends with applyLevels, confirmSorting or revertSorting. Steps that
 * may replace the visible rows end in ShowRows, so that the row count matches the editor again.
 */
#include "tools/ui/data/TechnologiesEditorScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "tools/InvariantNumber.h"
#include "tools/ui/data/FeatureRowValues.h"

#include <QVariantMap>
#include <limits>

namespace brannoch {

namespace {
// The order matches the column names given to the constructor, so that field 5 is both
// "daysRequired" and Days.
enum Field { TitleKey, Key, IconKey, Money, ResearchPoints, Days, Icon, MultiLevel };

/// The text as a whole number that fits `Number`, or 0.
template <typename Number> Number WholeOrZero(const QString& text)
{
    const std::optional<std::int64_t> value = InvariantNumber::ParseWhole(text.toStdString());
    // The range is checked before the cast, so a large number becomes 0 and is not cut down to
    // some other value. "3000000000" is kept as std::int64_t but gives 0 as std::int32_t, whose
    // maximum is 2147483647.
    if (!value || *value < std::numeric_limits<Number>::min() || *value > std::numeric_limits<Number>::max())
        return 0;
    return static_cast<Number>(*value);
}
} // namespace

TechnologiesEditorScreen::TechnologiesEditorScreen(QObject* parent)
    : EditorPageScreen(
        { "titleKey", "key", "iconKey", "moneyRequired", "researchPointsRequired", "daysRequired", "icon",
            "multiLevel" },
        [this](int row, int field) -> QVariant {
            const ResearchTechnology& technology = _editor.Rows().Shown(static_cast<std::size_t>(row));
            switch (field) {
            case TitleKey:
                return QString::fromStdString(technology.titleKey);
            case Key:
                return QString::fromStdString(technology.key);
            case IconKey:
                return QString::fromStdString(technology.iconKey);
            case Money:
                return QString::number(technology.moneyRequired);
            case ResearchPoints:
                return QString::number(technology.researchPointsRequired);
            case Days:
                return QString::number(technology.daysRequired);
            case Icon:
                return SpriteSource(technology.iconKey);
            default:
                // Serves MultiLevel and hands QML a bool, not text.
                return technology.isMultiLevel;
            }
        },
        parent)
    , _conditionsPanel(new ConditionsPanelScreen(this))
{ }

QStringList TechnologiesEditorScreen::categories() const
{
    QStringList keys;
    for (const std::string& key : _editor.Categories())
        keys.append(QString::fromStdString(key));
    return keys;
}

int TechnologiesEditorScreen::levelsRow() const
{
    // Gives -1 while no levels are open; applyLevels relies on this to tell whether there is a row
    // to announce.
    return _editor.Levels() ? static_cast<int>(_editor.Levels()->row) : -1;
}

bool TechnologiesEditorScreen::levelsMultiLevel() const
{
    return _editor.Levels() && _editor.Levels()->multiLevel;
}

QString TechnologiesEditorScreen::levelsDefault() const
{
    return _editor.Levels() ? QString::fromStdString(_editor.Levels()->defaultLevel) : QString();
}

QString TechnologiesEditorScreen::levelsMax() const
{
    return _editor.Levels() ? QString::fromStdString(_editor.Levels()->maxLevel) : QString();
}

QVariantList TechnologiesEditorScreen::levelRows() const
{
    QVariantList list;
    if (!_editor.Levels())
        return list;
    const TechnologiesEditor::LevelsPage& page = *_editor.Levels();
    // page.count says how many levels are in use, and setLevelValue checks against the same limit.
    for (std::size_t index = 0; index < page.count; ++index) {
        const TechnologiesEditor::LevelRow& level = page.levels[index];
        // Numbering starts at level 2, so index 0 is shown as level 2 and index 3 as level 5.
        // setLevelValue expects the index, not this number.
        list.append(QVariantMap { { QStringLiteral("level"), static_cast<int>(index) + 2 },
            { QStringLiteral("researchPoints"), QString::fromStdString(level.researchPoints) },
            { QStringLiteral("money"), QString::fromStdString(level.money) },
            { QStringLiteral("days"), QString::fromStdString(level.days) } });
    }
    return list;
}

QVariantList TechnologiesEditorScreen::sortingRows() const
{
    QVariantList list;
    const std::vector<const ResearchTechnology*> rows = _editor.SortingRows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The first row cannot move up and the last cannot move down. With three rows, row 0 has
        // just down, row 1 has both and row 2 has just up; a single row has neither.
        list.append(QVariantMap { { QStringLiteral("title"), QString::fromStdString(rows[index]->titleKey) },
            { QStringLiteral("icon"), SpriteSource(rows[index]->iconKey) }, { QStringLiteral("canMoveUp"), index > 0 },
            { QStringLiteral("canMoveDown"), index + 1 < rows.size() } });
    }
    return list;
}

void TechnologiesEditorScreen::ShowRows()
{
    // The count comes from the editor at the time of the call, so the editor must already be in
    // its new state. The levels are announced too, as a change of rows can affect them.
    _rows->Reset(static_cast<int>(_editor.Rows().ShownCount()));
    Q_EMIT categoryChanged();
    Q_EMIT levelsChanged();
}

void TechnologiesEditorScreen::openEditor()
{
    Guarded("Opening the technologies", [this] {
        if (!_editor.Open())
            return;
        ShowRows();
        SetOpen(true);
        Q_EMIT sortingChanged();
    });
}

void TechnologiesEditorScreen::showCategory(int index)
{
    Guarded("Showing a category of technologies", [&] {
        // The selector reports its choice again whenever its list is read anew: the shown category stays.
        if (index < 0 || static_cast<std::size_t>(index) == _editor.SelectedCategory())
            return;
        _editor.ShowCategory(static_cast<std::size_t>(index));
        ShowRows();
    });
}

void TechnologiesEditorScreen::addTechnology()
{
    Guarded("Adding a technology", [this] {
        _editor.AddTechnology();
        _rows->Appended();
    });
}

void TechnologiesEditorScreen::remove(int row)
{
    Guarded("Removing a technology", [&] {
        // The levels refer to their technology by row number. Were they open for row 3 when row 1
        // is removed, they would then point at the next technology, so they are dropped before the
        // rows shift.
        _editor.DropLevels();
        _editor.Rows().Remove(static_cast<std::size_t>(row));
        _rows->Removed(row);
        Q_EMIT levelsChanged();
    });
}

void TechnologiesEditorScreen::setField(int row, const QString& field, const QString& text)
{
    Guarded("Editing a technology", [&] {
        ResearchTechnology& technology = _editor.Rows().Shown(static_cast<std::size_t>(row));
        // The numbers keep the text as typed on screen; the record holds what it reads as (0 for no number).
        if (field == QLatin1String("moneyRequired")) {
            technology.moneyRequired = WholeOrZero<std::int64_t>(text);
            return;
        }
        if (field == QLatin1String("researchPointsRequired")) {
            technology.researchPointsRequired = WholeOrZero<std::int32_t>(text);
            return;
        }
        if (field == QLatin1String("daysRequired")) {
            technology.daysRequired = WholeOrZero<std::int32_t>(text);
            return;
        }
        std::string typed = text.toStdString();
        // Texts change what the row shows, the icon included, so unlike the numbers they end in
        // Changed. An unknown field name returns without touching the record.
        if (field == QLatin1String("titleKey"))
            technology.titleKey = std::move(typed);
        else if (field == QLatin1String("key"))
            technology.key = std::move(typed);
        else if (field == QLatin1String("iconKey"))
            technology.iconKey = std::move(typed);
        else
            return;
        _rows->Changed(row);
    });
}

void TechnologiesEditorScreen::openConditions(int row)
{
    Guarded("Opening a technology's appearance conditions", [&] {
        _conditionsPanel->Open(_editor.Rows().Shown(static_cast<std::size_t>(row)).appearanceConditions,
            [this, row](std::vector<std::string> conditions) {
                // The row is looked up again when the conditions come back, so no reference into
                // the editor's rows is held while the panel is open.
                _editor.Rows().Shown(static_cast<std::size_t>(row)).appearanceConditions = std::move(conditions);
                _rows->Changed(row);
            });
    });
}

void TechnologiesEditorScreen::openLevels(int row)
{
    Guarded("Opening a technology's levels", [&] {
        _editor.OpenLevels(static_cast<std::size_t>(row));
        Q_EMIT levelsChanged();
    });
}

void TechnologiesEditorScreen::setMultiLevel(bool on)
{
    _editor.SetLevelsMultiLevel(on);
    Q_EMIT levelsChanged();
}

void TechnologiesEditorScreen::setDefaultLevel(const QString& text)
{
    // Sends no signal, so the levels are not read again while the user is typing; setLevelValue
    // does the same.
    _editor.SetLevelsDefaultLevel(text.toStdString());
}

void TechnologiesEditorScreen::setMaxLevel(const QString& text)
{
    Guarded("Changing a technology's levels", [&] {
        _editor.SetLevelsMaxLevel(text.toStdString());
        // The list of levels depends on the editor's level count, so it is read again after the
        // maximum has been passed on.
        Q_EMIT levelsChanged();
    });
}

void TechnologiesEditorScreen::setLevelValue(int level, const QString& field, const QString& text)
{
    const std::optional<TechnologiesEditor::LevelsPage>& page = _editor.Levels();
    // Refuses edits while no levels are open, and indexes past the count: with a count of 4,
    // indexes 0 to 3 are accepted.
    if (!page || level < 0 || static_cast<std::size_t>(level) >= page->count)
        return;
    // Works on a copy of the whole level, since the editor takes its three values together. The
    // two that were not typed are handed back as they were.
    TechnologiesEditor::LevelRow values = page->levels[static_cast<std::size_t>(level)];
    std::string typed = text.toStdString();
    if (field == QLatin1String("researchPoints"))
        values.researchPoints = std::move(typed);
    else if (field == QLatin1String("money"))
        values.money = std::move(typed);
    else if (field == QLatin1String("days"))
        values.days = std::move(typed);
    else
        return;
    _editor.SetLevelValue(static_cast<std::size_t>(level), values);
}

void TechnologiesEditorScreen::applyLevels()
{
    Guarded("Applying a technology's levels", [this] {
        // Taken before ApplyLevels, because the row can no longer be asked for once the editor has
        // let go of the levels.
        const int row = levelsRow();
        _editor.ApplyLevels();
        if (row >= 0)
            _rows->Changed(row);
        Q_EMIT levelsChanged();
    });
}

void TechnologiesEditorScreen::openSorting()
{
    Guarded("Opening the order of the technologies", [this] {
        if (!_editor.OpenSorting())
            return;
        // The main rows are read again as well, since opening the sorting view may change what the
        // editor shows.
        ShowRows();
        Q_EMIT sortingChanged();
    });
}

void TechnologiesEditorScreen::showSortingCategory(int index)
{
    if (index < 0)
        return;
    _editor.ShowSortingCategory(static_cast<std::size_t>(index));
    Q_EMIT sortingChanged();
}

void TechnologiesEditorScreen::move(int row, int step)
{
    Guarded("Moving a technology", [&] {
        // Signals just when the editor reports a move, so a refused step does not make QML rebuild
        // the list.
        if (row >= 0 && _editor.MoveInSorting(static_cast<std::size_t>(row), step))
            Q_EMIT sortingChanged();
    });
}

void TechnologiesEditorScreen::changeCategory(int row, int category)
{
    Guarded("Moving a technology to another category", [&] {
        // QML can pass -1 for no selection, and a negative number would become a huge index when
        // cast.
        if (row < 0 || category < 0)
            return;
        _editor.ChangeSortingCategory(static_cast<std::size_t>(row), static_cast<std::size_t>(category));
        Q_EMIT sortingChanged();
    });
}

void TechnologiesEditorScreen::confirmSorting()
{
    Guarded("Applying the order of the technologies", [this] {
        _editor.ConfirmSorting();
        // The new order can change the main rows, so they are read again together with the sorting
        // list. revertSorting follows the same steps.
        ShowRows();
        Q_EMIT sortingChanged();
    });
}

void TechnologiesEditorScreen::revertSorting()
{
    Guarded("Leaving the order of the technologies", [this] {
        _editor.RevertSorting();
        ShowRows();
        Q_EMIT sortingChanged();
    });
}

void TechnologiesEditorScreen::save()
{
    Guarded("Saving the technologies", [this] {
        const bool saved = _editor.Save();
        // Runs whether or not the save succeeded, so that a page left open shows the rows as the
        // editor holds them after the attempt.
        ShowRows();
        if (saved)
            SetOpen(false);
    });
}

void TechnologiesEditorScreen::reset()
{
    Guarded("Leaving the technologies", [this] {
        _editor.Reset();
        // The reset may have ended a sorting in progress, so its list is read again before the
        // page closes.
        Q_EMIT sortingChanged();
        SetOpen(false);
    });
}

} // namespace brannoch
