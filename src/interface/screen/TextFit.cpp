/*
 * Lowers the size until the text fits, refusing any step that would land below `lowestSize`.
 */
#include "interface/screen/TextFit.h"

namespace brannoch {

float TextFit::FontSize(const std::function<float(float)>& measure, float startSize, float limit, float lowestSize)
{
    float size = startSize;
    if (limit <= 0)
        return size;
    while (size - 1 >= lowestSize && measure(size) > limit)
        size -= 1;
    return size;
}

} // namespace brannoch
