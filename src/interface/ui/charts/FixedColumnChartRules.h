#pragma once

#include "interface/ui/animation/AnimationsBridge.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace brannoch {

/// The arithmetic of a fixed row of columns for QML: each column's height fraction and where its slot stands. It
/// also moves the columns it is given: a card's chart changes every game day, and its loops run here rather than in
/// script, so that they leave no garbage for the script engine.
class FixedColumnChartRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY layoutChanged)
    Q_PROPERTY(qreal elementWidth READ elementWidth WRITE setElementWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList fractions READ fractions NOTIFY fractionsChanged)

public:
    explicit FixedColumnChartRules(QObject* parent = nullptr);

    int columns() const { return _columns; }
    void setColumns(int columns);
    qreal elementWidth() const { return _elementWidth; }
    void setElementWidth(qreal width);
    qreal spacing() const { return _spacing; }
    void setSpacing(qreal spacing);
    QVariantList fractions() const { return _fractions; }

    /// Stores the fractions for these whole values (missing values stand at 0, surplus ones are dropped).
    Q_INVOKABLE void setValues(const QVariantList& values);
    /// The left edge of a column in slot `k`; slot -1 lies just left of the row.
    Q_INVOKABLE qreal slotLeft(int k) const;
    /// The slide's steps for a slide of `time` seconds: "fadeOut", "move" and "fadeInDelay".
    Q_INVOKABLE QVariant slideTimes(qreal time) const;

    /// The column item of slot `k`, and the copy of the oldest column that leaves on a slide.
    Q_INVOKABLE void setColumn(int k, QQuickItem* column);
    Q_INVOKABLE void setLeaving(QQuickItem* leaving);
    /// Every column at once in its slot, at its fraction of `height`.
    Q_INVOKABLE void place(qreal height);
    /// Every column grows or shrinks to its fraction of `height` over `time`.
    Q_INVOKABLE void grow(qreal height, qreal time);
    /// The row slides one slot to the left over `time`: the oldest column fades out past the left edge, the newest
    /// fades in at the right, and the heights move to their fractions of `height`.
    Q_INVOKABLE void slide(qreal height, qreal time);

Q_SIGNALS:
    void layoutChanged();
    void fractionsChanged();

private:
    void Recompute();

    int _columns = 0;
    qreal _elementWidth = 0;
    qreal _spacing = 0;
    qreal Fraction(std::size_t k) const;

    QVariantList _values;
    QVariantList _fractions;
    std::vector<QPointer<QQuickItem>> _columnItems;
    /// The height each column was last sent to (not a number once a slide has moved it): a column that stands there
    /// already needs no animation when the values come again.
    std::vector<qreal> _heading;
    QPointer<QQuickItem> _leaving;
    AnimationsBridge _animations;
};

} // namespace brannoch
