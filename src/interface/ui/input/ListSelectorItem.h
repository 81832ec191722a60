/*
 * Exposes a ListButtonSelector to QML. The selector holds the count and the selection, while this
 * object keeps the colours, the circular flag and the items to animate, and copies them over in
 * Apply whenever settingsChanged is raised.
 */
#pragma once

#include "interface/input/ListButtonSelector.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// One of `count` choices for QML, stepped by `switchItem(-1)` and `switchItem(1)` from the arrows. The arrows
/// (`previousArrow`, `nextArrow`) dim where they lead nowhere; `marker` hops at each change.
class ListSelectorItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(ListSelector)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int selectedItem READ selectedItem WRITE selectItem NOTIFY itemChanged)
    Q_PROPERTY(bool circular MEMBER _circular NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* previousArrow MEMBER _previous NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* nextArrow MEMBER _next NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* marker MEMBER _marker NOTIFY settingsChanged)
    Q_PROPERTY(QColor activeColor MEMBER _active NOTIFY settingsChanged)
    Q_PROPERTY(QColor inactiveColor MEMBER _inactive NOTIFY settingsChanged)
    Q_PROPERTY(bool previousActive READ previousActive NOTIFY itemChanged)
    Q_PROPERTY(bool nextActive READ nextActive NOTIFY itemChanged)

public:
    explicit ListSelectorItem(QObject* parent = nullptr);

    // Count and selection are read straight from the selector, so there is no second copy to keep
    // in step.
    int count() const { return _selector->numberOfItems; }
    void setCount(int count);
    int selectedItem() const { return _selector->selectedItem; }
    // Notified by itemChanged: code that can alter either answer has to raise that signal, even if
    // the selection stays.
    bool previousActive() const { return _selector->PreviousActive(); }
    bool nextActive() const { return _selector->NextActive(); }

    void classBegin() override { }
    void componentComplete() override;

    // Also the setter of `selectedItem`, so an assignment and a call take the same path.
    Q_INVOKABLE void selectItem(int id);
    Q_INVOKABLE void switchItem(int add);

Q_SIGNALS:
    void settingsChanged();
    void countChanged();
    // Raised for a new count or setting too, so it does not prove that the selection moved;
    // `selected` tells that.
    void itemChanged();
    /// The selection moved, by an arrow or by code.
    void selected(int item);

private:
    void Apply();

    bool _circular = false;
    // The pointer turns null when its item is destroyed, and the next Apply then hands the
    // selector null.
    QPointer<QQuickItem> _previous;
    QPointer<QQuickItem> _next;
    QPointer<QQuickItem> _marker;
    QColor _active = QColor::fromRgbF(1, 1, 1, 1);
    QColor _inactive = QColor::fromRgbF(1, 1, 1, 0.2);
    // False while QML writes the initial properties.
    bool _complete = false;
    std::unique_ptr<ListButtonSelector> _selector;
};

} // namespace brannoch
