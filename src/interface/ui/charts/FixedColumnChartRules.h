#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The arithmetic of a fixed row of columns for QML: each column's height fraction and where its slot stands.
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

Q_SIGNALS:
    void layoutChanged();
    void fractionsChanged();

private:
    void Recompute();

    int _columns = 0;
    qreal _elementWidth = 0;
    qreal _spacing = 0;
    QVariantList _values;
    QVariantList _fractions;
};

} // namespace brannoch
