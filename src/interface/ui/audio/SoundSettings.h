#pragma once

#include "interface/audio/SliderSound.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The sound part of the settings: sound effects on or off, their volume in ten steps and, on phones, vibration.
/// Each change is written to the settings at once and heard (or felt) at once.
class SoundSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool soundsEnabled READ soundsEnabled WRITE setSoundsEnabled NOTIFY changed)
    Q_PROPERTY(int volumeLevel READ volumeLevel WRITE setVolumeLevel NOTIFY changed)
    Q_PROPERTY(int volumeSteps READ volumeSteps CONSTANT)
    Q_PROPERTY(int volumePercent READ volumePercent NOTIFY changed)
    Q_PROPERTY(bool hapticsEnabled READ hapticsEnabled WRITE setHapticsEnabled NOTIFY changed)
    Q_PROPERTY(bool hapticsAvailable READ hapticsAvailable CONSTANT)

public:
    static constexpr int VolumeSteps = 10;

    explicit SoundSettings(QObject* parent = nullptr);
    ~SoundSettings() override;

    bool soundsEnabled() const;
    int volumeLevel() const;
    int volumeSteps() const { return VolumeSteps; }
    int volumePercent() const { return volumeLevel() * 100 / VolumeSteps; }
    bool hapticsEnabled() const;
    bool hapticsAvailable() const;

    void setSoundsEnabled(bool enabled);
    void setVolumeLevel(int level);
    void setHapticsEnabled(bool enabled);

Q_SIGNALS:
    void changed();

private:
    SliderSound _slider;
    sigc::connection _settings;
};

} // namespace brannoch
