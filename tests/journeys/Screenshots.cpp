// One picture of every screen and state, written when BRANNOCH_SCREENSHOTS names a folder (scripts/screenshots).
#include "journeys/Journey.h"

#include "core/scenes/ScenesController.h"

#include <QDir>
#include <QQuickWindow>
#include <QRectF>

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
    Advance(0.25);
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
    auto clickGamepad = [&](int times) {
        for (int i = 0; i < times; ++i) {
            AdvanceUntil([&] { return window.contains(CentreOf(Get("gamepad"))); }, 10);
            Click("gamepad");
        }
    };
    clickGamepad(20);
    Advance(0.3);
    Shoot("gamepad-stage-1");
    clickGamepad(21);
    Advance(1.0);
    Shoot("gamepad-stage-2");
    clickGamepad(15);
    Advance(0.5);
    Shoot("gamepad-stage-3");
}

} // namespace brannoch::testing
