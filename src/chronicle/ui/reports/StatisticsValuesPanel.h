#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The reports app's totals: ten lines from the time played to the awards won, and three bars for the research
/// done, the games' average rating and the studio's progress.
class StatisticsValuesPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    /// Each 0 to 1: research, rating, progress.
    Q_PROPERTY(QList<qreal> bars READ bars NOTIFY changed)
    Q_PROPERTY(QStringList barLabels READ barLabels NOTIFY changed)

public:
    explicit StatisticsValuesPanel(QObject* parent = nullptr);

    QStringList labels() const { return _labels; }
    QList<qreal> bars() const { return _bars; }
    QStringList barLabels() const { return _barLabels; }

    Q_INVOKABLE void updateValues();

Q_SIGNALS:
    void changed();

private:
    QStringList _labels;
    QList<qreal> _bars { 0, 0, 0 };
    QStringList _barLabels { QString(), QString(), QString() };
};

} // namespace brannoch
