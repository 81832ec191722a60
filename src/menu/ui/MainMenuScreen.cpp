/*
 * Relays between the menu's QML and the animator behind it. The animator's two signals go out as
 * Qt signals, and the invokable calls go in wrapped in Guarded with a name for the action. The
 * constructor connects before it starts the animator, and the destructor disconnects before the
 * animator is destroyed.
 */
#include "menu/ui/MainMenuScreen.h"

#include "core/scenes/ScenesController.h"
#include "interface/ui/ScreenGuard.h"
#include "menu/ui/MenuPanel.h"

#include <QCoreApplication>

namespace brannoch {

MainMenuScreen::MainMenuScreen(QObject* parent)
    : QObject(parent)
    , _animator(std::make_unique<MainMenuAnimator>())
{
    _gamepad = _animator->onGamepadChanged.connect([this] { Q_EMIT gamepadChanged(); });
    _overlays = _animator->onOverlaysChanged.connect([this] { Q_EMIT overlaysChanged(); });
    // Started last, so that changes signalled during the start already go out as Qt signals.
    _animator->Start();
}

MainMenuScreen::~MainMenuScreen()
{
    // A sigc connection does not end when its handle is destroyed; cut here, the animator cannot
    // emit into a half-destroyed screen.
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
        // QML may pass null; the call then does nothing.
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

void MainMenuScreen::openDataManagement()
{
    Guarded("Opening the data editor", [] { ScenesController::LoadScene(ScenesController::DataManagementScene); });
}

void MainMenuScreen::openDevTools()
{
    Guarded("Opening the developer tools", [] { ScenesController::LoadScene(ScenesController::DevToolsScene); });
}

} // namespace brannoch
