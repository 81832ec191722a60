#pragma once

#include "interface/ui/sections/DraggableSectionBarItem.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace brannoch {

class ResizableDraggableSectionMenu;

/// The segmented control whose chosen section is wide with its title, on screen: its QML gives each section's
/// rectangle, title and icon and reports the pointer on the bar; the rules size and place the sections.
// The base is named in full so that the QML type registry finds it.
class ResizableDraggableSectionMenuItem : public brannoch::DraggableSectionBarItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ResizableDraggableSectionMenuBase)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(qreal narrowWidth MEMBER _narrowWidth NOTIFY settingsChanged)
    Q_PROPERTY(qreal padding MEMBER _padding NOTIFY settingsChanged)
    Q_PROPERTY(qreal spacing MEMBER _spacing NOTIFY settingsChanged)
    Q_PROPERTY(qreal wideWidth READ wideWidth NOTIFY sectionChanged)

public:
    explicit ResizableDraggableSectionMenuItem(QQuickItem* parent = nullptr);
    ~ResizableDraggableSectionMenuItem() override;

    int count() const { return static_cast<int>(_rects.size()); }
    void setCount(int count);
    qreal wideWidth() const;

    Q_INVOKABLE void setSection(int index, QQuickItem* rect, QQuickItem* title, QQuickItem* icon);

Q_SIGNALS:
    void countChanged();

protected:
    SectionRow* Rules() const override;
    void Build() override;
    void DropRules() override;
    void SelectInRules(std::int32_t section) override;
    void ForceSelectInRules(std::int32_t section, bool invokeEvent) override;

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// Fits the row to the menu's width and shows the current section wide, at once.
    void Fit();

    struct Section {
        QPointer<QQuickItem> rect;
        QPointer<QQuickItem> title;
        QPointer<QQuickItem> icon;
    };
    std::vector<Section> _rects;
    qreal _narrowWidth = 100;
    qreal _padding = 25;
    qreal _spacing = 25;
    std::unique_ptr<ResizableDraggableSectionMenu> _menu;
};

} // namespace brannoch
