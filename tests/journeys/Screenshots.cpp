// One picture of every screen and state, written when BRANNOCH_SCREENSHOTS names a folder (scripts/screenshots).
#include "journeys/Journey.h"

#include "core/scenes/ScenesController.h"

#include <QDir>
#include <QQuickWindow>
#include <QRectF>
#include <cmath>

namespace brannoch::testing {

class Screenshots : public Journey {
protected:
    void SetUp() override
    {
        _folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
        if (_folder.isEmpty())
            GTEST_SKIP() << "set BRANNOCH_SCREENSHOTS to a folder";
        QDir().mkpath(_folder);
        // The start-up scene's pictures begin at start-up; every other screen at the main menu.
        if (QString(::testing::UnitTest::GetInstance()->current_test_info()->name()).startsWith("Startup"))
            firstScene = "Startup";
        Journey::SetUp();
    }
    void Shoot(const QString& name) { Screenshot(_folder + "/" + name + ".png"); }

private:
    QString _folder;
};

TEST_F(Screenshots, StartupSplash)
{
    Advance(1.5);
    Shoot("splash");
}

TEST_F(Screenshots, MainMenu)
{
    Advance(1.0);
    Shoot("main-menu");
}

TEST_F(Screenshots, LoadingOverlay)
{
    Advance(0.5);
    ScenesController::LoadMainMenu();
    Advance(0.3);
    Shoot("loading-overlay");
}

TEST_F(Screenshots, SettingsPage)
{
    Click("settingsButton");
    Advance(0.6);
    Shoot("settings-page");
}

TEST_F(Screenshots, GamepadStages)
{
    const QRectF window(0, 0, Window()->width(), Window()->height());
    auto inView = [&] { return window.contains(CentreOf(Get("gamepad"))); };
    auto clickGamepad = [&](int times) {
        for (int i = 0; i < times; ++i) {
            AdvanceUntil(inView, 10);
            Click("gamepad");
        }
    };
    // Each stage is shown mid-swing: turned and off its place, but in view.
    auto swinging = [&] {
        return AdvanceUntil(
            [&] {
                return inView() && std::abs(Get("gamepad")->rotation()) > 25 && std::abs(Get("gamepad")->x()) > 120;
            },
            10);
    };
    clickGamepad(20);
    Advance(0.3);
    Shoot("gamepad-stage-1");
    clickGamepad(21);
    swinging();
    Shoot("gamepad-stage-2");
    clickGamepad(15);
    swinging();
    Shoot("gamepad-stage-3");
}

} // namespace brannoch::testing
