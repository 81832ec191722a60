/*
 * Owns the yearly awards controller and serves as its way to the rest of the game scene. The
 * controller calls back through the AwardsServices interface, and each call goes on to the release
 * lists, the statistics, the HUD, the log or the game world. Income display and the awards count
 * are dropped when the HUD or the statistics are absent.
 */
#include "app/world/AwardsLink.h"

#include "app/world/GameWorld.h"
#include "chronicle/statistics/StatisticsController.h"
#include "core/data/CompanyGame.h"
#include "interface/hud/UIController.h"
#include "market/awards/AwardsController.h"
#include "market/names/GameReleasesController.h"
#include "market/sales/SalesController.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace brannoch {

// The controller is handed *this while the link is still being built; _world is declared first, so
// it is already set by then.
AwardsLink::AwardsLink(GameWorld& world)
    : _world(world)
    , _controller(std::make_unique<AwardsController>(*this))
{ }

// Defaulted here, where AwardsController is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
AwardsLink::~AwardsLink() = default;

std::vector<CompanyGame*> AwardsLink::LastYearRivalReleases()
{
    // The award texts go on the released records themselves.
    std::vector<CompanyGame*> games;
    for (const CompanyGame& game : GameReleasesController::GetLastYearReleases()) {
        CompanyGame* record = GameReleasesController::GetGame(game.key);
        // A release whose key has no record is dropped, and so is a record already listed: keys a,
        // b, a that resolve to two records give two pointers, in first-seen order.
        if (record && std::find(games.begin(), games.end(), record) == games.end())
            games.push_back(record);
    }
    return games;
}

CompanyGame* AwardsLink::RivalGame(const std::string& key)
{
    return GameReleasesController::GetGame(key);
}

std::vector<std::int32_t> AwardsLink::PlayerLastYearReleases() const
{
    return GameReleasesController::GetPlayerLastYearReleases();
}

std::vector<std::int64_t> AwardsLink::PlayerRevenues() const
{
    return StatisticsController::GetLastYearRevenues();
}

std::int64_t AwardsLink::PlayerCompanyValue() const
{
    return _world.CompanyPrice();
}

bool AwardsLink::GameOnSale(std::int32_t id) const
{
    return _world.Sales().CheckGameOnSale(id);
}

void AwardsLink::ShowIncome(const std::string& key, std::int64_t sum)
{
    if (UIController::Exists())
        UIController::Instance().ShowIncome(key, sum);
}

void AwardsLink::AddNew(const MarketNews& news)
{
    _world.AddNew(news);
}

void AwardsLink::AwardsWon(std::int32_t count)
{
    if (StatisticsController::Loaded())
        StatisticsController::AwardsWon(count);
}

void AwardsLink::ReportException(const std::string& message)
{
    Log::Error(message);
}

} // namespace brannoch
