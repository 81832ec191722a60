/*
 * Drives a page with two views over one RivalReleasesEditor: the quarter buttons, and the games of
 * the selected quarter. The editor's selected quarter decides which view is shown, and save and
 * reset act on the inner view first and close the page just from the outer one. viewChanged makes
 * QML read the quarters, title and selection again, while _rows reports changes to the games. The
 * failing list holds row numbers, so it is cleared whenever the rows it refers to are replaced or
 * shifted.
 */
#include "tools/ui/data/RivalReleasesEditorScreen.h"

#include "core/text/LanguageController.h"
#include "interface/audio/Feedback.h"
#include "interface/logo/CustomImageEditor.h"
#include "interface/ui/ScreenGuard.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

RivalReleasesEditorScreen::RivalReleasesEditorScreen(QObject* parent)
    : EditorPageScreen(
        { "title", "key", "developer", "releaseDate", "rating", "genre1", "genre2", "theme1", "theme2", "gameSize",
            "targetAudience", "logo" },
        [this](int row, int field) -> QVariant {
            const RivalReleasesEditor::Row& game = _editor.Rows().Shown(static_cast<std::size_t>(row));
            // The pointers stand in the same order as the column names above, because the field
            // number indexes straight into them: field 3 is "releaseDate" and game.releaseDate.
            // Both lists must change together. The logo comes from the nested game record, the
            // rest from the row itself.
            const std::string* texts[]
                = { &game.title, &game.key, &game.developer, &game.releaseDate, &game.rating, &game.genre1,
                      &game.genre2, &game.theme1, &game.theme2, &game.gameSize, &game.targetAudience, &game.game.logo };
            return QString::fromStdString(*texts[field]);
        },
        parent)
{ }

QStringList RivalReleasesEditorScreen::quarters() const
{
    QStringList labels;
    for (int quarter = 0; quarter < _editor.QuarterCount(); ++quarter)
        labels.append(QString::fromStdString(RivalReleasesEditor::QuarterLabel(quarter)));
    return labels;
}

QString RivalReleasesEditorScreen::title() const
{
    const std::optional<int> selected = _editor.SelectedQuarter();
    if (!selected)
        return QString::fromStdString(LanguageController::Localize("editor_games_title", true));
    // The format text is looked up at run time, so fmt::runtime is needed to get past the
    // compile-time format check. The quarter's label fills its placeholder.
    return QString::fromStdString(fmt::format(fmt::runtime(LanguageController::Localize("editor_quarter_games", true)),
        RivalReleasesEditor::QuarterLabel(*selected)));
}

void RivalReleasesEditorScreen::SetFailing(QVariantList rows)
{
    _failing = std::move(rows);
    Q_EMIT failingChanged();
}

void RivalReleasesEditorScreen::openEditor()
{
    Guarded("Opening the rival releases", [this] {
        if (!_editor.Open())
            return;
        // The page starts on the quarter buttons, so it has no game rows until openQuarter fills
        // them.
        _rows->Reset(0);
        SetFailing({});
        SetOpen(true);
        Q_EMIT viewChanged();
    });
}

void RivalReleasesEditorScreen::addQuarter()
{
    _editor.AddQuarter();
    Q_EMIT viewChanged();
}

void RivalReleasesEditorScreen::openQuarter(int quarter)
{
    Guarded("Opening a quarter", [&] {
        // Valid quarters run from 0 to QuarterCount() - 1; with four quarters, 3 is opened and 4
        // is ignored.
        if (quarter < 0 || quarter >= _editor.QuarterCount())
            return;
        _editor.OpenQuarter(quarter);
        _rows->Reset(static_cast<int>(_editor.Rows().ShownCount()));
        SetFailing({});
        Q_EMIT viewChanged();
    });
}

void RivalReleasesEditorScreen::addGame()
{
    Guarded("Adding a game", [this] {
        _editor.AddGame();
        _rows->Appended();
    });
}

void RivalReleasesEditorScreen::remove(int row)
{
    Guarded("Removing a game", [&] {
        _editor.Rows().Remove(static_cast<std::size_t>(row));
        _rows->Removed(row);
        // Removing a row shifts the ones below it. Had rows 1 and 3 been failing, removing row 0
        // would leave those numbers pointing at the wrong games, so the marks go until the next
        // save.
        SetFailing({});
    });
}

void RivalReleasesEditorScreen::setField(int row, const QString& field, const QString& text)
{
    Guarded("Editing a game", [&] {
        const auto place = static_cast<std::size_t>(row);
        RivalReleasesEditor::Row& game = _editor.Rows().Shown(place);
        std::string typed = text.toStdString();
        if (field == QLatin1String("title")) {
            // Goes through the editor and not straight into the row, because a new title also sets
            // the key.
            _editor.SetTitle(place, typed);
        } else if (field == QLatin1String("rating")) {
            game.rating = std::move(typed);
            // Records that the rating was typed by the user; this is the one field here that
            // carries such a mark.
            game.ratingEdited = true;
        } else {
            const std::pair<const char*, std::string*> texts[] = { { "key", &game.key },
                { "developer", &game.developer }, { "releaseDate", &game.releaseDate }, { "genre1", &game.genre1 },
                { "genre2", &game.genre2 }, { "theme1", &game.theme1 }, { "theme2", &game.theme2 } };
            // The remaining text fields are found by name. "gameSize", "targetAudience" and "logo"
            // are not in the table, so text for them is ignored; they change through cycleSize,
            // cycleAudience and editLogo.
            const auto found = std::find_if(std::begin(texts), std::end(texts),
                [&](const auto& entry) { return field == QLatin1String(entry.first); });
            if (found == std::end(texts))
                return;
            *found->second = std::move(typed);
        }
        _rows->Changed(row);
    });
}

void RivalReleasesEditorScreen::cycleSize(int row)
{
    Guarded("Changing a game's size", [&] {
        _editor.CycleSize(static_cast<std::size_t>(row));
        _rows->Changed(row);
    });
}

void RivalReleasesEditorScreen::cycleAudience(int row)
{
    Guarded("Changing a game's audience", [&] {
        _editor.CycleAudience(static_cast<std::size_t>(row));
        _rows->Changed(row);
    });
}

void RivalReleasesEditorScreen::editLogo(int row)
{
    Guarded("Opening a game's logo", [&] {
        CustomImageEditor* editor = CustomImageEditor::Instance();
        if (!editor)
            return;
        const auto place = static_cast<std::size_t>(row);
        const std::string logo = _editor.LogoToEdit(place);
        // LogoToEdit may have given the game a default logo, so the row is announced even if the
        // user then changes nothing.
        _rows->Changed(row);
        // The editor covers the page while it is open, so the row is still the one it was opened for.
        editor->EditLogo(
            logo,
            [this, row](const std::string& edited) {
                // This callback can run after editLogo has returned, outside the guard around it,
                // so it needs a guard of its own.
                Guarded("Taking a game's logo", [&] {
                    _editor.SetLogo(static_cast<std::size_t>(row), edited);
                    _rows->Changed(row);
                });
            },
            _editor.LogoTheme(place), _editor.Rows().Shown(place).title);
    });
}

void RivalReleasesEditorScreen::save()
{
    Guarded("Saving the rival releases", [this] {
        // Read before Save, which may change the selection; the steps after it must follow the
        // view the user saved from.
        const bool inQuarter = _editor.SelectedQuarter().has_value();
        if (inQuarter) {
            QVariantList failing;
            for (const std::size_t row : _editor.FailingRows())
                failing.append(static_cast<int>(row));
            // Set on every try, so an empty list also clears the marks of an earlier one. While a
            // row fails, the quarter is not applied and the error sound plays.
            SetFailing(failing);
            if (!failing.isEmpty()) {
                Feedback::Error();
                return;
            }
        }
        if (!_editor.Save())
            return;
        if (inQuarter) {
            // A saved quarter leads back to the quarter buttons, with the page still open. Saving
            // from there goes on to close it.
            _rows->Reset(0);
            Q_EMIT viewChanged();
            return;
        }
        SetOpen(false);
    });
}

void RivalReleasesEditorScreen::reset()
{
    Guarded("Leaving the rival releases", [this] {
        // Remembered before Reset for the same reason as in save: leaving a quarter keeps the page
        // open, and leaving the quarter buttons closes it.
        const bool inQuarter = _editor.SelectedQuarter().has_value();
        _editor.Reset();
        SetFailing({});
        _rows->Reset(0);
        Q_EMIT viewChanged();
        if (!inQuarter)
            SetOpen(false);
    });
}

} // namespace brannoch
