/*
 * Parses a platform's release conditions and tests them; until GenerateConditions has run,
 * CheckConditions sees an empty list and returns true.
 */
#include "core/data/GamingPlatform.h"

#include <algorithm>

namespace brannoch {

void GamingPlatform::GenerateConditions()
{
    std::vector<std::shared_ptr<const GameCondition>> conditions;
    conditions.reserve(releaseConditions.size());
    for (const std::string& text : releaseConditions)
        conditions.push_back(GameCondition::Parse(text));
    // Replaced only once every text has parsed, so a throw leaves the earlier conditions in place.
    _conditions = std::move(conditions);
}

bool GamingPlatform::CheckConditions() const
{
    return std::all_of(_conditions.begin(), _conditions.end(),
        [](const std::shared_ptr<const GameCondition>& condition) { return condition && condition->IsMet(); });
}

} // namespace brannoch
