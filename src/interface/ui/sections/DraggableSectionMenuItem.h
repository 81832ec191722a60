#pragma once

#include "interface/ui/sections/DraggableSectionBarItem.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace brannoch {

class DraggableSectionMenu;

/// The segmented control on screen: its QML lays out the sections and the bar and reports the pointer; this item
/// keeps the menu's rules, which colour the labels and move the bar.
// The base is named in full so that the QML type registry finds it.
class DraggableSectionMenuItem : public brannoch::DraggableSectionBarItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(DraggableSectionMenuBase)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QVariantList sectionsEnabled READ sectionsEnabled WRITE setSectionsEnabled NOTIFY enabledChanged)
    Q_PROPERTY(qreal sectionChangeDelay MEMBER _sectionChangeDelay NOTIFY settingsChanged)
    Q_PROPERTY(QColor disabledColor MEMBER _disabledColor NOTIFY settingsChanged)

public:
    explicit DraggableSectionMenuItem(QQuickItem* parent = nullptr);
    ~DraggableSectionMenuItem() override;

    int count() const { return static_cast<int>(_graphics.size()); }
    void setCount(int count);
    QVariantList sectionsEnabled() const { return _enabled; }
    void setSectionsEnabled(const QVariantList& enabled);

    /// A section's label (and, optionally, its twin shown through the bar), from its delegate.
    Q_INVOKABLE void setSectionGraphic(int index, QQuickItem* graphic, QQuickItem* duplicate = nullptr);
    Q_INVOKABLE bool isSectionEnabled(int section) const;

Q_SIGNALS:
    void countChanged();
    void enabledChanged();

protected:
    SectionRow* Rules() const override;
    void Build() override;
    void DropRules() override;
    void SelectInRules(std::int32_t section) override;
    void ForceSelectInRules(std::int32_t section, bool invokeEvent) override;

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void ApplyEnabled();

    std::vector<QPointer<QQuickItem>> _graphics;
    std::vector<QPointer<QQuickItem>> _duplicates;
    QVariantList _enabled;
    qreal _sectionChangeDelay = 0;
    QColor _disabledColor = QColor(255, 255, 255, 50);
    std::unique_ptr<DraggableSectionMenu> _menu;
};

} // namespace brannoch
