/*
 * Shows the clock's update-error state to QML and returns the player's answer. Both buttons meet
 * in Answer, which differs only in the ignore flag; the panel's state then changes through the
 * clock's signal and Refresh, not through the button call itself.
 */
#include "UpdateErrorScreen.h"

#include "core/time/TimeController.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

UpdateErrorScreen::UpdateErrorScreen(QObject* parent)
    : QObject(parent)
{
    if (!TimeController::Exists())
        return;
    _errors = TimeController::Instance().onUpdateErrorChanged.connect([this] { Refresh(); });
    // The error may have been raised before this screen was made, so the state is read once
    // without waiting for a signal.
    Refresh();
}

UpdateErrorScreen::~UpdateErrorScreen()
{
    // The slot holds a bare this and must not outlive it.
    _errors.disconnect();
}

void UpdateErrorScreen::continueGame()
{
    Answer(false);
}

void UpdateErrorScreen::ignoreErrors()
{
    Answer(true);
}

void UpdateErrorScreen::Answer(bool ignore)
{
    Guarded("Answering the update-error panel", [ignore] {
        if (TimeController::Exists())
            TimeController::Instance().ErrorContinueButtonClick(ignore);
    });
}

void UpdateErrorScreen::Refresh()
{
    Guarded("Showing the update-error panel", [this] {
        const TimeController& clock = TimeController::Instance();
        // While the panel hides it keeps the text it showed.
        if (clock.UpdateErrorShown())
            _text = QString::fromStdString(clock.UpdateErrorText());
        _shown = clock.UpdateErrorShown();
        Q_EMIT changed();
    });
}

} // namespace brannoch
