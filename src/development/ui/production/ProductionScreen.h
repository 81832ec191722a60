#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The production screen: the prototype's features to keep, the production features by category, and the
/// development timeline on which the chosen features are ordered by dragging their blocks.
class ProductionScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// 0 prototype features, 1 production features, 2 timeline.
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString daysText READ daysText NOTIFY changed)
    Q_PROPERTY(QString costText READ costText NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(bool costTooHigh READ costTooHigh NOTIFY changed)
    Q_PROPERTY(qreal daysBar READ daysBar NOTIFY changed)
    Q_PROPERTY(qreal costBar READ costBar NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
    Q_PROPERTY(int compatibility READ compatibility NOTIFY changed)
    Q_PROPERTY(QColor compatibilityColor READ compatibilityColor NOTIFY changed)
    /// "+2" for the slots the company upgrade adds on the shown page; empty without.
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
    /// Feature tiles of the page, maps: "key", "title", "icon", "time", "money", "timeColor", "moneyColor",
    /// "selected", "level", "levelProgress", "isNew".
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    /// Tabs: "text", "icon".
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    Q_PROPERTY(int category READ category NOTIFY changed)
    Q_PROPERTY(QString gameTitle READ gameTitle NOTIFY changed)
    /// The game's themes and genres, maps: "title", "icon".
    Q_PROPERTY(QVariantList gameTags READ gameTags NOTIFY changed)

    // The timeline.
    Q_PROPERTY(int blockCount READ blockCount NOTIFY blocksRebuilt)
    /// Per block in choice order, maps: "key", "title", "category", "icon", "onStrip", "dragging", "x", "y" (centre
    /// in the grid or on the strip), "inTop", "inBottom", "outTop", "outBottom" (port types),
    /// "outTopCorrect", "outBottomCorrect".
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY changed)
    Q_PROPERTY(qreal elementWidth READ elementWidth NOTIFY changed)
    Q_PROPERTY(qreal gridWidth READ gridWidth NOTIFY changed)
    Q_PROPERTY(qreal stripWidth READ stripWidth NOTIFY changed)
    Q_PROPERTY(bool markerShown READ markerShown NOTIFY changed)
    Q_PROPERTY(qreal markerX READ markerX NOTIFY changed)
    Q_PROPERTY(bool fullView READ fullView NOTIFY changed)
    /// The four aspects' timeline effects, maps: "title", "icon", "text", "value".
    Q_PROPERTY(QVariantList timelineValues READ timelineValues NOTIFY changed)
    Q_PROPERTY(bool timelineReady READ timelineReady NOTIFY changed)
    Q_PROPERTY(qreal scrollSpeed READ scrollSpeed CONSTANT)
    Q_PROPERTY(qreal scrollEdge READ scrollEdge CONSTANT)

public:
    explicit ProductionScreen(QObject* parent = nullptr);
    ~ProductionScreen() override;

    int page() const { return _page; }
    QString title() const { return _title; }
    QString daysText() const { return _daysText; }
    QString costText() const { return _costText; }
    QString balanceText() const { return _balanceText; }
    bool costTooHigh() const { return _costTooHigh; }
    qreal daysBar() const { return _daysBar; }
    qreal costBar() const { return _costBar; }
    QString countText() const { return _countText; }
    bool canContinue() const { return _canContinue; }
    int compatibility() const { return _compatibility; }
    QColor compatibilityColor() const { return _compatibilityColor; }
    QString badgeText() const { return _badgeText; }
    QVariantList tiles() const { return _tiles; }
    QVariantList categories() const { return _categories; }
    int category() const { return _category; }
    QString gameTitle() const { return _gameTitle; }
    QVariantList gameTags() const { return _gameTags; }
    int blockCount() const { return _blockCount; }
    QVariantList blocks() const { return _blocks; }
    qreal elementWidth() const { return _elementWidth; }
    qreal gridWidth() const { return _gridWidth; }
    qreal stripWidth() const { return _stripWidth; }
    bool markerShown() const { return _markerShown; }
    qreal markerX() const { return _markerX; }
    bool fullView() const { return _fullView; }
    QVariantList timelineValues() const { return _timelineValues; }
    bool timelineReady() const { return _timelineReady; }
    qreal scrollSpeed() const;
    qreal scrollEdge() const;

    /// The screen is in front.
    Q_INVOKABLE void open();
    /// A tile's click: 0 done, 1 refused for the count.
    Q_INVOKABLE int tileClicked(const QString& key);
    /// 0 moved on, 1 refused for the count, 2 for the cost.
    Q_INVOKABLE int continueClicked();
    Q_INVOKABLE void back();
    Q_INVOKABLE void selectCategory(int category);
    /// The grid's height on screen.
    Q_INVOKABLE void setGridHeight(qreal height);
    Q_INVOKABLE bool beginDrag(const QString& key);
    /// The held block's centre is at `x` on the strip; `inside` tells whether the pointer is over the strip.
    Q_INVOKABLE void drag(qreal x, bool inside);
    Q_INVOKABLE void endDrag(bool inside);
    Q_INVOKABLE void setFullView(bool full);
    /// False while a block is off the timeline.
    Q_INVOKABLE bool confirmTimeline();

Q_SIGNALS:
    void changed();
    /// The timeline's blocks were made anew.
    void blocksRebuilt();
    void showRequested();

private:
    void Refresh();
    void RefreshTimeline();

    int _page = 0;
    QString _title;
    QString _daysText;
    QString _costText;
    QString _balanceText;
    bool _costTooHigh = false;
    qreal _daysBar = 0;
    qreal _costBar = 0;
    QString _countText;
    bool _canContinue = false;
    int _compatibility = 0;
    QColor _compatibilityColor;
    QString _badgeText;
    QVariantList _tiles;
    QVariantList _categories;
    int _category = 0;
    QString _gameTitle;
    QVariantList _gameTags;
    int _blockCount = 0;
    QVariantList _blocks;
    qreal _elementWidth = 210;
    qreal _gridWidth = 0;
    qreal _stripWidth = 0;
    bool _markerShown = false;
    qreal _markerX = 0;
    bool _fullView = false;
    QVariantList _timelineValues;
    bool _timelineReady = false;
    sigc::connection _started;
};

} // namespace brannoch
