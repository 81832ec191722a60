#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The office of the main screen: the picture of the current office, its people at their desks, and the point
/// bubbles that rise from each seat and fly into the cards' counters. Without an office it shows nothing.
class OfficeScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY officeChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY officeChanged)
    Q_PROPERTY(QVariantList seats READ seats NOTIFY officeChanged)
    Q_PROPERTY(int occupied READ occupied NOTIFY occupiedChanged)
    Q_PROPERTY(qreal seatScale READ seatScale NOTIFY officeChanged)
    Q_PROPERTY(qreal pictureScale READ pictureScale NOTIFY officeChanged)

public:
    explicit OfficeScreen(QObject* parent = nullptr);
    ~OfficeScreen() override;

    bool available() const { return _available; }
    QString picture() const { return _picture; }
    QVariantList seats() const { return _seats; }
    int occupied() const { return _occupied; }
    qreal seatScale() const { return _seatScale; }
    qreal pictureScale() const { return _pictureScale; }

    /// Where bubbles bound for `counter` fly; none while no card shows it (their points then count at once).
    Q_INVOKABLE QQuickItem* targetOf(int counter) const;
    /// A flying bubble reached its counter.
    Q_INVOKABLE void arrived(int counter, int value, int ticket);

Q_SIGNALS:
    void officeChanged();
    void occupiedChanged();
    /// A bubble leaves seat point (x, y), relative to the picture's centre. `counter` is -1 for a research bubble,
    /// which only rises. The timings and the path's sideways factors are drawn here, from the interface's generator.
    void bubbleLeft(qreal x, qreal y, int counter, int value, int ticket, const QString& text, const QColor& colour,
        qreal appear, qreal rise, qreal wait, qreal speed, qreal swayThirdX, qreal swayThirdY, qreal swayTwoThirdsX,
        qreal swayTwoThirdsY);

private:
    void Refresh();
    void Frame(double seconds);

    bool _available = false;
    QString _picture;
    QVariantList _seats;
    int _occupied = 0;
    qreal _seatScale = 1;
    qreal _pictureScale = 1;
    sigc::connection _officeChanged;
    sigc::connection _seatsChanged;
    sigc::connection _frame;
    sigc::connection _loaded;
};

} // namespace brannoch
