/*
 * Forwards the calls of QML to the static sound and feedback functions, each inside Guarded under
 * its own name. The bridge keeps no state, so its methods can be called in any order.
 */
#include "interface/ui/audio/FeedbackBridge.h"

#include "interface/audio/AudioController.h"
#include "interface/audio/Feedback.h"
#include "interface/audio/ToggleSound.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

FeedbackBridge::FeedbackBridge(QObject* parent)
    : QObject(parent)
{ }

void FeedbackBridge::click() const
{
    Guarded("Feedback.click", [] { Feedback::Click(); });
}

void FeedbackBridge::toggle() const
{
    // The ToggleSound is made for this one call, unlike the SliderSound that SliderFeedback keeps
    // between ticks.
    Guarded("Feedback.toggle", [] { ToggleSound().OnValueChanged(); });
}

void FeedbackBridge::error() const
{
    Guarded("Feedback.error", [] { Feedback::Error(); });
}

void FeedbackBridge::success() const
{
    Guarded("Feedback.success", [] { Feedback::Success(); });
}

void FeedbackBridge::swipe() const
{
    Guarded("Feedback.swipe", [] { Feedback::Swipe(); });
}

void FeedbackBridge::play(const QString& key, double pitch, double volume) const
{
    Guarded("Feedback.play",
        [&] { AudioController::PlaySound(key.toStdString(), static_cast<float>(pitch), static_cast<float>(volume)); });
}

} // namespace brannoch
