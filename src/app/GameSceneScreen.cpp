#include "app/GameSceneScreen.h"

#include "app/world/GameWorld.h"
#include "core/scenes/ScenesController.h"
#include "core/utility/ErrorTypeName.h"
#include "interface/ui/ScreenGuard.h"
#include "menu/info/InfoPanel.h"
#include "platform/log/Log.h"

namespace brannoch {

GameSceneScreen::GameSceneScreen(QObject* parent)
    : QObject(parent)
{
    try {
        _world = std::make_unique<GameWorld>();
    } catch (const std::exception& error) {
        // Without its components the scene cannot even begin to load: that is a failed load too.
        _failureText = QString::fromStdString(
            DataLoadingOrderController::FailureTextFor(ErrorTypeName::Current() + ": " + error.what()));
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
    // Through the information page's link table: only a configured web or mail address reaches the system.
    Guarded("Opening the support mail", [] { InfoPanel::OpenLink("email"); });
}

void GameSceneScreen::backToMenu()
{
    Guarded("Leaving the game scene", [] { ScenesController::LoadMainMenu(); });
}

} // namespace brannoch
