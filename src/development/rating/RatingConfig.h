#pragma once

#include "core/saves/SerializableDictionary.h"

#include <string>
#include <vector>

namespace brannoch {

/// One factor of the rating: the bounds of its points (or its penalty and bonus) and named parameters.
struct RatingFactor {
    std::string key;
    float min = 0;
    float max = 0;
    FloatDictionary weights;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("min", self.min);
        field("max", self.max);
        field("weights", self.weights);
    }
};

/// A share of the rating: an average game's points, the most it can reach, and the factors that move it.
struct RatingCategory {
    std::string key;
    float basePoints = 0;
    float maxPoints = 0;
    std::vector<std::string> factors;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("basePoints", self.basePoints);
        field("maxPoints", self.maxPoints);
        field("factors", self.factors);
    }
};

/// The rating table: its factors and, in display order, its categories.
struct RatingConfig {
    std::vector<RatingFactor> factors;
    std::vector<RatingCategory> categories;
    // Carried with the table; the rating does not use them.
    float globalMul = 1;
    float globalAdd = 0;

    /// The first factor of that key; null when the table has none.
    const RatingFactor* Get(const std::string& key) const;
    /// The last category of that key; null when the table has none.
    const RatingCategory* Category(const std::string& key) const;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("factors", self.factors);
        field("categories", self.categories);
        field("globalMul", self.globalMul);
        field("globalAdd", self.globalAdd);
    }
};

} // namespace brannoch
