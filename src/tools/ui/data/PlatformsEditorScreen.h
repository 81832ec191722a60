#pragma once

#include "tools/data/PlatformsEditor.h"
#include "tools/ui/data/CompatibilityPanelScreen.h"
#include "tools/ui/data/ConditionsPanelScreen.h"
#include "tools/ui/data/EditorPageScreen.h"

#include <QVariantList>

namespace brannoch {

/// The platforms page: one row per platform with its texts and prices, its icon, and a panel of seven sliders for
/// the terms of its popularity on the market.
class PlatformsEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brannoch::CompatibilityPanelScreen* genrePanel READ genrePanel CONSTANT)
    Q_PROPERTY(brannoch::CompatibilityPanelScreen* audiencePanel READ audiencePanel CONSTANT)
    Q_PROPERTY(brannoch::ConditionsPanelScreen* conditionsPanel READ conditionsPanel CONSTANT)
    Q_PROPERTY(QVariantList sliders READ sliders CONSTANT)

public:
    explicit PlatformsEditorScreen(QObject* parent = nullptr);

    /// Each slider's label, minimum and maximum. Sliders stand at positions from 0 to 1 over that range.
    QVariantList sliders() const;

    CompatibilityPanelScreen* genrePanel() const { return _genrePanel; }
    CompatibilityPanelScreen* audiencePanel() const { return _audiencePanel; }
    ConditionsPanelScreen* conditionsPanel() const { return _conditionsPanel; }

    Q_INVOKABLE void openEditor();
    /// Opens the row's genre or audience compatibility on its panel.
    Q_INVOKABLE void openGenres(int row);
    Q_INVOKABLE void openAudiences(int row);
    /// Opens the row's release conditions on the condition panel.
    Q_INVOKABLE void openConditions(int row);
    Q_INVOKABLE void addPlatform();
    Q_INVOKABLE void remove(int row);
    /// "title", "key", "iconKey", "producer", "developmentPrice" or "licensePrice", as typed.
    Q_INVOKABLE void setField(int row, const QString& field, const QString& text);
    /// Where the row's seven values stand on their sliders.
    Q_INVOKABLE QVariantList sliderValues(int row) const;
    Q_INVOKABLE QString sliderLabel(int index, double position) const;
    Q_INVOKABLE void applySliders(int row, const QVariantList& values);
    Q_INVOKABLE void save();
    Q_INVOKABLE void reset();

private:
    PlatformsEditor _editor;
    CompatibilityPanelScreen* _genrePanel;
    CompatibilityPanelScreen* _audiencePanel;
    ConditionsPanelScreen* _conditionsPanel;
};

} // namespace brannoch
