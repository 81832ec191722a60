#pragma once

#include "tools/data/GameFeaturesEditor.h"
#include "tools/ui/data/CompatibilityPanelScreen.h"
#include "tools/ui/data/EditorPageScreen.h"
#include "tools/ui/data/PartnerPanelScreen.h"

#include <QStringList>
#include <QVariantList>

namespace brannoch {

/// The game features page: a kind and a category chosen at the top, the category's features one row each (texts,
/// time and money sliders, effects, lock and engine switches) with pages for genres, timeline connectors, upgrade
/// and the compatibility with other prototyping features, or the incremental features with their eight sliders; a
/// sorting panel orders the features and moves them between categories.
class GameFeaturesEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brannoch::EditorRowsModel* incrementalRows READ incrementalRows CONSTANT)
    Q_PROPERTY(QStringList kinds READ kinds CONSTANT)
    Q_PROPERTY(int kind READ kind NOTIFY categoryChanged)
    Q_PROPERTY(QStringList categories READ categories NOTIFY categoryChanged)
    Q_PROPERTY(int category READ category NOTIFY categoryChanged)
    /// The genre page of a row. The row whose timeline page is open, or -1, with its four connectors; the row whose
    /// upgrade page is open, or -1, with its switch and key as typed.
    Q_PROPERTY(brannoch::CompatibilityPanelScreen* genrePanel READ genrePanel CONSTANT)
    Q_PROPERTY(int timelineRow READ timelineRow NOTIFY pagesChanged)
    Q_PROPERTY(QVariantList timeline READ timeline NOTIFY pagesChanged)
    Q_PROPERTY(int upgradeRow READ upgradeRow NOTIFY pagesChanged)
    Q_PROPERTY(bool upgradeOn READ upgradeOn NOTIFY pagesChanged)
    Q_PROPERTY(QString upgradeKey READ upgradeKey NOTIFY pagesChanged)
    /// The compatibility panel of a prototyping row.
    Q_PROPERTY(brannoch::PartnerPanelScreen* partnerPanel READ partnerPanel CONSTANT)
    /// Whether the sorting panel is open, its kind and category, and its rows (maps of "title", "icon",
    /// "canMoveUp", "canMoveDown" and "target", the row's entry of `moveTargets`).
    Q_PROPERTY(bool sortingOpen READ sortingOpen NOTIFY sortingChanged)
    Q_PROPERTY(int sortingKind READ sortingKind NOTIFY sortingChanged)
    Q_PROPERTY(QStringList sortingCategories READ sortingCategories NOTIFY sortingChanged)
    Q_PROPERTY(int sortingCategory READ sortingCategory NOTIFY sortingChanged)
    Q_PROPERTY(QVariantList sortingRows READ sortingRows NOTIFY sortingChanged)
    Q_PROPERTY(QStringList moveTargets READ moveTargets CONSTANT)

public:
    explicit GameFeaturesEditorScreen(QObject* parent = nullptr);

    EditorRowsModel* incrementalRows() const { return _incrementalRows; }
    QStringList kinds() const;
    int kind() const { return static_cast<int>(_editor.ShownKind()); }
    QStringList categories() const;
    int category() const { return static_cast<int>(_editor.SelectedCategory()); }
    CompatibilityPanelScreen* genrePanel() const { return _genrePanel; }
    int timelineRow() const { return _timelineRow; }
    QVariantList timeline() const;
    int upgradeRow() const;
    bool upgradeOn() const;
    QString upgradeKey() const;
    PartnerPanelScreen* partnerPanel() const { return _partnerPanel; }
    bool sortingOpen() const { return _editor.SortingOpen(); }
    int sortingKind() const { return static_cast<int>(_editor.SortingKind()); }
    QStringList sortingCategories() const;
    int sortingCategory() const { return static_cast<int>(_editor.SortingCategory()); }
    QVariantList sortingRows() const;
    QStringList moveTargets() const;

    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void showKind(int kind);
    Q_INVOKABLE void showCategory(int index);
    Q_INVOKABLE void addFeature();
    Q_INVOKABLE void remove(int row);
    /// "titleKey", "key", "iconKey", "gameplayEffect", "visualsEffect", "narrativeEffect" or "polishEffect", as
    /// typed.
    Q_INVOKABLE void setField(int row, const QString& field, const QString& text);
    /// "time" or "money" from a slider position from 0 to 1.
    Q_INVOKABLE void setSlider(int row, const QString& field, double position);
    Q_INVOKABLE void toggleUnlocked(int row);
    Q_INVOKABLE void toggleEngineSupport(int row);

    Q_INVOKABLE void openGenres(int row);
    Q_INVOKABLE void openTimeline(int row);
    Q_INVOKABLE void cycleConnector(int connector);
    Q_INVOKABLE void closeTimeline();
    Q_INVOKABLE void openUpgrade(int row);
    Q_INVOKABLE void setUpgrade(bool on);
    Q_INVOKABLE void setUpgradeKey(const QString& text);
    Q_INVOKABLE void closeUpgrade();

    Q_INVOKABLE void addIncrementalFeature();
    Q_INVOKABLE void removeIncremental(int row);
    /// "titleKey" or "key", as typed.
    Q_INVOKABLE void setIncrementalField(int row, const QString& field, const QString& text);
    /// One of the eight sliders (time, money, design, technology, gameplay, visuals, narrative, polish) from a
    /// position from 0 to 1.
    Q_INVOKABLE void setIncrementalSlider(int row, int slider, double position);

    Q_INVOKABLE void openSorting();
    Q_INVOKABLE void showSortingKind(int kind);
    Q_INVOKABLE void showSortingCategory(int index);
    Q_INVOKABLE void move(int row, int step);
    Q_INVOKABLE void changeCategory(int row, int target);
    Q_INVOKABLE void confirmSorting();
    Q_INVOKABLE void revertSorting();

    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void categoryChanged();
    void pagesChanged();
    void sortingChanged();

private:
    void ShowRows();

    GameFeaturesEditor _editor;
    EditorRowsModel* _incrementalRows;
    CompatibilityPanelScreen* _genrePanel;
    PartnerPanelScreen* _partnerPanel;
    int _timelineRow = -1;
};

} // namespace brannoch
