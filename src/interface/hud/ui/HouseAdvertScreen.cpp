/*
 * Mirrors the advert controller for QML and registers as a viewer of it. Each change the
 * controller reports runs Refresh, which copies the state into the fields behind the properties
 * and then raises changed.
 */
#include "HouseAdvertScreen.h"

#include "core/adverts/AdsController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

#include <fmt/format.h>

namespace brannoch {

HouseAdvertScreen::HouseAdvertScreen(QObject* parent)
    : QObject(parent)
{
    if (!AdsController::Exists())
        return;
    AdsController& ads = AdsController::Instance();
    ads.AttachViewer();
    _changes = ads.onChanged.connect([this] { Refresh(); });
    // The signal only tells of later changes, so an advert already running is picked up by this
    // first read.
    Refresh();
}

HouseAdvertScreen::~HouseAdvertScreen()
{
    _changes.disconnect();
    if (AdsController::Exists())
        AdsController::Instance().DetachViewer();
}

void HouseAdvertScreen::close()
{
    Guarded("Closing the advert", [] {
        if (AdsController::Exists())
            AdsController::Instance().Close();
    });
}

void HouseAdvertScreen::Refresh()
{
    Guarded("Showing the advert", [this] {
        const AdsController& ads = AdsController::Instance();
        _showing = ads.Current().showing;
        _progress = ads.Progress();
        // The countdown's text changes once a second; the bar moves every frame.
        if (const int left = ads.SecondsLeft(); left != _secondsLeft) {
            _secondsLeft = left;
            // The pattern is known only at run time, hence fmt::runtime. Since _secondsLeft starts
            // at -1, the first refresh formats a text even when 0 seconds are left.
            _countdown = Q(fmt::format(fmt::runtime(Cap("house_ad_countdown")), left));
        }
        Q_EMIT changed();
    });
}

} // namespace brannoch
