#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The house advert over play: while one runs it shows the film, how far it has run and the seconds left until the
/// reward, and lets the player close it early, which grants nothing.
class HouseAdvertScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString countdown READ countdown NOTIFY changed)

public:
    explicit HouseAdvertScreen(QObject* parent = nullptr);
    ~HouseAdvertScreen() override;

    bool showing() const { return _showing; }
    qreal progress() const { return _progress; }
    QString countdown() const { return _countdown; }

    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    void Refresh();

    bool _showing = false;
    qreal _progress = 0;
    QString _countdown;
    int _secondsLeft = -1;
    sigc::connection _changes;
};

} // namespace brannoch
