#pragma once

#include "tools/data/TechnologiesEditor.h"
#include "tools/ui/data/ConditionsPanelScreen.h"
#include "tools/ui/data/EditorPageScreen.h"

#include <QStringList>
#include <QVariantList>

namespace brannoch {

/// The technologies page: the technologies of one category, one row each with its texts and base costs, a levels
/// panel for the costs of levels 2 and up, and a sorting panel that orders the technologies and moves them between
/// categories.
class TechnologiesEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList categories READ categories NOTIFY categoryChanged)
    Q_PROPERTY(int category READ category NOTIFY categoryChanged)
    /// The row whose levels panel is open, or -1; the panel's toggle, default and max level as typed, and its
    /// level rows (maps of "label", "researchPoints", "money" and "days").
    Q_PROPERTY(int levelsRow READ levelsRow NOTIFY levelsChanged)
    Q_PROPERTY(bool levelsMultiLevel READ levelsMultiLevel NOTIFY levelsChanged)
    Q_PROPERTY(QString levelsDefault READ levelsDefault NOTIFY levelsChanged)
    Q_PROPERTY(QString levelsMax READ levelsMax NOTIFY levelsChanged)
    Q_PROPERTY(QVariantList levelRows READ levelRows NOTIFY levelsChanged)
    /// Whether the sorting panel is open, its category and its rows (maps of "title", "icon", "canMoveUp",
    /// "canMoveDown").
    Q_PROPERTY(bool sortingOpen READ sortingOpen NOTIFY sortingChanged)
    Q_PROPERTY(int sortingCategory READ sortingCategory NOTIFY sortingChanged)
    Q_PROPERTY(QVariantList sortingRows READ sortingRows NOTIFY sortingChanged)
    Q_PROPERTY(brannoch::ConditionsPanelScreen* conditionsPanel READ conditionsPanel CONSTANT)

public:
    explicit TechnologiesEditorScreen(QObject* parent = nullptr);

    QStringList categories() const;
    int category() const { return static_cast<int>(_editor.SelectedCategory()); }
    int levelsRow() const;
    bool levelsMultiLevel() const;
    QString levelsDefault() const;
    QString levelsMax() const;
    QVariantList levelRows() const;
    bool sortingOpen() const { return _editor.SortingOpen(); }
    int sortingCategory() const { return static_cast<int>(_editor.SortingCategory()); }
    QVariantList sortingRows() const;
    ConditionsPanelScreen* conditionsPanel() const { return _conditionsPanel; }

    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void showCategory(int index);
    Q_INVOKABLE void addTechnology();
    Q_INVOKABLE void remove(int row);
    /// "titleKey", "key", "iconKey", "moneyRequired", "researchPointsRequired" or "daysRequired", as typed.
    Q_INVOKABLE void setField(int row, const QString& field, const QString& text);

    /// Opens the row's appearance conditions on the condition panel.
    Q_INVOKABLE void openConditions(int row);
    Q_INVOKABLE void openLevels(int row);
    Q_INVOKABLE void setMultiLevel(bool on);
    Q_INVOKABLE void setDefaultLevel(const QString& text);
    Q_INVOKABLE void setMaxLevel(const QString& text);
    /// "researchPoints", "money" or "days" of level row `level` (level 2 first), as typed.
    Q_INVOKABLE void setLevelValue(int level, const QString& field, const QString& text);
    Q_INVOKABLE void applyLevels();

    Q_INVOKABLE void openSorting();
    Q_INVOKABLE void showSortingCategory(int index);
    Q_INVOKABLE void move(int row, int step);
    Q_INVOKABLE void changeCategory(int row, int category);
    Q_INVOKABLE void confirmSorting();
    Q_INVOKABLE void revertSorting();

    Q_INVOKABLE void save();
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void categoryChanged();
    void levelsChanged();
    void sortingChanged();

private:
    void ShowRows();

    TechnologiesEditor _editor;
    ConditionsPanelScreen* _conditionsPanel;
};

} // namespace brannoch
