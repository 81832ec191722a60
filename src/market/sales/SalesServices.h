#pragma once

#include "core/market/MarketWorld.h"

#include <cstdint>
#include <string>

namespace brannoch {

struct PlayerConsole;

/// What the shop asks of the rest of the studio: the hype and the marketing of what it sells, the news feed and the
/// HUD's money texts and sold-out question. The game scene answers it; without one nothing is hyped or marketed and
/// nothing is shown.
class SalesServices {
public:
    virtual ~SalesServices() = default;

    /// The hype of the project that is being released.
    virtual std::int32_t CurrentProjectHype() const = 0;
    /// How well the marketing budgets of the products on sale work, 0 for none.
    virtual std::int32_t GamesOnSaleEffectiveness() const = 0;
    virtual void AddNew(const MarketNews& news) = 0;
    virtual void ShowExpense(const std::string& key, std::int64_t sum, bool weekly) = 0;
    /// Tells that a console has sold all its copies and offers to make more or to stop its sales.
    virtual void ShowConsoleAdditionalCopiesPanel(const PlayerConsole& console) = 0;
    /// Shows the studio's released game of that index in its history (a game whose sales ended).
    virtual void OpenGameHistory(std::int32_t id) = 0;
};

} // namespace brannoch
