#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace brannoch {

class SectionMenuSelector;

/// A row of tabs on screen: its QML gives each tab's background, icon, title and resized rectangle; the rules
/// animate them between the selected and the other looks, play the click and report the change.
class SectionMenuItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SectionMenuBase)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int section READ section NOTIFY sectionChanged)
    Q_PROPERTY(QQuickItem* row MEMBER _row NOTIFY settingsChanged)
    Q_PROPERTY(qreal transitionLength MEMBER _transitionLength NOTIFY settingsChanged)
    Q_PROPERTY(bool useSectionIcons MEMBER _useIcons NOTIFY settingsChanged)
    Q_PROPERTY(bool useSectionTitles MEMBER _useTitles NOTIFY settingsChanged)
    Q_PROPERTY(bool changeSize MEMBER _changeSize NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF targetSize MEMBER _targetSize NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF defaultSize MEMBER _defaultSize NOTIFY settingsChanged)
    Q_PROPERTY(QColor activeColor MEMBER _activeColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor inactiveColor MEMBER _inactiveColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor iconActiveColor MEMBER _iconActiveColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor iconInactiveColor MEMBER _iconInactiveColor NOTIFY settingsChanged)
    Q_PROPERTY(bool playSound MEMBER _playSound NOTIFY settingsChanged)

public:
    explicit SectionMenuItem(QQuickItem* parent = nullptr);
    ~SectionMenuItem() override;

    int count() const { return static_cast<int>(_tabs.size()); }
    void setCount(int count);
    int section() const;

    /// A tab's parts, from its delegate; any may be absent when its look is not used.
    Q_INVOKABLE void setTab(int index, QQuickItem* image, QQuickItem* icon, QQuickItem* title, QQuickItem* sizeTarget);
    Q_INVOKABLE void selectSection(int section);
    Q_INVOKABLE void forceSelectSection(int section, bool invokeEvent = true);

Q_SIGNALS:
    void countChanged();
    void sectionChanged();
    void settingsChanged();
    /// The player chose another tab.
    void sectionSelected(int section);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    bool Ready();
    void Build();

    struct Tab {
        QPointer<QQuickItem> image;
        QPointer<QQuickItem> icon;
        QPointer<QQuickItem> title;
        QPointer<QQuickItem> sizeTarget;
    };
    std::vector<Tab> _tabs;
    QPointer<QQuickItem> _row;
    qreal _transitionLength = 0.25;
    bool _useIcons = false;
    bool _useTitles = false;
    bool _changeSize = false;
    QSizeF _targetSize;
    QSizeF _defaultSize;
    QColor _activeColor = QColor(255, 255, 255);
    QColor _inactiveColor = QColor(255, 255, 255, 0);
    QColor _iconActiveColor = QColor(0, 0, 0);
    QColor _iconInactiveColor = QColor(255, 255, 255);
    bool _playSound = true;
    std::unique_ptr<SectionMenuSelector> _menu;
    int _section = 0;
};

} // namespace brannoch
