#pragma once

namespace brannoch {

/// A point or offset on a picture, stored as "x" and "y".
struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("x", self.x);
        field("y", self.y);
    }
};

} // namespace brannoch
