#pragma once

#include "core/market/MarketWorld.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A game or console on sale as marketing lists it.
struct MarketedProduct {
    std::string title;
    /// 0 to 100.
    std::int32_t popularity = 0;
    bool console = false;
};

/// What marketing asks of the world around it: the products on sale, whose budgets it charges and whose
/// effectiveness it reports, and the news feed that hears of an announcement. While nothing is connected nothing
/// is on sale and no news is posted.
class MarketingServices {
public:
    virtual ~MarketingServices() = default;

    /// Games on sale in their list order, then consoles on sale in theirs.
    virtual std::vector<MarketedProduct> ProductsOnSale() const = 0;
    virtual void PostNews(const MarketNews& news) = 0;
};

} // namespace brannoch
