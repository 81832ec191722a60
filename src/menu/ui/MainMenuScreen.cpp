#include "menu/ui/MainMenuScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "menu/ui/MenuPanel.h"

#include <QCoreApplication>
#include <cstdint>
#include <random>

namespace brannoch {

namespace {
// The gamepad's swings draw from the engine's global generator. Until the game's random sources provide it, this
// one stands in for it: seeded from the system's entropy, with the ranges mapped by hand.
std::mt19937& GlobalGenerator()
{
    static std::mt19937 generator { std::random_device {}() };
    return generator;
}

MainMenuAnimator::Draws GlobalDraws()
{
    MainMenuAnimator::Draws draws;
    draws.uniform = [](float min, float max) {
        const double unit = static_cast<double>(GlobalGenerator()()) / static_cast<double>(std::mt19937::max());
        return static_cast<float>(min + (max - min) * unit);
    };
    draws.whole = [](int min, int maxExclusive) {
        if (maxExclusive <= min)
            return min;
        const auto span = static_cast<std::uint32_t>(maxExclusive - min);
        const std::uint32_t limit = std::mt19937::max() - std::mt19937::max() % span;
        std::uint32_t value = GlobalGenerator()();
        while (value >= limit)
            value = GlobalGenerator()();
        return min + static_cast<int>(value % span);
    };
    return draws;
}
} // namespace

MainMenuScreen::MainMenuScreen(QObject* parent)
    : QObject(parent)
    , _animator(std::make_unique<MainMenuAnimator>(GlobalDraws()))
{
    _gamepad = _animator->onGamepadChanged.connect([this] { Q_EMIT gamepadChanged(); });
    _overlays = _animator->onOverlaysChanged.connect([this] { Q_EMIT overlaysChanged(); });
    _animator->Start();
}

MainMenuScreen::~MainMenuScreen()
{
    _gamepad.disconnect();
    _overlays.disconnect();
}

QString MainMenuScreen::version() const
{
    return QString::fromStdString(MainMenuAnimator::VersionText());
}

void MainMenuScreen::showPanel(MenuPanel* panel)
{
    Guarded("MainMenuScreen::showPanel", [&] {
        if (panel)
            _animator->ShowPanel(panel->Page());
    });
}

void MainMenuScreen::closePanel(MenuPanel* panel)
{
    Guarded("MainMenuScreen::closePanel", [&] {
        if (panel)
            _animator->ClosePanel(panel->Page());
    });
}

void MainMenuScreen::gamepadClick()
{
    Guarded("MainMenuScreen::gamepadClick", [&] { _animator->GamepadClick(); });
}

void MainMenuScreen::quit()
{
    Guarded("MainMenuScreen::quit", [] { QCoreApplication::quit(); });
}

} // namespace brannoch
