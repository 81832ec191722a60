#include "app/world/MarketingLink.h"

#include "app/world/GameWorld.h"
#include "market/marketing/MarketingController.h"

namespace brannoch {

MarketingLink::MarketingLink(GameWorld& world)
    : _world(world)
    , _controller(std::make_unique<MarketingController>(*this))
{ }

MarketingLink::~MarketingLink() = default;

std::vector<MarketedProduct> MarketingLink::ProductsOnSale() const
{
    // Sales are not in the scene yet: nothing is on sale.
    return {};
}

void MarketingLink::PostNews(const MarketNews& news)
{
    _world.AddNew(news);
}

} // namespace brannoch
