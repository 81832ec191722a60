/*
 * Lists the keys a SpritesLoader has loaded, each with its picture. Cells are read from _shown, a
 * copy taken on opening and after loading, so the row count given to _rows stays in step with it
 * even when the loader is cleared.
 */
#include "tools/ui/data/SpritesLoaderScreen.h"

#include "interface/ui/ScreenGuard.h"

namespace brannoch {

namespace {
enum Field { Key, Picture };
}

SpritesLoaderScreen::SpritesLoaderScreen(QObject* parent)
    : EditorPageScreen(
        { "key", "picture" },
        [this](int row, int field) -> QVariant {
            const QString key = QString::fromStdString(_shown.at(static_cast<std::size_t>(row)));
            return field == Key ? key : QStringLiteral("image://sprite/") + key;
        },
        parent)
{ }

void SpritesLoaderScreen::openEditor()
{
    _shown = _loader.LoadedKeys();
    _rows->Reset(static_cast<int>(_shown.size()));
    SetOpen(true);
}

void SpritesLoaderScreen::loadSprites()
{
    Guarded("Loading the sprites", [this] { _loader.LoadSprites(); });
    // Loading is done at once, so an open page shows the new keys straight away.
    if (open()) {
        _shown = _loader.LoadedKeys();
        _rows->Reset(static_cast<int>(_shown.size()));
    }
    // Sent even while the page is closed, as the loaded count does not depend on it.
    Q_EMIT loadedChanged();
}

void SpritesLoaderScreen::clear()
{
    _loader.Clear();
    Q_EMIT loadedChanged();
}

void SpritesLoaderScreen::close()
{
    SetOpen(false);
}

} // namespace brannoch
