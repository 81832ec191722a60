#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The clock on the HUD: the game date and the three speed buttons (pause, normal, fast), and the space key that
/// toggles between pause and fast. Without a game clock it shows nothing and does nothing.
class ClockScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(int speed READ speed NOTIFY speedChanged)

public:
    explicit ClockScreen(QObject* parent = nullptr);
    ~ClockScreen() override;

    bool available() const { return _available; }
    QString dateText() const { return _dateText; }
    int speed() const { return _speed; }

    Q_INVOKABLE void clickTimeButton(int id);
    Q_INVOKABLE void pressSpace();

Q_SIGNALS:
    void dateChanged();
    void speedChanged();

private:
    void Refresh();

    bool _available = false;
    QString _dateText;
    int _speed = 0;
    sigc::connection _speedChanged;
    sigc::connection _dayEnded;
    sigc::connection _loaded;
};

} // namespace brannoch
