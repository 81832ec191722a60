#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace brannoch {

class DraggableSectionMenu;
class DraggableSectionMenuSelectionHighlighter;

/// The segmented control on screen: its QML lays out the sections and the bar and reports the pointer; this item
/// keeps the menu's rules, which colour the labels and move the bar.
class DraggableSectionMenuItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(DraggableSectionMenuBase)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QQuickItem* bar READ bar WRITE setBar NOTIFY barChanged)
    Q_PROPERTY(int section READ section NOTIFY sectionChanged)
    Q_PROPERTY(int highlightedSection READ highlightedSection NOTIFY sectionChanged)
    Q_PROPERTY(QVariantList sectionsEnabled READ sectionsEnabled WRITE setSectionsEnabled NOTIFY enabledChanged)
    Q_PROPERTY(qreal sectionChangeDelay MEMBER _sectionChangeDelay NOTIFY settingsChanged)
    Q_PROPERTY(QColor selectedColor MEMBER _selectedColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor deselectedColor MEMBER _deselectedColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor disabledColor MEMBER _disabledColor NOTIFY settingsChanged)

public:
    explicit DraggableSectionMenuItem(QQuickItem* parent = nullptr);
    ~DraggableSectionMenuItem() override;

    int count() const { return static_cast<int>(_graphics.size()); }
    void setCount(int count);
    QQuickItem* bar() const { return _bar; }
    void setBar(QQuickItem* bar);
    int section() const;
    int highlightedSection() const;
    QVariantList sectionsEnabled() const { return _enabled; }
    void setSectionsEnabled(const QVariantList& enabled);

    /// A section's label (and, optionally, its twin shown through the bar), from its delegate.
    Q_INVOKABLE void setSectionGraphic(int index, QQuickItem* graphic, QQuickItem* duplicate = nullptr);
    Q_INVOKABLE void selectSection(int section);
    Q_INVOKABLE void forceSelectSection(int section, bool invokeEvent = false);
    Q_INVOKABLE bool isSectionEnabled(int section) const;

    // The pointer on the bar, in this item's units.
    Q_INVOKABLE void barEntered();
    Q_INVOKABLE void barExited();
    Q_INVOKABLE void barPressed();
    Q_INVOKABLE void barReleased();
    Q_INVOKABLE void barDragStarted();
    Q_INVOKABLE void barDragged(qreal dx);
    Q_INVOKABLE void barDropped();

Q_SIGNALS:
    void countChanged();
    void barChanged();
    void sectionChanged();
    void enabledChanged();
    void settingsChanged();
    /// The player chose another section.
    void sectionSelected(int section);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    /// Makes the rules once the bar and every section's label are known.
    bool Ready();
    void Build();
    void ApplyEnabled();

    std::vector<QPointer<QQuickItem>> _graphics;
    std::vector<QPointer<QQuickItem>> _duplicates;
    QPointer<QQuickItem> _bar;
    QVariantList _enabled;
    qreal _sectionChangeDelay = 0;
    QColor _selectedColor = QColor(175, 240, 255);
    QColor _deselectedColor = QColor(255, 255, 255);
    QColor _disabledColor = QColor(255, 255, 255, 50);
    std::unique_ptr<DraggableSectionMenuSelectionHighlighter> _highlighter;
    std::unique_ptr<DraggableSectionMenu> _menu;
};

} // namespace brannoch
