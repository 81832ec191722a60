/*
 * Holds two colours and an angle as plain data, compared member by member and visited by name
 * through Fields, the colours first and the angle last.
 */
#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The two-colour gradient behind the player company's logo.
struct GradientData {
    Color color1;
    Color color2;
    float angle = 0;

    bool operator==(const GradientData&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("color1", self.color1);
        field("color2", self.color2);
        field("angle", self.angle);
    }
};

} // namespace brannoch
