#pragma once

#include "market/sales/SalesServices.h"

namespace brannoch {

class GameWorld;

/// Answers the shop's questions from the game scene's world: the hype and marketing of what it sells, the news
/// feed and the HUD.
class SalesLink final : public SalesServices {
public:
    explicit SalesLink(GameWorld& world)
        : _world(world)
    { }

    std::int32_t CurrentProjectHype() const override;
    std::int32_t GamesOnSaleEffectiveness() const override;
    void AddNew(const MarketNews& news) override;
    void ShowExpense(const std::string& key, std::int64_t sum, bool weekly) override;
    void ShowConsoleAdditionalCopiesPanel(const PlayerConsole& console) override;
    void OpenGameHistory(std::int32_t id) override;

private:
    GameWorld& _world;
};

} // namespace brannoch
