/*
 * Links the shop to marketing, the news feed, the HUD and the history. Marketing figures fall back
 * to zero without a controller, and requests to the screen are dropped when it does not exist.
 */
#include "app/world/SalesLink.h"

#include "app/world/GameWorld.h"
#include "chronicle/history/History.h"
#include "interface/hud/UIController.h"
#include "market/marketing/MarketingController.h"

namespace brannoch {

std::int32_t SalesLink::CurrentProjectHype() const
{
    return MarketingController::Exists() ? MarketingController::GetCurrentProjectHype() : 0;
}

std::int32_t SalesLink::GamesOnSaleEffectiveness() const
{
    return MarketingController::Exists() ? MarketingController::GetGamesOnSaleEffectiveness() : 0;
}

void SalesLink::AddNew(const MarketNews& news)
{
    _world.AddNew(news);
}

void SalesLink::ShowExpense(const std::string& key, std::int64_t sum, bool weekly)
{
    // The expense is only displayed here; no money is booked by this call.
    if (UIController::Exists())
        UIController::Instance().ShowExpense(key, sum, weekly);
}

void SalesLink::ShowConsoleAdditionalCopiesPanel(const PlayerConsole& console)
{
    if (UIController::Exists())
        UIController::Instance().ShowConsoleAdditionalCopiesPanel(console);
}

void SalesLink::OpenGameHistory(std::int32_t id)
{
    // Without a history the request is lost, not kept for later.
    if (History::Exists())
        History::Instance().OpenListGame(id);
}

} // namespace brannoch
