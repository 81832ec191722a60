#pragma once

#include "core/saves/SerializableDictionary.h"
#include "development/rating/RatingConfig.h"

namespace brannoch {

/// How the factor points add up into the table's categories, and how the categories are fitted to the critics'
/// scores so that the release screens show shares that add up to what the critics gave.
class RatingCategories {
public:
    /// Each category's base points plus its factors' points, held within 0 and its most, in the table's order.
    static FloatDictionary Sum(const RatingConfig& config, const FloatDictionary& points);
    /// Fits the category points, in whole twentieths, to the given mean of the scores.
    static void FitToMean(const RatingConfig& config, FloatDictionary& categoryPoints, float mean);
};

} // namespace brannoch
