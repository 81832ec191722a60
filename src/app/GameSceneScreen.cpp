#include "app/GameSceneScreen.h"

#include "app/world/GameWorld.h"
#include "core/scenes/ScenesController.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/config/Config.h"
#include "platform/log/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace brannoch {

GameSceneScreen::GameSceneScreen(QObject* parent)
    : QObject(parent)
{
    try {
        _world = std::make_unique<GameWorld>();
    } catch (const std::exception& error) {
        // Without its components the scene cannot even begin to load: that is a failed load too.
        _failureText = QString::fromStdString(DataLoadingOrderController::FailureTextFor(
            DataLoadingOrderController::CurrentErrorType() + ": " + error.what()));
        Log::Error(std::string("The game scene could not be made: ") + error.what());
        return;
    }
    _loaded = _world->Load();
    if (!_loaded)
        _failureText = QString::fromStdString(_world->Order().FailureText());
}

GameSceneScreen::~GameSceneScreen() = default;

void GameSceneScreen::contactSupport()
{
    Guarded("Opening the support mail", [] {
        const std::string address = Config::Get().Link("email");
        if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(address))))
            Log::Warning("No program opens " + address);
    });
}

void GameSceneScreen::backToMenu()
{
    Guarded("Leaving the game scene", [] { ScenesController::LoadMainMenu(); });
}

} // namespace brannoch
