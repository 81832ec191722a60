/*
 * Connects the platforms page in QML to a PlatformsEditor, which holds the table, the typed prices
 * and the slider ranges. Cells are read from the editor on demand, so each edit changes the editor
 * first and then reports the row on _rows. Genres, audiences and release conditions are edited on
 * child panels that report back through callbacks holding the row number. Popularity values travel
 * as slider positions from 0 to 1 and are turned into real values and back by two helpers that
 * must stay inverse to each other.
 */
#include "tools/ui/data/PlatformsEditorScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "tools/ui/data/FeatureRowValues.h"

#include <QVariantMap>
#include <algorithm>

namespace brannoch {

namespace {
// The order matches the column names given to the constructor: field 3 is "producer" and Producer.
// A new column needs the same place in both.
enum Field { Title, Key, IconKey, Producer, DevelopmentPrice, LicensePrice, Icon };

/// Where a value stands on its slider, 0 to 1, and back.
double PositionOf(std::size_t index, float value)
{
    const PlatformsEditor::Slider& slider = PlatformsEditor::Sliders().at(index);
    const double range = static_cast<double>(slider.maximum) - slider.minimum;
    // On a slider from 10 to 30, a value of 15 stands at (15 - 10) / 20 = 0.25, and a value of 40
    // is held at 1. The range must not be zero, so a slider's maximum has to differ from its
    // minimum.
    return std::clamp((static_cast<double>(value) - slider.minimum) / range, 0.0, 1.0);
}

float ValueAt(std::size_t index, double position)
{
    const PlatformsEditor::Slider& slider = PlatformsEditor::Sliders().at(index);
    // In double precision, so that a value shown and applied untouched comes back as it was stored.
    const double range = static_cast<double>(slider.maximum) - slider.minimum;
    // The inverse of PositionOf: on a slider from 10 to 30, position 0.25 gives 10 + 0.25 * 20 =
    // 15. Positions outside 0 to 1 are clamped first, so the result stays within the slider's
    // range.
    return static_cast<float>(slider.minimum + std::clamp(position, 0.0, 1.0) * range);
}

} // namespace

PlatformsEditorScreen::PlatformsEditorScreen(QObject* parent)
    : EditorPageScreen(
        { "title", "key", "iconKey", "producer", "developmentPrice", "licensePrice", "icon" },
        [this](int row, int field) -> QVariant {
            const PlatformsEditor::Row& value = _editor.Table().Shown(static_cast<std::size_t>(row));
            const GamingPlatform& platform = value.platform;
            switch (field) {
            case Title:
                return QString::fromStdString(platform.title);
            case Key:
                return QString::fromStdString(platform.key);
            case IconKey:
                return QString::fromStdString(platform.iconKey);
            case Producer:
                return QString::fromStdString(platform.producer);
            case DevelopmentPrice:
                // Both prices are read from the row's own text and not from the platform record,
                // so the cell shows what was typed.
                return QString::fromStdString(value.developmentPrice);
            case LicensePrice:
                return QString::fromStdString(value.licensePrice);
            default:
                // Serves Icon, whose picture is derived from the icon key; changing that key
                // therefore changes two columns.
                return SpriteSource(platform.iconKey);
            }
        },
        parent)
    , _genrePanel(new CompatibilityPanelScreen(CompatibilityEditor::GenreKeys(), this))
    , _audiencePanel(new CompatibilityPanelScreen(CompatibilityEditor::AudienceKeys(), this))
    , _conditionsPanel(new ConditionsPanelScreen(this))
{ }

QVariantList PlatformsEditorScreen::sliders() const
{
    QVariantList list;
    for (const PlatformsEditor::Slider& slider : PlatformsEditor::Sliders())
        list.append(QVariantMap { { QStringLiteral("label"), QString::fromUtf8(slider.label) },
            { QStringLiteral("minimum"), slider.minimum }, { QStringLiteral("maximum"), slider.maximum } });
    return list;
}

void PlatformsEditorScreen::openEditor()
{
    Guarded("Opening the platforms", [this] {
        // When the editor does not open, the rows and the page's open state stay as they were.
        if (!_editor.Open())
            return;
        _rows->Reset(static_cast<int>(_editor.Table().ShownCount()));
        SetOpen(true);
    });
}

void PlatformsEditorScreen::openGenres(int row)
{
    Guarded("Opening a platform's genres", [&] {
        auto& record = _editor.Table().Shown(static_cast<std::size_t>(row)).platform;
        // The panel receives the record's own compatibility data, while the callback needs just
        // the row number to have that row read again.
        _genrePanel->Open(record.genresCompatibility, [this, row] { _rows->Changed(row); });
    });
}

void PlatformsEditorScreen::openAudiences(int row)
{
    Guarded("Opening a platform's audiences", [&] {
        auto& record = _editor.Table().Shown(static_cast<std::size_t>(row)).platform;
        _audiencePanel->Open(record.targetAudienceCompatibility, [this, row] { _rows->Changed(row); });
    });
}

void PlatformsEditorScreen::openConditions(int row)
{
    Guarded("Opening a platform's release conditions", [&] {
        _conditionsPanel->Open(_editor.Table().Shown(static_cast<std::size_t>(row)).platform.releaseConditions,
            [this, row](std::vector<std::string> conditions) {
                // The row is looked up again when the conditions arrive, so no reference into the
                // table has to stay valid while the panel is open. The row number must still mean
                // the same platform by then.
                _editor.Table().Shown(static_cast<std::size_t>(row)).platform.releaseConditions = std::move(conditions);
                _rows->Changed(row);
            });
    });
}

void PlatformsEditorScreen::addPlatform()
{
    Guarded("Adding a platform", [this] {
        _editor.AddPlatform();
        _rows->Appended();
    });
}

void PlatformsEditorScreen::remove(int row)
{
    Guarded("Removing a platform", [&] {
        // The table drops the row before the view is told, so the view's next reads already find
        // the shifted rows.
        _editor.Table().Remove(static_cast<std::size_t>(row));
        _rows->Removed(row);
    });
}

void PlatformsEditorScreen::setField(int row, const QString& field, const QString& text)
{
    Guarded("Editing a platform", [&] {
        PlatformsEditor::Row& value = _editor.Table().Shown(static_cast<std::size_t>(row));
        std::string typed = text.toStdString();
        // Prices go to the row as text, the other fields to the platform record. A name that
        // matches none of them, "icon" included, leaves the row untouched and unannounced.
        if (field == QLatin1String("title"))
            value.platform.title = std::move(typed);
        else if (field == QLatin1String("key"))
            value.platform.key = std::move(typed);
        else if (field == QLatin1String("iconKey"))
            value.platform.iconKey = std::move(typed);
        else if (field == QLatin1String("producer"))
            value.platform.producer = std::move(typed);
        else if (field == QLatin1String("developmentPrice"))
            value.developmentPrice = std::move(typed);
        else if (field == QLatin1String("licensePrice"))
            value.licensePrice = std::move(typed);
        else
            return;
        _rows->Changed(row);
    });
}

QVariantList PlatformsEditorScreen::sliderValues(int row) const
{
    QVariantList list;
    Guarded("Reading a platform's popularity", [&] {
        const PlatformsEditor::SliderValues values = _editor.GetSliders(static_cast<std::size_t>(row));
        // The list follows the order of the sliders, as the same index picks both the value and
        // the range it is placed on.
        for (std::size_t index = 0; index < values.size(); ++index)
            list.append(PositionOf(index, values[index]));
    });
    return list;
}

QString PlatformsEditorScreen::sliderLabel(int index, double position) const
{
    QString label;
    Guarded("Labelling a slider", [&] {
        // The position is first turned into the slider's real value, so the label describes the
        // value that applySliders would store for that position.
        label = QString::fromStdString(PlatformsEditor::SliderLabel(
            static_cast<std::size_t>(index), ValueAt(static_cast<std::size_t>(index), position)));
    });
    return label;
}

void PlatformsEditorScreen::applySliders(int row, const QVariantList& values)
{
    Guarded("Applying a platform's popularity", [&] {
        PlatformsEditor::SliderValues sliders {};
        for (std::size_t index = 0; index < sliders.size() && index < static_cast<std::size_t>(values.size()); ++index)
            sliders[index] = ValueAt(index, values[static_cast<qsizetype>(index)].toDouble());
        _editor.ApplySliders(static_cast<std::size_t>(row), sliders);
        _rows->Changed(row);
    });
}

void PlatformsEditorScreen::save()
{
    Guarded("Saving the platforms", [this] {
        // A save that does not succeed leaves the page open with its rows.
        if (!_editor.Save())
            return;
        SetOpen(false);
    });
}

void PlatformsEditorScreen::reset()
{
    Guarded("Leaving the platforms", [this] {
        _editor.Reset();
        SetOpen(false);
    });
}

} // namespace brannoch
