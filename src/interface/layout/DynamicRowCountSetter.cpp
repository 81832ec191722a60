#include "interface/layout/DynamicRowCountSetter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

int DynamicRowCountSetter::Rows(float height, float paddingTop, float paddingBottom, float cellHeight, float spacing)
{
    const float pitch = cellHeight + spacing;
    if (!(pitch > 0))
        throw std::invalid_argument("A grid's rows need a height");
    const float rows = std::floor((height - paddingTop - paddingBottom + spacing) / pitch);
    if (!(rows >= 1))
        return 1;
    // Beyond a few thousand rows the grid is broken anyway; the limit keeps the conversion defined.
    return static_cast<int>(std::min(rows, 100000.0f));
}

} // namespace brannoch
