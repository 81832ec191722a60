/*
 * Looks up table entries by key with a linear scan; the returned pointers lead into the table's
 * own vectors and hold only until those vectors change.
 */
#include "development/rating/RatingConfig.h"

#include <algorithm>

namespace brannoch {

const RatingFactor* RatingConfig::Get(const std::string& key) const
{
    const auto it = std::find_if(factors.begin(), factors.end(), [&](const RatingFactor& f) { return f.key == key; });
    return it == factors.end() ? nullptr : &*it;
}

const RatingCategory* RatingConfig::Category(const std::string& key) const
{
    const auto it
        = std::find_if(categories.rbegin(), categories.rend(), [&](const RatingCategory& c) { return c.key == key; });
    return it == categories.rend() ? nullptr : &*it;
}

} // namespace brannoch
