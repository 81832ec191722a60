/*
 * Joins the marketing model to the world: it owns the controller, hands itself over as the
 * services the controller calls, and gathers the products on sale afresh for each question.
 */
#include "app/world/MarketingLink.h"

#include "app/world/GameWorld.h"
#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "market/marketing/MarketingController.h"
#include "market/sales/SalesController.h"

namespace brannoch {

// The controller receives this object while it is still under construction; _world is already set,
// being declared first.
MarketingLink::MarketingLink(GameWorld& world)
    : _world(world)
    , _controller(std::make_unique<MarketingController>(*this))
{ }

// Defined here because unique_ptr needs the complete MarketingController to delete it.
MarketingLink::~MarketingLink() = default;

std::vector<MarketedProduct> MarketingLink::ProductsOnSale() const
{
    std::vector<MarketedProduct> products;
    // Without sales the list is empty.
    if (!SalesController::Exists())
        return products;
    for (const std::int32_t id : SalesController::Instance().GetGamesOnSaleIDs()) {
        const Game& game = CompanyDataController::GetGame(id);
        products.push_back({ game.title, game.popularity, false });
    }
    for (const PlayerConsole& console : SalesController::Instance().GetConsolesOnSale())
        products.push_back({ console.title, console.popularity, true });
    return products;
}

void MarketingLink::PostNews(const MarketNews& news)
{
    _world.AddNew(news);
}

} // namespace brannoch
