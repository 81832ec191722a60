#include "app/world/AwardsLink.h"

#include "app/world/GameWorld.h"
#include "core/company/CompanyDataController.h"
#include "core/data/CompanyGame.h"
#include "core/time/TimeController.h"
#include "interface/hud/UIController.h"
#include "market/awards/AwardsController.h"
#include "market/sales/SalesController.h"

namespace brannoch {

namespace {
int YearOf(const std::string& date)
{
    const std::size_t point = date.rfind('.');
    if (point == std::string::npos)
        return 0;
    try {
        return std::stoi(date.substr(point + 1));
    } catch (const std::exception&) {
        return 0;
    }
}
} // namespace

AwardsLink::AwardsLink(GameWorld& world)
    : _world(world)
    , _controller(std::make_unique<AwardsController>(*this))
{ }

AwardsLink::~AwardsLink() = default;

std::vector<CompanyGame*> AwardsLink::LastYearRivalReleases()
{
    return {};
}

CompanyGame* AwardsLink::RivalGame(const std::string& /*key*/)
{
    return nullptr;
}

std::vector<std::int32_t> AwardsLink::PlayerLastYearReleases() const
{
    // From the newest: this year's games are passed over, and the walk ends at the first game older than last year.
    const int year = TimeController::Year();
    std::vector<std::int32_t> games;
    for (int id = CompanyDataController::GetGamesNumber() - 1; id >= 0; --id) {
        const int released = YearOf(CompanyDataController::GetGame(id).releaseDate);
        if (released >= year)
            continue;
        if (released != year - 1)
            break;
        games.push_back(id);
    }
    return games;
}

std::vector<std::int64_t> AwardsLink::PlayerRevenues() const
{
    return {};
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

void AwardsLink::AwardsWon(std::int32_t /*count*/)
{
    // The statistics keep the count once they join the scene.
}

void AwardsLink::ReportException(const std::string& message)
{
    _world.ReportException(message);
}

} // namespace brannoch
