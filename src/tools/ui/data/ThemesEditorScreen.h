#pragma once

#include "tools/data/ThemesEditor.h"
#include "tools/ui/data/EditorPageScreen.h"

namespace brannoch {

/// The themes page: one row per theme with its key, title key and the theme's picture when there is one.
class ThemesEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ThemesEditorScreen(QObject* parent = nullptr);

    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void addTheme();
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void setKey(int row, const QString& key);
    Q_INVOKABLE void setTitleKey(int row, const QString& titleKey);
    Q_INVOKABLE void save();
    Q_INVOKABLE void revert();

private:
    ThemesEditor _editor;
};

} // namespace brannoch
