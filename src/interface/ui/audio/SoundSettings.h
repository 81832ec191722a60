#pragma once

#include "interface/audio/SliderSound.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The sound part of the settings: music and sound effects on or off with their volumes in ten steps and, on phones,
/// vibration. Each change is written to the settings at once and heard (or felt) at once.
class SoundSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool soundsEnabled READ soundsEnabled WRITE setSoundsEnabled NOTIFY changed)
    Q_PROPERTY(int volumeLevel READ volumeLevel WRITE setVolumeLevel NOTIFY changed)
    Q_PROPERTY(int volumeSteps READ volumeSteps CONSTANT)
    Q_PROPERTY(int volumePercent READ volumePercent NOTIFY changed)
    Q_PROPERTY(QString volumeLabel READ volumeLabel NOTIFY changed)
    Q_PROPERTY(bool musicEnabled READ musicEnabled WRITE setMusicEnabled NOTIFY changed)
    Q_PROPERTY(int musicLevel READ musicLevel WRITE setMusicLevel NOTIFY changed)
    Q_PROPERTY(QString musicVolumeLabel READ musicVolumeLabel NOTIFY changed)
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
    QString volumeLabel() const { return VolumeLabel(volumeLevel()); }
    bool musicEnabled() const;
    int musicLevel() const;
    QString musicVolumeLabel() const { return VolumeLabel(musicLevel()); }
    bool hapticsEnabled() const;
    bool hapticsAvailable() const;

    /// "Volume: 70%" for the level 7.
    static QString VolumeLabel(int level);

    void setSoundsEnabled(bool enabled);
    void setVolumeLevel(int level);
    void setMusicEnabled(bool enabled);
    void setMusicLevel(int level);
    void setHapticsEnabled(bool enabled);

Q_SIGNALS:
    void changed();

private:
    SliderSound _slider;
    sigc::connection _settings;
};

} // namespace brannoch
