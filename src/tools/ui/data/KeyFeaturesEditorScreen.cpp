/*
 * Connects the key features page in QML to a KeyFeaturesEditor, which holds the records, while
 * _rows tells the view which rows to read again. The lambda given to the base class turns a row
 * and field number into a cell value straight from the editor, so an edit goes to the editor first
 * and is then announced on _rows. The partner panel shares the same editor and is refreshed
 * whenever opening, saving or closing may have changed what it shows.
 */
#include "tools/ui/data/KeyFeaturesEditorScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "tools/ui/data/FeatureRowValues.h"

namespace brannoch {

namespace {
// The order matches the names given to the constructor, so that field 3 is both "icon" and Icon.
enum Field { Key, TitleKey, IconKey, Icon, Gameplay, Visuals, Narrative, Polish };
} // namespace

KeyFeaturesEditorScreen::KeyFeaturesEditorScreen(QObject* parent)
    : EditorPageScreen(
        { "key", "titleKey", "iconKey", "icon", "gameplayEffect", "visualsEffect", "narrativeEffect", "polishEffect" },
        [this](int row, int field) -> QVariant {
            const GameKeyFeature& feature = _editor.Rows().Shown(static_cast<std::size_t>(row));
            switch (field) {
            case Key:
                return Q(feature.key);
            case TitleKey:
                return Q(feature.titleKey);
            case IconKey:
                return Q(feature.iconKey);
            case Icon:
                return FeatureIconSource(feature.iconKey);
            case Gameplay:
                return QString::number(feature.gameplayEffect);
            case Visuals:
                return QString::number(feature.visualsEffect);
            case Narrative:
                return QString::number(feature.narrativeEffect);
            default:
                return QString::number(feature.polishEffect);
            }
        },
        parent)
    , _genrePanel(new CompatibilityPanelScreen(CompatibilityEditor::GenreKeys(), this))
    , _partnerPanel(new PartnerPanelScreen(_editor, this))
{ }

void KeyFeaturesEditorScreen::openEditor()
{
    Guarded("Opening the key features", [this] {
        if (!_editor.Open())
            return;
        _rows->Reset(static_cast<int>(_editor.Rows().ShownCount()));
        SetOpen(true);
        _partnerPanel->Refresh();
    });
}

void KeyFeaturesEditorScreen::addFeature()
{
    Guarded("Adding a key feature", [this] {
        // A removed row comes back where it stood.
        _rows->Inserted(static_cast<int>(_editor.AddFeature()));
    });
}

void KeyFeaturesEditorScreen::remove(int row)
{
    Guarded("Removing a key feature", [&] {
        _editor.Rows().Remove(static_cast<std::size_t>(row));
        _rows->Removed(row);
    });
}

void KeyFeaturesEditorScreen::setField(int row, const QString& field, const QString& text)
{
    Guarded("Editing a key feature", [&] {
        // Text that is not taken leaves the row unannounced, so the view does not read it again.
        if (!SetFeatureText(_editor.Rows().Shown(static_cast<std::size_t>(row)), field, text))
            return;
        _rows->Changed(row);
    });
}

void KeyFeaturesEditorScreen::openGenres(int row)
{
    Guarded("Opening a key feature's genres", [&] {
        auto& record = _editor.Rows().Shown(static_cast<std::size_t>(row));
        // The callback keeps the row number and announces that row after an edit in the genre
        // panel.
        _genrePanel->Open(record.genresCompatibility, [this, row] { _rows->Changed(row); });
    });
}

void KeyFeaturesEditorScreen::save()
{
    Guarded("Saving the key features", [this] {
        if (_editor.Save())
            SetOpen(false);
        // Runs after a failed save too, when the page stays open.
        _partnerPanel->Refresh();
    });
}

void KeyFeaturesEditorScreen::close()
{
    _editor.Close();
    _partnerPanel->Refresh();
    SetOpen(false);
}

} // namespace brannoch
