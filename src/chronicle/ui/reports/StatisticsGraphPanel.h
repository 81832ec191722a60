#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The reports app's column graph of one statistics series over the weeks, months or years, with a choice of each.
/// It stays hidden until four weeks have been recorded. The series chosen stays between openings; the range goes
/// back to the weeks.
class StatisticsGraphPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QStringList seriesNames READ seriesNames CONSTANT)
    Q_PROPERTY(QStringList rangeNames READ rangeNames NOTIFY changed)
    Q_PROPERTY(int series READ series NOTIFY changed)
    Q_PROPERTY(int range READ range NOTIFY changed)
    Q_PROPERTY(QVariantList values READ values NOTIFY valuesChanged)

public:
    explicit StatisticsGraphPanel(QObject* parent = nullptr);

    bool shown() const { return _shown; }
    QStringList seriesNames() const;
    QStringList rangeNames() const { return _rangeNames; }
    int series() const { return _series; }
    int range() const { return _range; }
    QVariantList values() const { return _values; }

    /// The app opened: the ranges afresh, the weeks chosen, the graph drawn at once.
    Q_INVOKABLE void updateValue();
    Q_INVOKABLE void selectSeries(int series);
    Q_INVOKABLE void selectRange(int range);

Q_SIGNALS:
    void changed();
    /// `instantly` when the app opened; otherwise the page fades the graph out and in with the new values.
    void valuesChanged(bool instantly);

private:
    void UpdateGraph(bool instantly);

    bool _shown = false;
    QStringList _rangeNames;
    int _series = 0;
    int _range = 0;
    QVariantList _values;
};

} // namespace brannoch
