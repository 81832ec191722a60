/*
 * Keeps one SliderSound for the life of the object: the setters write into its fields, and each
 * reported change of the slider goes to it.
 */
#include "interface/ui/audio/SliderFeedback.h"

#include "interface/ui/ScreenGuard.h"

namespace brannoch {

SliderFeedback::SliderFeedback(QObject* parent)
    : QObject(parent)
{ }

void SliderFeedback::setSound(const QString& sound)
{
    _sound.sound = sound.toStdString();
    Q_EMIT settingsChanged();
}

void SliderFeedback::setPitch(double pitch)
{
    // Narrowed to float, so 1.1 reads back as about 1.10000002.
    _sound.pitch = static_cast<float>(pitch);
    Q_EMIT settingsChanged();
}

void SliderFeedback::setVolume(double volume)
{
    _sound.volume = static_cast<float>(volume);
    Q_EMIT settingsChanged();
}

void SliderFeedback::changed()
{
    Guarded("SliderFeedback.changed", [this] { _sound.OnValueChanged(); });
}

} // namespace brannoch
