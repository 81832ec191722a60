#pragma once

#include "core/time/ClockFixture.h"
#include "interface/animation/Animations.h"
#include "interface/animation/FakeElement.h"
#include "interface/desktop/App.h"
#include "interface/desktop/AppsManager.h"

#include <cmath>
#include <functional>

namespace brannoch::testing {

/// An app whose rules a test sets.
class TestApp : public App {
public:
    TestApp(std::string key, Animations& animations)
        : App(std::move(key), animations)
    { }

    bool unlocked = true;
    bool available = true;
    int opens = 0;
    int closes = 0;

    bool CheckAvailability() const override { return available; }
    bool IsUnlocked() const override { return unlocked; }
    void Open() override
    {
        ++opens;
        App::Open();
    }
    void Close() override
    {
        ++closes;
        App::Close();
    }
};

/// A running game clock at normal speed and the interface's animations on a tweener of the test's own.
class DesktopFixture : public ClockFixture {
protected:
    DesktopFixture()
    {
        Start().ClickTimeButton(TimeController::SpeedNormal);
        AppsManager::Start(&overlay, nullptr);
    }
    ~DesktopFixture() override { tweener.KillAll(); }

    /// Moves real time on in frames of 1/100 s.
    void Run(double seconds)
    {
        for (long i = std::lround(seconds / 0.01); i > 0; --i)
            tweener.Update(0.01);
    }

    int Layers() const { return clock->PanelLayers(); }
    int Speed() const { return clock->SelectedSpeed(); }

    Tweener tweener;
    Animations animations { tweener };
    FakeElement overlay;
};

} // namespace brannoch::testing
