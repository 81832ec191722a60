/*
 * Describes one office as plain data, with defaulted equality and a single field list through
 * which a visitor reaches its members.
 */
#pragma once

#include "core/data/Vector2.h"
#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// An office the studio can move into, ordered from the first one upward.
struct Office {
    std::int32_t capacity = 0;
    std::string imagePath;
    float imageScaleFactor = 1.5f;
    std::vector<Vector2> startPoints;
    float pointsScaleMultiplier = 0;
    std::int64_t price = 0;
    std::int32_t researchPoints = 0;
    std::int64_t expenses = 0;

    bool operator==(const Office&) const = default;

    // Self may be const or not, so one list can serve both reading and writing. A member left out
    // here would reach no visitor, although operator== would still compare it.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("capacity", self.capacity);
        field("imagePath", self.imagePath);
        field("imageScaleFactor", self.imageScaleFactor);
        field("startPoints", self.startPoints);
        field("pointsScaleMultiplier", self.pointsScaleMultiplier);
        field("price", self.price);
        field("researchPoints", self.researchPoints);
        field("expenses", self.expenses);
    }
};

} // namespace brannoch
