#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The reports app's three rings over the last 30 days: expenses by category, income by product and source, and
/// copies by product, each with its legend and total; without sales the last two show a sign in their place.
class StatisticsPieChartsPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Maps: "shown", "values" (whole numbers), "legend" (texts in the ring's colours by position), "total".
    Q_PROPERTY(QVariantMap expenses READ expenses NOTIFY changed)
    Q_PROPERTY(QVariantMap income READ income NOTIFY changed)
    Q_PROPERTY(QVariantMap copies READ copies NOTIFY changed)

public:
    explicit StatisticsPieChartsPanel(QObject* parent = nullptr);

    QVariantMap expenses() const { return _expenses; }
    QVariantMap income() const { return _income; }
    QVariantMap copies() const { return _copies; }

    Q_INVOKABLE void updateCharts();

Q_SIGNALS:
    void changed();

private:
    QVariantMap _expenses;
    QVariantMap _income;
    QVariantMap _copies;
};

} // namespace brannoch
