#pragma once

#include "core/utility/SoleInstance.h"

#include <functional>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

/// The rewarded adverts: a player who watches one to its end earns what its caller offered. The advert is the house
/// advert, a short film of our own about a product of another studio, shown over play by the screen that attaches
/// itself; it counts down on the frame clock, may be closed at any time, and cannot be skipped to the reward. Closed
/// early, or with nowhere to show it, it grants nothing. One lives for the whole program; its static operations
/// reach it.
class AdsController : public SoleInstance<AdsController, "an adverts controller"> {
public:
    /// How long the house advert runs before its reward is earned.
    static constexpr double AdvertSeconds = 6;
    /// The service is set up this long after the program started; an advert asked for earlier fails.
    static constexpr double SetUpSeconds = 0.5;

    /// The advert on screen.
    struct Advert {
        bool showing = false;
        std::string placement;
        double elapsed = 0;
    };

    AdsController();
    ~AdsController();

    /// Shows a rewarded advert for `placement`. `reward` runs once the advert has run to its end; `failure`, when
    /// given, runs at once when no advert can be shown (no controller, not set up yet, nowhere to show it, another
    /// one running). An advert closed early runs neither.
    static void ShowRewardedAd(
        std::function<void()> reward, std::function<void()> failure = {}, const std::string& placement = "unknown");

    /// The player closed the advert before its end: it goes away and grants nothing.
    void Close();

    const Advert& Current() const { return _advert; }
    /// How far the advert has run, 0 to 1.
    double Progress() const;
    /// Whole seconds left, rounded up: what the countdown shows.
    int SecondsLeft() const;
    bool IsReady() const { return _sinceStart >= SetUpSeconds; }

    /// A screen that can show the advert comes or goes; without one, adverts fail.
    void AttachViewer();
    void DetachViewer();

    /// Raised when an advert begins or ends, and at each frame while it runs.
    sigc::signal<void()> onChanged;

private:
    void Frame(double seconds);
    void Finish();

    Advert _advert;
    std::function<void()> _reward;
    double _sinceStart = 0;
    int _viewers = 0;
    sigc::connection _frames;
};

} // namespace brannoch
