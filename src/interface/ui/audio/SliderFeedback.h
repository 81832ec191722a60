#pragma once

#include "interface/audio/SliderSound.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The ticks of one slider for QML: call `changed()` whenever its value moved. Fast drags tick sparsely and softly.
class SliderFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sound READ sound WRITE setSound NOTIFY settingsChanged)
    Q_PROPERTY(double pitch READ pitch WRITE setPitch NOTIFY settingsChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY settingsChanged)

public:
    explicit SliderFeedback(QObject* parent = nullptr);

    QString sound() const { return QString::fromStdString(_sound.sound); }
    double pitch() const { return _sound.pitch; }
    double volume() const { return _sound.volume; }
    void setSound(const QString& sound);
    void setPitch(double pitch);
    void setVolume(double volume);

    Q_INVOKABLE void changed();

Q_SIGNALS:
    void settingsChanged();

private:
    SliderSound _sound;
};

} // namespace brannoch
