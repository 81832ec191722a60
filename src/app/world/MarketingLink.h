#pragma once

#include "market/marketing/MarketingServices.h"

#include <memory>

namespace brannoch {

class GameWorld;
class MarketingController;

/// Marketing in the game scene: it owns the marketing model and answers what it asks of the world, the products on
/// sale and the news feed.
class MarketingLink final : public MarketingServices {
public:
    explicit MarketingLink(GameWorld& world);
    ~MarketingLink() override;
    MarketingLink(const MarketingLink&) = delete;
    MarketingLink& operator=(const MarketingLink&) = delete;

    MarketingController& Controller() { return *_controller; }

    std::vector<MarketedProduct> ProductsOnSale() const override;
    void PostNews(const MarketNews& news) override;

private:
    GameWorld& _world;
    std::unique_ptr<MarketingController> _controller;
};

} // namespace brannoch
