#pragma once

#include "interface/charts/ColumnGraphChartDynamic.h"

#include <QAbstractListModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The columns of a chart with one column per value, for QML: each row is a column with its height fraction and
/// its label. A new series changes the rows that differ and adds or removes only the columns that come or go, so
/// the columns on screen stay and keep what they are doing.
class ColumnChartModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { FractionRole = Qt::UserRole + 1, LabelRole, ValueRole };

    explicit ColumnChartModel(QObject* parent = nullptr);

    int count() const { return static_cast<int>(_fractions.size()); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Whole values (money, copies, fans), scaled to the largest.
    Q_INVOKABLE void setValues(const QVariantList& values);
    /// Real values scaled into `minValue`..`maxValue`; an undefined bound is the series' own.
    Q_INVOKABLE void setRealValues(
        const QVariantList& values, const QVariant& minValue = QVariant(), const QVariant& maxValue = QVariant());
    Q_INVOKABLE QVariantList values() const;

Q_SIGNALS:
    void countChanged();

private:
    void Show(const ColumnGraphChartDynamic& chart);

    std::vector<float> _fractions;
    std::vector<qint64> _values;
    QStringList _labels;
};

} // namespace brannoch
