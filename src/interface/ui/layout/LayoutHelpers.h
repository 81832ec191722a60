#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// Layout helpers for every screen: the colour of a compatibility value, the rows a grid's height holds, and
/// keeping a rectangle on the canvas.
class LayoutHelpers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LayoutHelpers(QObject* parent = nullptr);

    Q_INVOKABLE QColor compatibilityColor(int compatibility) const;
    Q_INVOKABLE int gridRows(
        qreal height, qreal paddingTop, qreal paddingBottom, qreal cellHeight, qreal spacing) const;
    /// Where `rect` (top-left corner and size, canvas units) must move to lie inside the screen's safe area on a
    /// canvas of `canvas` units. The window is the safe area: the platforms we run on report no cut-outs.
    Q_INVOKABLE QPointF clampToSafeArea(const QRectF& rect, const QSizeF& canvas) const;
};

} // namespace brannoch
