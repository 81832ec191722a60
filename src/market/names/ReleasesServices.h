#pragma once

#include "core/market/MarketWorld.h"

namespace brannoch {

/// What the rival releases ask of the world around them: the news feed that presents each quarter's releases.
class ReleasesServices {
public:
    virtual ~ReleasesServices() = default;

    virtual void AddNew(const MarketNews& news) = 0;
};

} // namespace brannoch
