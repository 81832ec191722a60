/*
 * Runs one rewarded advert at a time, driven by the frame clock. A request passes four checks and
 * then stores the advert and its reward; frames add up the elapsed time until the end, where the
 * reward is run, while closing drops it unused. Listeners are told after the state has changed, so
 * they read the new one.
 */
#include "core/adverts/AdsController.h"

#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

AdsController::AdsController()
{
    // The handler captures this, so the destructor has to cut the connection before the object
    // goes.
    _frames = FrameClock::Instance().onFrame.connect([this](double seconds) { Frame(seconds); });
}

AdsController::~AdsController()
{
    _frames.disconnect();
}

void AdsController::ShowRewardedAd(
    std::function<void()> reward, std::function<void()> failure, const std::string& placement)
{
    const auto fail = [&](const char* why) {
        Log::Info("No advert for \"" + placement + "\": " + why);
        if (failure)
            failure();
    };
    if (!Exists())
        return fail("adverts are not set up");
    AdsController& self = Instance();
    if (!self.IsReady())
        return fail("adverts are not set up yet");
    if (self._viewers == 0)
        return fail("there is nowhere to show it");
    if (self._advert.showing)
        return fail("another advert is running");
    self._advert = { true, placement, 0 };
    self._reward = std::move(reward);
    self.onChanged.emit();
}

void AdsController::Close()
{
    if (!_advert.showing)
        return;
    Log::Info("The advert for \"" + _advert.placement + "\" was closed before its end");
    _advert = {};
    _reward = nullptr;
    onChanged.emit();
}

double AdsController::Progress() const
{
    return std::clamp(_advert.elapsed / AdvertSeconds, 0.0, 1.0);
}

int AdsController::SecondsLeft() const
{
    // With 6 seconds to run, 0.2 elapsed leaves 5.8 and shows 6; the countdown reaches 0 only at
    // the end.
    return static_cast<int>(std::ceil(std::max(AdvertSeconds - _advert.elapsed, 0.0)));
}

void AdsController::AttachViewer()
{
    ++_viewers;
}

void AdsController::DetachViewer()
{
    _viewers = std::max(_viewers - 1, 0);
    // An advert whose screen went away (the scene changed under it) cannot be watched to its end.
    if (_viewers == 0)
        Close();
}

void AdsController::Frame(double seconds)
{
    // Set-up time is counted in frame seconds and runs on with no advert showing, since IsReady
    // depends on it.
    _sinceStart += seconds;
    if (!_advert.showing)
        return;
    _advert.elapsed += seconds;
    if (_advert.elapsed >= AdvertSeconds)
        Finish();
    else
        onChanged.emit();
}

void AdsController::Finish()
{
    // The reward is moved out and the advert cleared first, so that a listener or the reward
    // itself can start another advert without overwriting this reward or being refused because one
    // is running.
    std::function<void()> reward = std::move(_reward);
    _reward = nullptr;
    _advert = {};
    onChanged.emit();
    if (!reward)
        return;
    // The reward is the caller's; one that fails is reported here, on the frame that finished the advert.
    try {
        reward();
    } catch (const std::exception& error) {
        Log::Error("The advert's reward failed: " + std::string(error.what()));
    }
}

} // namespace brannoch
