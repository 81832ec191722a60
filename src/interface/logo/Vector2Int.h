#pragma once

namespace brannoch {

/// A position or size on a logo, in whole logo units, stored as "x" and "y".
struct Vector2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2Int&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("x", self.x);
        field("y", self.y);
    }
};

} // namespace brannoch
