/*
 * Mirrors the game clock into Qt properties and hands button and key presses back to it. Three
 * clock signals lead to Refresh, which copies the date and the speed and emits only for a value
 * that changed. A press never writes those copies itself; they follow once the clock signals.
 */
#include "ClockScreen.h"

#include "core/time/TimeController.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

ClockScreen::ClockScreen(QObject* parent)
    : QObject(parent)
    , _available(TimeController::Exists())
{
    if (!_available)
        return;
    TimeController& clock = TimeController::Instance();
    _speedChanged = clock.onSpeedChanged.connect([this](int) { Refresh(); });
    _dayEnded = clock.dailyUpdateEndedEvent.connect([this] { Refresh(); });
    _loaded = clock.onDateLoaded.connect([this] { Refresh(); });
    // The signals only tell of later changes, so the first date and speed are fetched here.
    Refresh();
}

ClockScreen::~ClockScreen()
{
    // The slots capture this in plain lambdas, which sigc++ does not track, so they must be cut
    // before the object goes. Without a clock the connections are empty and disconnecting does
    // nothing.
    _speedChanged.disconnect();
    _dayEnded.disconnect();
    _loaded.disconnect();
}

void ClockScreen::clickTimeButton(int id)
{
    Guarded("Choosing a speed", [id] {
        if (TimeController::Exists())
            TimeController::Instance().ClickTimeButton(id);
    });
}

void ClockScreen::pressSpace()
{
    Guarded("Pausing or speeding up with the space key", [] {
        if (TimeController::Exists())
            TimeController::Instance().PressSpace();
    });
}

void ClockScreen::Refresh()
{
    Guarded("Showing the date", [this] {
        if (!TimeController::Exists())
            return;
        const QString date = QString::fromStdString(TimeController::GetDateString());
        if (date != _dateText) {
            _dateText = date;
            Q_EMIT dateChanged();
        }
        const int speed = TimeController::Instance().SelectedSpeed();
        if (speed != _speed) {
            _speed = speed;
            Q_EMIT speedChanged();
        }
    });
}

} // namespace brannoch
