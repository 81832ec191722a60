/*
 * Connects the feature editor to QML: invokable calls change the state held by `_editor`, then
 * refresh a single row or emit the signal whose properties read that state again. Rows are
 * addressed by their shown position, so a switch of kind or category and an applied or dropped
 * order go through ShowRows, which resets both row models and announces everything that depends on
 * them. Sliders travel as positions from 0 to 1 and are converted here to and from the costs and
 * percentages in the records. The genre, timeline, upgrade and partner panels work on the same
 * editor state.
 */
#include "tools/ui/data/GameFeaturesEditorScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "tools/ui/data/FeatureRowValues.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
// The order must match the role names passed to the base constructor, because the model hands the
// reader a role's index. Icon, for example, is 3 and "icon" is the fourth name; a role added in
// one place only would shift every later column.
enum Field {
    Key,
    TitleKey,
    IconKey,
    Icon,
    TimeSlider,
    TimeText,
    MoneySlider,
    MoneyText,
    Gameplay,
    Visuals,
    Narrative,
    Polish,
    Unlocked,
    EngineSupport,
    Upgrade,
    Prototyping,
    Correct
};
// Matches the role names of the incremental model in the same way. Positions and Labels share one
// branch of the reader, which builds a list with one entry per slider.
enum IncrementalField { IncrementalKey, IncrementalTitleKey, Positions, Labels };

/// The incremental sliders run from -10 % to +20 % in tenths of a percent.
constexpr double IncrementalLowest = -10;
constexpr double IncrementalRange = 30;

double PositionOf(std::int32_t slider)
{
    // The cast comes before the division, so the fraction survives even where the bounds are whole
    // numbers.
    return static_cast<double>(slider - GameFeaturesEditor::SliderMin)
        / (GameFeaturesEditor::SliderMax - GameFeaturesEditor::SliderMin);
}

// The inverse of PositionOf: the position is clamped to 0 to 1, scaled and rounded to the nearest
// step. Over a span of 10 steps, 0.26 would give 2.6 and so the third step above the minimum.
std::int32_t SliderAt(double position)
{
    const double range = GameFeaturesEditor::SliderMax - GameFeaturesEditor::SliderMin;
    return GameFeaturesEditor::SliderMin
        + static_cast<std::int32_t>(std::lround(std::clamp(position, 0.0, 1.0) * range));
}

// Points into the given feature, so the same lookup serves reading and writing. The numbering is
// also the order of the position and label lists QML receives; any index outside 0 to 7 gives
// null.
float* IncrementalValue(GameIncrementalFeature& feature, int slider)
{
    switch (slider) {
    case 0:
        return &feature.developmentTimeIncreasePerLevel;
    case 1:
        return &feature.developmentCostIncreasePerLevel;
    case 2:
        return &feature.designPointsIncreasePerLevel;
    case 3:
        return &feature.technologyPointsIncreasePerLevel;
    case 4:
        return &feature.gameplayIncreasePerLevel;
    case 5:
        return &feature.visualsIncreasePerLevel;
    case 6:
        return &feature.narrativeIncreasePerLevel;
    case 7:
        return &feature.polishIncreasePerLevel;
    default:
        return nullptr;
    }
}

/// "+1.5%", "0.0%", "-2.0%".
QString PercentOf(float value)
{
    // Only the plus is added by hand; a negative number brings its own minus through the format.
    return QString::fromStdString(fmt::format("{}{:.1f}%", value > 0 ? "+" : "", value));
}
} // namespace

// The base is constructed before `_editor`, so the reader may only be stored at that point, not
// called. The model calls it from data, which answers with an empty value while the row count is
// still 0.
GameFeaturesEditorScreen::GameFeaturesEditorScreen(QObject* parent)
    : EditorPageScreen(
        { "key", "titleKey", "iconKey", "icon", "timeSlider", "timeText", "moneySlider", "moneyText", "gameplayEffect",
            "visualsEffect", "narrativeEffect", "polishEffect", "unlocked", "engineSupport", "upgrade", "prototyping",
            "correct" },
        [this](int row, int field) -> QVariant {
            const GameFeature& feature = _editor.Rows().Shown(static_cast<std::size_t>(row));
            // Slider and text both start from the step nearest to hand for the stored cost: the
            // text is the cost of that step, not the raw record value, so the two agree on screen.
            const std::int32_t time = GameFeaturesEditor::SliderOf(feature.timeRequired);
            const std::int32_t money = GameFeaturesEditor::SliderOf(feature.moneyRequired);
            switch (field) {
            case Key:
                return Q(feature.key);
            case TitleKey:
                return Q(feature.titleKey);
            case IconKey:
                return Q(feature.iconKey);
            case Icon:
                return FeatureIconSource(feature.iconKey);
            case TimeSlider:
                return PositionOf(time);
            case TimeText:
                return GameFeaturesEditor::CostOf(time);
            case MoneySlider:
                return PositionOf(money);
            case MoneyText:
                return GameFeaturesEditor::CostOf(money);
            case Gameplay:
                return QString::number(feature.gameplayEffect);
            case Visuals:
                return QString::number(feature.visualsEffect);
            case Narrative:
                return QString::number(feature.narrativeEffect);
            case Polish:
                return QString::number(feature.polishEffect);
            case Unlocked:
                return feature.unlockedByDefault;
            case EngineSupport:
                return feature.requireEngineSupport;
            case Upgrade:
                return feature.isUpgrade;
            case Prototyping:
                return feature.isPrototypingFeature;
            default:
                // Correct is the last role and the model rejects indexes past it, so the default
                // serves it alone. The check is made anew at each read, which lets any edit
                // followed by Changed refresh the mark as well.
                return GameFeaturesEditor::IsCorrect(feature);
            }
        },
        parent)
    , _incrementalRows(new EditorRowsModel(
          { "key", "titleKey", "positions", "labels" },
          [this](int row, int field) -> QVariant {
              // A copy, since IncrementalValue needs a mutable feature and this path only reads.
              GameIncrementalFeature feature = _editor.IncrementalRows().Shown(static_cast<std::size_t>(row));
              switch (field) {
              case IncrementalKey:
                  return Q(feature.key);
              case IncrementalTitleKey:
                  return Q(feature.titleKey);
              default: {
                  QVariantList list;
                  for (int slider = 0; slider < 8; ++slider) {
                      // No null check is needed: the loop covers exactly the indexes
                      // IncrementalValue knows.
                      const float value = *IncrementalValue(feature, slider);
                      // A value of 5 gives (5 + 10) / 30 = 0.5. A stored value outside the range
                      // pins the slider to an end while its label still shows the real number: 25
                      // gives position 1 and "+25.0%".
                      if (field == Positions)
                          list.append(std::clamp((value - IncrementalLowest) / IncrementalRange, 0.0, 1.0));
                      else
                          list.append(PercentOf(value));
                  }
                  return list;
              }
              }
          },
          this))
    , _genrePanel(new CompatibilityPanelScreen(CompatibilityEditor::GenreKeys(), this))
    , _partnerPanel(new PartnerPanelScreen(_editor, this))
{ }

QStringList GameFeaturesEditorScreen::kinds() const
{
    return { Q(Cap("editor_prototyping_features")), Q(Cap("editor_production_features")),
        Q(Cap("editor_incremental_features")) };
}

QStringList GameFeaturesEditorScreen::categories() const
{
    QStringList keys;
    // Incremental features are listed without categories, so the selector gets an empty list.
    if (_editor.ShownKind() == GameFeaturesEditor::Incremental)
        return keys;
    for (const std::string& key : GameFeaturesEditor::CategoryKeys(_editor.ShownKind()))
        keys.append(Q(key));
    return keys;
}

QVariantList GameFeaturesEditorScreen::timeline() const
{
    // The row is compared with the present count as well as with -1, because the shown list can
    // shrink while the number is kept.
    if (_timelineRow < 0 || static_cast<std::size_t>(_timelineRow) >= _editor.Rows().ShownCount())
        return {};
    const GameFeature& feature = _editor.Rows().Shown(static_cast<std::size_t>(_timelineRow));
    return { feature.timelineInputTop, feature.timelineInputBottom, feature.timelineOutputTop,
        feature.timelineOutputBottom };
}

int GameFeaturesEditorScreen::upgradeRow() const
{
    return _editor.Upgrade() ? static_cast<int>(_editor.Upgrade()->row) : -1;
}

bool GameFeaturesEditorScreen::upgradeOn() const
{
    return _editor.Upgrade() && _editor.Upgrade()->isUpgrade;
}

QString GameFeaturesEditorScreen::upgradeKey() const
{
    return _editor.Upgrade() ? Q(_editor.Upgrade()->upgradeKey) : QString();
}

QStringList GameFeaturesEditorScreen::sortingCategories() const
{
    QStringList keys;
    for (const std::string& key : GameFeaturesEditor::CategoryKeys(_editor.SortingKind()))
        keys.append(Q(key));
    return keys;
}

QVariantList GameFeaturesEditorScreen::sortingRows() const
{
    QVariantList list;
    const std::vector<const GameFeature*> rows = _editor.SortingRows();
    // Kept in a local so that the begin and end used in the search belong to the same list.
    const std::vector<std::string> targets = GameFeaturesEditor::MoveTargets();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The position of the row's category among the move targets, the same numbering
        // changeCategory takes. A category not among them gives the size of the list, one past its
        // last entry.
        const auto target = std::find(targets.begin(), targets.end(), rows[index]->categoryKey) - targets.begin();
        // The ends of the list limit the moves: of three rows, the first can only go down, the
        // second both ways and the third only up.
        list.append(QVariantMap { { QStringLiteral("title"), Q(rows[index]->titleKey) },
            { QStringLiteral("icon"), FeatureIconSource(rows[index]->iconKey) },
            { QStringLiteral("canMoveUp"), index > 0 }, { QStringLiteral("canMoveDown"), index + 1 < rows.size() },
            { QStringLiteral("target"), static_cast<int>(target) } });
    }
    return list;
}

QStringList GameFeaturesEditorScreen::moveTargets() const
{
    QStringList keys;
    for (const std::string& key : GameFeaturesEditor::MoveTargets())
        keys.append(Q(key));
    return keys;
}

void GameFeaturesEditorScreen::ShowRows()
{
    // The number refers to the list shown before, so it is dropped before pagesChanged makes QML
    // read the timeline again.
    _timelineRow = -1;
    // The models take their new counts from the editor, so the editor must already show the new
    // list when this runs.
    _rows->Reset(static_cast<int>(_editor.Rows().ShownCount()));
    _incrementalRows->Reset(static_cast<int>(_editor.IncrementalRows().ShownCount()));
    Q_EMIT categoryChanged();
    Q_EMIT pagesChanged();
    _partnerPanel->Refresh();
    Q_EMIT sortingChanged();
}

void GameFeaturesEditorScreen::openEditor()
{
    Guarded("Opening the game features", [this] {
        // When the editor cannot open, the page stays shut and the rows are left alone. Otherwise
        // they are filled before the page shows.
        if (!_editor.Open())
            return;
        ShowRows();
        SetOpen(true);
    });
}

void GameFeaturesEditorScreen::showKind(int kind)
{
    Guarded("Showing a kind of features", [&] {
        // The selector reports its choice again whenever its list is read anew: the shown kind stays.
        if (kind < 0 || static_cast<std::size_t>(kind) == _editor.ShownKind())
            return;
        _editor.ShowKind(static_cast<std::size_t>(kind));
        ShowRows();
    });
}

void GameFeaturesEditorScreen::showCategory(int index)
{
    Guarded("Showing a category of features", [&] {
        // The negative test must come before the cast, which would turn -1 into a huge index.
        if (index < 0 || static_cast<std::size_t>(index) == _editor.SelectedCategory())
            return;
        _editor.ShowCategory(static_cast<std::size_t>(index));
        ShowRows();
    });
}

void GameFeaturesEditorScreen::addFeature()
{
    Guarded("Adding a feature", [this] {
        _editor.AddFeature();
        // Appended places the row at the model's own count, so this relies on the new feature
        // being last among the shown ones.
        _rows->Appended();
    });
}

void GameFeaturesEditorScreen::remove(int row)
{
    Guarded("Removing a feature", [&] {
        _editor.Rows().Remove(static_cast<std::size_t>(row));
        _rows->Removed(row);
        Log::Info("Feature removed");
    });
}

void GameFeaturesEditorScreen::setField(int row, const QString& field, const QString& text)
{
    Guarded("Editing a feature", [&] {
        // The text goes straight into the shown record. An unknown field name changes nothing and
        // causes no refresh.
        if (!SetFeatureText(_editor.Rows().Shown(static_cast<std::size_t>(row)), field, text))
            return;
        _rows->Changed(row);
    });
}

void GameFeaturesEditorScreen::setSlider(int row, const QString& field, double position)
{
    Guarded("Editing a feature", [&] {
        GameFeature& feature = _editor.Rows().Shown(static_cast<std::size_t>(row));
        // The position is snapped to a step first, so the record receives the cost of a step and
        // never a value in between.
        const std::int32_t cost = GameFeaturesEditor::CostOf(SliderAt(position));
        if (field == QLatin1String("time"))
            feature.timeRequired = cost;
        else if (field == QLatin1String("money"))
            feature.moneyRequired = cost;
        else
            return;
        _rows->Changed(row);
    });
}

void GameFeaturesEditorScreen::toggleUnlocked(int row)
{
    Guarded("Editing a feature", [&] {
        GameFeature& feature = _editor.Rows().Shown(static_cast<std::size_t>(row));
        feature.unlockedByDefault = !feature.unlockedByDefault;
        _rows->Changed(row);
    });
}

void GameFeaturesEditorScreen::toggleEngineSupport(int row)
{
    Guarded("Editing a feature", [&] {
        GameFeature& feature = _editor.Rows().Shown(static_cast<std::size_t>(row));
        feature.requireEngineSupport = !feature.requireEngineSupport;
        _rows->Changed(row);
    });
}

void GameFeaturesEditorScreen::openGenres(int row)
{
    Guarded("Opening a feature's genres", [&] {
        auto& record = _editor.Rows().Shown(static_cast<std::size_t>(row));
        // The callback can run after this method has returned, so it copies `row` instead of
        // sharing the reference captured by the outer lambda.
        _genrePanel->Open(record.genresCompatibility, [this, row] { _rows->Changed(row); });
    });
}

void GameFeaturesEditorScreen::openTimeline(int row)
{
    // A row outside the shown list is ignored and leaves any open timeline as it was.
    if (row < 0 || static_cast<std::size_t>(row) >= _editor.Rows().ShownCount())
        return;
    _timelineRow = row;
    Q_EMIT pagesChanged();
}

void GameFeaturesEditorScreen::cycleConnector(int connector)
{
    Guarded("Editing a feature's timeline", [&] {
        // Without an open timeline there is no row to act on, and both numbers must be
        // non-negative before the casts.
        if (_timelineRow < 0 || connector < 0)
            return;
        _editor.CycleConnector(static_cast<std::size_t>(_timelineRow), static_cast<std::size_t>(connector));
        Q_EMIT pagesChanged();
    });
}

void GameFeaturesEditorScreen::closeTimeline()
{
    _timelineRow = -1;
    Q_EMIT pagesChanged();
}

void GameFeaturesEditorScreen::openUpgrade(int row)
{
    Guarded("Opening a feature's upgrade", [&] {
        _editor.OpenUpgradePage(static_cast<std::size_t>(row));
        Q_EMIT pagesChanged();
    });
}

void GameFeaturesEditorScreen::setUpgrade(bool on)
{
    _editor.SetUpgrade(on);
    Q_EMIT pagesChanged();
}

void GameFeaturesEditorScreen::setUpgradeKey(const QString& text)
{
    // Emits nothing, so QML is not told to read the key again while it is being typed.
    _editor.SetUpgradeKey(text.toStdString());
}

void GameFeaturesEditorScreen::closeUpgrade()
{
    Guarded("Closing a feature's upgrade", [this] {
        // Read before the page closes, because upgradeRow gives -1 once no upgrade is held.
        // Changed ignores -1, so closing with no page open refreshes no row.
        const int row = upgradeRow();
        _editor.CloseUpgradePage();
        _rows->Changed(row);
        Q_EMIT pagesChanged();
    });
}

void GameFeaturesEditorScreen::addIncrementalFeature()
{
    Guarded("Adding an incremental feature", [this] {
        _editor.AddIncrementalFeature();
        // As with addFeature, the new record must be the last shown for the count to match its
        // place.
        _incrementalRows->Appended();
    });
}

void GameFeaturesEditorScreen::removeIncremental(int row)
{
    Guarded("Removing an incremental feature", [&] {
        _editor.IncrementalRows().Remove(static_cast<std::size_t>(row));
        _incrementalRows->Removed(row);
    });
}

void GameFeaturesEditorScreen::setIncrementalField(int row, const QString& field, const QString& text)
{
    Guarded("Editing an incremental feature", [&] {
        GameIncrementalFeature& feature = _editor.IncrementalRows().Shown(static_cast<std::size_t>(row));
        // The names are compared here rather than through SetFeatureText, as only the two keys are
        // accepted; any other name leaves before the refresh.
        if (field == QLatin1String("titleKey"))
            feature.titleKey = text.toStdString();
        else if (field == QLatin1String("key"))
            feature.key = text.toStdString();
        else
            return;
        _incrementalRows->Changed(row);
    });
}

void GameFeaturesEditorScreen::setIncrementalSlider(int row, int slider, double position)
{
    Guarded("Editing an incremental feature", [&] {
        // Null for an unknown slider number, which then leaves the record and the row untouched.
        float* value = IncrementalValue(_editor.IncrementalRows().Shown(static_cast<std::size_t>(row)), slider);
        if (!value)
            return;
        // Rounds to a tenth of a percent in double before narrowing to float. Position 0.418 gives
        // -10 + 12.54 = 2.54, then 25.4 tenths, rounded to 25 and stored as 2.5.
        const double tenths = std::round((IncrementalLowest + std::clamp(position, 0.0, 1.0) * IncrementalRange) * 10);
        *value = static_cast<float>(tenths / 10);
        _incrementalRows->Changed(row);
    });
}

void GameFeaturesEditorScreen::openSorting()
{
    Guarded("Opening the order of the features", [this] {
        _editor.OpenSorting();
        // ShowRows also emits sortingChanged, which is what makes QML read `sortingOpen` again.
        ShowRows();
    });
}

void GameFeaturesEditorScreen::showSortingKind(int kind)
{
    // Choosing the current kind again does nothing, so a selector that repeats its choice when its
    // list is refreshed cannot start a loop of signals.
    if (kind < 0 || kind == sortingKind())
        return;
    _editor.ShowSortingKind(static_cast<std::size_t>(kind));
    Q_EMIT sortingChanged();
}

void GameFeaturesEditorScreen::showSortingCategory(int index)
{
    if (index < 0 || index == sortingCategory())
        return;
    _editor.ShowSortingCategory(static_cast<std::size_t>(index));
    Q_EMIT sortingChanged();
}

void GameFeaturesEditorScreen::move(int row, int step)
{
    Guarded("Ordering the features", [&] {
        // The signal follows only when the editor reports a move, so a refused step does not
        // rebuild the rows.
        if (row >= 0 && _editor.MoveInSorting(static_cast<std::size_t>(row), step))
            Q_EMIT sortingChanged();
    });
}

void GameFeaturesEditorScreen::changeCategory(int row, int target)
{
    Guarded("Moving a feature to another category", [&] {
        // A selector without a choice may report -1; it is stopped here before the cast to an
        // unsigned index.
        if (row < 0 || target < 0)
            return;
        _editor.ChangeSortingCategory(static_cast<std::size_t>(row), static_cast<std::size_t>(target));
        Q_EMIT sortingChanged();
    });
}

void GameFeaturesEditorScreen::confirmSorting()
{
    Guarded("Applying the order of the features", [this] {
        _editor.ConfirmSorting();
        // The features may now stand in another order or category, so both lists are read in full
        // instead of row by row.
        ShowRows();
    });
}

void GameFeaturesEditorScreen::revertSorting()
{
    Guarded("Dropping the order of the features", [this] {
        _editor.RevertSorting();
        ShowRows();
    });
}

void GameFeaturesEditorScreen::save()
{
    Guarded("Saving the game features", [this] {
        // Only a successful save closes the page. After a failure it stays open with its rows read
        // again from the editor.
        if (_editor.Save()) {
            _partnerPanel->Refresh();
            SetOpen(false);
            return;
        }
        ShowRows();
    });
}

void GameFeaturesEditorScreen::close()
{
    // The editor closes first, so the partner panel refreshes against the closed state before the
    // page is hidden.
    _editor.Close();
    _timelineRow = -1;
    _partnerPanel->Refresh();
    SetOpen(false);
}

} // namespace brannoch
