#pragma once

#include "tools/data/SpritesLoader.h"
#include "tools/ui/data/EditorPageScreen.h"

namespace brannoch {

/// The sprites page: loads the player's pictures and lists the keys loaded so far, each with its picture.
class SpritesLoaderScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int loadedCount READ loadedCount NOTIFY loadedChanged)

public:
    explicit SpritesLoaderScreen(QObject* parent = nullptr);

    int loadedCount() const { return static_cast<int>(_loader.LoadedKeys().size()); }

    /// Shows the keys loaded so far.
    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void loadSprites();
    /// Forgets the loaded keys; the rows on screen stay until the next opening.
    Q_INVOKABLE void clear();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void loadedChanged();

private:
    SpritesLoader _loader;
    std::vector<std::string> _shown;
};

} // namespace brannoch
