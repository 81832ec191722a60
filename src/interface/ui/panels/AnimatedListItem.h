#pragma once

#include "interface/panels/AnimatedLayoutVertical.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

class QuickElement;

/// A vertical list of the kit that stacks its visible children from the top and slides them to their places when
/// their number changes, or when `listUpdate` is called after re-ordering them.
class AnimatedListItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimatedList)
    Q_PROPERTY(bool autoUpdate MEMBER _autoUpdate NOTIFY settingsChanged)
    Q_PROPERTY(bool countOnlyActive MEMBER _countOnlyActive NOTIFY settingsChanged)
    Q_PROPERTY(qreal defaultUpdateTime MEMBER _defaultUpdateTime NOTIFY settingsChanged)
    Q_PROPERTY(qreal paddingUp MEMBER _paddingUp NOTIFY settingsChanged)
    Q_PROPERTY(qreal paddingDown MEMBER _paddingDown NOTIFY settingsChanged)
    Q_PROPERTY(qreal spacing MEMBER _spacing NOTIFY settingsChanged)
    Q_PROPERTY(bool fitContentSize MEMBER _fitContentSize NOTIFY settingsChanged)

public:
    explicit AnimatedListItem(QQuickItem* parent = nullptr);
    ~AnimatedListItem() override;

    /// Lays the children out in their order, sliding over `time` seconds (at once for 0).
    Q_INVOKABLE void listUpdate(qreal time);
    /// Puts `child` at `index` among the children (the order the list lays out).
    Q_INVOKABLE void moveChild(QQuickItem* child, int index);

Q_SIGNALS:
    void settingsChanged();

private:
    void Apply();
    void Frame();

    bool _autoUpdate = true;
    bool _countOnlyActive = true;
    qreal _defaultUpdateTime = 0.5;
    qreal _paddingUp = 0;
    qreal _paddingDown = 0;
    qreal _spacing = 0;
    bool _fitContentSize = false;
    QuickElement* _element;
    std::unique_ptr<AnimatedLayoutVertical> _layout;
    sigc::connection _frames;
};

} // namespace brannoch
