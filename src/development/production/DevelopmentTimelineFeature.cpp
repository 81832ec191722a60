/*
 * Identifies a block by its feature's key, and throws std::logic_error for a block without a
 * feature.
 */
#include "development/production/DevelopmentTimelineFeature.h"

#include "core/data/GameFeature.h"

#include <stdexcept>

namespace brannoch {

const std::string& DevelopmentTimelineFeature::Key() const
{
    if (!feature)
        throw std::logic_error("A timeline block without its feature");
    return feature->key;
}

} // namespace brannoch
