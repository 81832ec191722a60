#pragma once

#include "tools/data/KeyFeaturesEditor.h"
#include "tools/ui/data/CompatibilityPanelScreen.h"
#include "tools/ui/data/EditorPageScreen.h"

#include <QColor>
#include <QStringList>
#include <QVariantList>

namespace brannoch {

/// The key features page: one row per key feature with its texts, icon and four effects, a genre page and a
/// compatibility panel for the other key features.
class KeyFeaturesEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brannoch::CompatibilityPanelScreen* genrePanel READ genrePanel CONSTANT)
    /// Whether the compatibility panel is open, its title and its rows (maps of "key", "title", "icon", "value"
    /// and "included").
    Q_PROPERTY(bool compatibilityOpen READ compatibilityOpen NOTIFY compatibilityChanged)
    Q_PROPERTY(QString compatibilityTitle READ compatibilityTitle NOTIFY compatibilityChanged)
    Q_PROPERTY(QVariantList compatibilityRows READ compatibilityRows NOTIFY compatibilityChanged)

public:
    explicit KeyFeaturesEditorScreen(QObject* parent = nullptr);

    CompatibilityPanelScreen* genrePanel() const { return _genrePanel; }
    bool compatibilityOpen() const { return _editor.Compatibility().has_value(); }
    QString compatibilityTitle() const;
    QVariantList compatibilityRows() const;

    /// The band colour of a compatibility value as typed.
    Q_INVOKABLE QColor bandColour(const QString& text) const;

    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void addFeature();
    Q_INVOKABLE void remove(int row);
    /// "titleKey", "key", "iconKey", "gameplayEffect", "visualsEffect", "narrativeEffect" or "polishEffect", as
    /// typed.
    Q_INVOKABLE void setField(int row, const QString& field, const QString& text);

    Q_INVOKABLE void openGenres(int row);

    Q_INVOKABLE void openCompatibility(int row);
    Q_INVOKABLE void setPartnerValue(int partner, const QString& text);
    Q_INVOKABLE void setPartnerIncluded(int partner, bool included);
    Q_INVOKABLE void confirmCompatibility();

    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void compatibilityChanged();

private:
    KeyFeaturesEditor _editor;
    CompatibilityPanelScreen* _genrePanel;
};

} // namespace brannoch
