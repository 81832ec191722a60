/*
 * Shows the themes as rows of a page and writes each edit straight into the editor's table. The
 * base page gets its cells through a callback that looks the theme up by row, so an edit changes
 * the table first and then tells the rows what happened. Opening sets the row count before the
 * page shows, a successful save closes the page, and reverting closes the editor without saving.
 */
#include "tools/ui/data/ThemesEditorScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "tools/ui/data/FeatureRowValues.h"

namespace brannoch {

namespace {
// The values follow the order of the names given to the base constructor, so field 1 is "titleKey"
// and is answered by TitleKey. Reordering one list means reordering the other.
enum Field { Key, TitleKey, Picture };

/// The theme's picture ("theme." and its key) for an image, or nothing when there is none.
QString PictureOf(const std::string& key)
{
    return key.empty() ? QString() : SpriteSource("theme." + key);
}
} // namespace

ThemesEditorScreen::ThemesEditorScreen(QObject* parent)
    : EditorPageScreen(
        { "key", "titleKey", "picture" },
        [this](int row, int field) -> QVariant {
            const GameTheme& theme = _editor.Table().Shown(static_cast<std::size_t>(row));
            switch (field) {
            case Key:
                return QString::fromStdString(theme.key);
            case TitleKey:
                return QString::fromStdString(theme.titleKey);
            default:
                return PictureOf(theme.key);
            }
        },
        parent)
    , _genrePanel(new CompatibilityPanelScreen(CompatibilityEditor::GenreKeys(), this))
    , _audiencePanel(new CompatibilityPanelScreen(CompatibilityEditor::AudienceKeys(), this))
{ }

void ThemesEditorScreen::openEditor()
{
    Guarded("Opening the themes", [this] {
        if (!_editor.Open())
            return;
        _rows->Reset(static_cast<int>(_editor.Table().ShownCount()));
        SetOpen(true);
    });
}

void ThemesEditorScreen::openGenres(int row)
{
    Guarded("Opening a theme's genres", [&] {
        auto& record = _editor.Table().Shown(static_cast<std::size_t>(row));
        // The callback takes the row by value, because a reference to the parameter would dangle
        // once this method has returned.
        _genrePanel->Open(record.genresCompatibility, [this, row] { _rows->Changed(row); });
    });
}

void ThemesEditorScreen::openAudiences(int row)
{
    Guarded("Opening a theme's audiences", [&] {
        auto& record = _editor.Table().Shown(static_cast<std::size_t>(row));
        _audiencePanel->Open(record.targetAudienceCompatibility, [this, row] { _rows->Changed(row); });
    });
}

void ThemesEditorScreen::addTheme()
{
    Guarded("Adding a theme", [this] {
        _editor.AddTheme();
        _rows->Appended();
    });
}

void ThemesEditorScreen::remove(int row)
{
    Guarded("Removing a theme", [&] {
        _editor.Table().Remove(static_cast<std::size_t>(row));
        _rows->Removed(row);
    });
}

void ThemesEditorScreen::setKey(int row, const QString& key)
{
    Guarded("Editing a theme", [&] {
        _editor.Table().Shown(static_cast<std::size_t>(row)).key = key.toStdString();
        // The picture is worked out from the key, so a new key changes two cells of the row.
        _rows->Changed(row);
    });
}

void ThemesEditorScreen::setTitleKey(int row, const QString& titleKey)
{
    Guarded("Editing a theme", [&] {
        _editor.Table().Shown(static_cast<std::size_t>(row)).titleKey = titleKey.toStdString();
        _rows->Changed(row);
    });
}

void ThemesEditorScreen::save()
{
    Guarded("Saving the themes", [this] {
        // When the editor refuses the save, the page stays open with the edits still in its table.
        if (!_editor.Save())
            return;
        SetOpen(false);
    });
}

void ThemesEditorScreen::revert()
{
    _editor.Close();
    SetOpen(false);
}

} // namespace brannoch
