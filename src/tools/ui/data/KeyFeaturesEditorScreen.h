#pragma once

#include "tools/data/KeyFeaturesEditor.h"
#include "tools/ui/data/CompatibilityPanelScreen.h"
#include "tools/ui/data/EditorPageScreen.h"
#include "tools/ui/data/PartnerPanelScreen.h"

namespace brannoch {

/// The key features page: one row per key feature with its texts, icon and four effects, a genre page and a
/// compatibility panel for the other key features.
class KeyFeaturesEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brannoch::CompatibilityPanelScreen* genrePanel READ genrePanel CONSTANT)
    /// The compatibility panel of a row.
    Q_PROPERTY(brannoch::PartnerPanelScreen* partnerPanel READ partnerPanel CONSTANT)

public:
    explicit KeyFeaturesEditorScreen(QObject* parent = nullptr);

    CompatibilityPanelScreen* genrePanel() const { return _genrePanel; }
    PartnerPanelScreen* partnerPanel() const { return _partnerPanel; }

    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void addFeature();
    Q_INVOKABLE void remove(int row);
    /// "titleKey", "key", "iconKey", "gameplayEffect", "visualsEffect", "narrativeEffect" or "polishEffect", as
    /// typed.
    Q_INVOKABLE void setField(int row, const QString& field, const QString& text);

    Q_INVOKABLE void openGenres(int row);

    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

private:
    KeyFeaturesEditor _editor;
    CompatibilityPanelScreen* _genrePanel;
    PartnerPanelScreen* _partnerPanel;
};

} // namespace brannoch
