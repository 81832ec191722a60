/*
 * Guards an upgrade with two clicks per key: the first arms the row, a second within ArmedTime
 * confirms it. The caller then reports Upgraded, which disarms the row and starts a delay, and
 * Frame runs both timers down.
 */
#include "market/marketing/MarketingUpgradeClicks.h"

#include <algorithm>

namespace brannoch {

MarketingUpgradeClicks::Result MarketingUpgradeClicks::Click(const std::string& key)
{
    Row& row = _rows[key];
    if (row.armedLeft <= 0) {
        row.armedLeft = ArmedTime;
        return Result::Armed;
    }
    // The row stays armed, so a later click can still confirm.
    if (row.delay > 0)
        return Result::TooSoon;
    return Result::Confirmed;
}

void MarketingUpgradeClicks::Upgraded(const std::string& key)
{
    Row& row = _rows[key];
    row.armedLeft = 0;
    row.delay = UpgradeDelay;
}

bool MarketingUpgradeClicks::Armed(const std::string& key) const
{
    const auto it = _rows.find(key);
    return it != _rows.end() && it->second.armedLeft > 0;
}

void MarketingUpgradeClicks::Frame(float seconds)
{
    for (auto& [key, row] : _rows) {
        row.armedLeft = std::max(0.0f, row.armedLeft - seconds);
        row.delay = std::max(0.0f, row.delay - seconds);
    }
}

} // namespace brannoch
