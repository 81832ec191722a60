#pragma once

namespace brannoch {

/// A grid that shows as many rows as its height holds.
class DynamicRowCountSetter {
public:
    /// The rows of `cellHeight` with `spacing` between them that fit into `height` less the paddings; at least 1.
    /// Rows of no height throw.
    static int Rows(float height, float paddingTop, float paddingBottom, float cellHeight, float spacing);
};

} // namespace brannoch
