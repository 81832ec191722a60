#pragma once

#include "studio/offices/SeatHolidayButton.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The small status bar over a seat: it shows only when its employee needs attention (low energy, a holiday, a
/// study), and sends a tired employee on holiday with two clicks.
class SeatBarScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int seat READ seat WRITE setSeat NOTIFY seatChanged)
    /// 0 none, 1 low energy, 2 holiday, 3 study.
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(qreal fill READ fill NOTIFY stateChanged)
    Q_PROPERTY(QColor colour READ colour NOTIFY stateChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY stateChanged)
    Q_PROPERTY(bool canSendOnHoliday READ canSendOnHoliday NOTIFY stateChanged)
    Q_PROPERTY(bool armed READ armed NOTIFY armedChanged)

public:
    explicit SeatBarScreen(QObject* parent = nullptr);
    ~SeatBarScreen() override;

    int seat() const { return _seat; }
    void setSeat(int seat);
    int state() const { return _state; }
    qreal fill() const { return _fill; }
    QColor colour() const { return _colour; }
    QString icon() const { return _icon; }
    bool canSendOnHoliday() const { return _canSend; }
    bool armed() const { return _button.Armed(); }

    /// A click on the bar: the first shows the holiday button, the second sends the employee.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void seatChanged();
    void stateChanged();
    void armedChanged();
    /// The bar moves to `fill` over `seconds`; a new state (`changed`) also appears or goes.
    void moved(qreal seconds, bool changed);
    void refused();

private:
    void Refresh();

    int _seat = -1;
    int _state = 0;
    qreal _fill = 0;
    QColor _colour;
    QString _icon;
    bool _canSend = false;
    SeatHolidayButton _button;
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
