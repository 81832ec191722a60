#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace brannoch {

class DraggableSectionMenuSelectionHighlighter;
class ResizableDraggableSectionMenu;

/// The segmented control whose chosen section is wide with its title, on screen: its QML gives each section's
/// rectangle, title and icon and reports the pointer on the bar; the rules size and place the sections.
class ResizableDraggableSectionMenuItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ResizableDraggableSectionMenuBase)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QQuickItem* bar READ bar WRITE setBar NOTIFY barChanged)
    Q_PROPERTY(int section READ section NOTIFY sectionChanged)
    Q_PROPERTY(int highlightedSection READ highlightedSection NOTIFY sectionChanged)
    Q_PROPERTY(qreal narrowWidth MEMBER _narrowWidth NOTIFY settingsChanged)
    Q_PROPERTY(qreal padding MEMBER _padding NOTIFY settingsChanged)
    Q_PROPERTY(qreal spacing MEMBER _spacing NOTIFY settingsChanged)
    Q_PROPERTY(qreal wideWidth READ wideWidth NOTIFY sectionChanged)
    Q_PROPERTY(QColor selectedColor MEMBER _selectedColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor deselectedColor MEMBER _deselectedColor NOTIFY settingsChanged)

public:
    explicit ResizableDraggableSectionMenuItem(QQuickItem* parent = nullptr);
    ~ResizableDraggableSectionMenuItem() override;

    int count() const { return static_cast<int>(_rects.size()); }
    void setCount(int count);
    QQuickItem* bar() const { return _bar; }
    void setBar(QQuickItem* bar);
    int section() const;
    int highlightedSection() const;
    qreal wideWidth() const;

    Q_INVOKABLE void setSection(int index, QQuickItem* rect, QQuickItem* title, QQuickItem* icon);
    Q_INVOKABLE void selectSection(int section);
    Q_INVOKABLE void forceSelectSection(int section, bool invokeEvent = false);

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
    void settingsChanged();
    void sectionSelected(int section);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    bool Ready();
    void Build();
    /// Fits the row to the menu's width and shows the current section wide, at once.
    void Fit();
    void Reset();

    struct Section {
        QPointer<QQuickItem> rect;
        QPointer<QQuickItem> title;
        QPointer<QQuickItem> icon;
    };
    std::vector<Section> _rects;
    QPointer<QQuickItem> _bar;
    qreal _narrowWidth = 100;
    qreal _padding = 25;
    qreal _spacing = 25;
    QColor _selectedColor = QColor(175, 240, 255);
    QColor _deselectedColor = QColor(255, 255, 255);
    std::unique_ptr<DraggableSectionMenuSelectionHighlighter> _highlighter;
    std::unique_ptr<ResizableDraggableSectionMenu> _menu;
};

} // namespace brannoch
