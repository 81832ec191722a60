/*
 * Forwards what the release of a game asks for: the price, the analytics and the tutorial go to
 * static calls, while the sale, the project card and the recorded deed go through the world that
 * the link was made with. It keeps no state beyond that reference.
 */
#include "app/world/GameReleaseLink.h"

#include "app/world/GameWorld.h"
#include "core/services/AnalyticsController.h"
#include "interface/tutorial/TutorialController.h"
#include "market/sales/SalesController.h"
#include "platform/log/Log.h"

#include <fmt/format.h>
#include <utility>

namespace brannoch {

float GameReleaseLink::GetGameRecommendedPrice(const Game& game) const
{
    return SalesController::GetGameRecommendedPrice(game);
}

void GameReleaseLink::AddSaleGame()
{
    _world.Sales().AddSaleGame();
}

void GameReleaseLink::CloseProjectCard()
{
    _world.DisableDevelopmentPanel();
}

void GameReleaseLink::ReportAction(const std::string& type, std::vector<std::string> parameters)
{
    // An unknown type makes the world throw std::invalid_argument, which passes through here to
    // the release.
    _world.ReportAction(type, std::move(parameters));
}

void GameReleaseLink::LogGameReleased(float rating, int platforms)
{
    AnalyticsController::LogGameReleased(rating, platforms);
}

void GameReleaseLink::LogGameFirstRelease(float rating, int platforms)
{
    AnalyticsController::LogGameFirstRelease(rating, platforms);
}

void GameReleaseLink::SetUserProperty(const std::string& name, const std::string& value)
{
    AnalyticsController::SetUserProperty(name, value);
}

void GameReleaseLink::TryMoveTutorialPage(int page)
{
    TutorialController::TryMoveNextPage(page);
}

} // namespace brannoch
