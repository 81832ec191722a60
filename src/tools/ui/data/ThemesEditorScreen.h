#pragma once

#include "tools/data/ThemesEditor.h"
#include "tools/ui/data/CompatibilityPanelScreen.h"
#include "tools/ui/data/EditorPageScreen.h"

namespace brannoch {

/// The themes page: one row per theme with its key, title key and the theme's picture when there is one.
class ThemesEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brannoch::CompatibilityPanelScreen* genrePanel READ genrePanel CONSTANT)
    Q_PROPERTY(brannoch::CompatibilityPanelScreen* audiencePanel READ audiencePanel CONSTANT)

public:
    explicit ThemesEditorScreen(QObject* parent = nullptr);

    CompatibilityPanelScreen* genrePanel() const { return _genrePanel; }
    CompatibilityPanelScreen* audiencePanel() const { return _audiencePanel; }

    Q_INVOKABLE void openEditor();
    /// Opens the row's genre or audience compatibility on its panel.
    Q_INVOKABLE void openGenres(int row);
    Q_INVOKABLE void openAudiences(int row);
    Q_INVOKABLE void addTheme();
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void setKey(int row, const QString& key);
    Q_INVOKABLE void setTitleKey(int row, const QString& titleKey);
    Q_INVOKABLE void save();
    Q_INVOKABLE void revert();

private:
    ThemesEditor _editor;
    CompatibilityPanelScreen* _genrePanel;
    CompatibilityPanelScreen* _audiencePanel;
};

} // namespace brannoch
