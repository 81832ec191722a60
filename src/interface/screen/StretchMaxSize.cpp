/*
 * Widens the paddings until the space between them equals the largest size.
 */
#include "interface/screen/StretchMaxSize.h"

#include <algorithm>

namespace brannoch {

StretchMaxSize::Paddings StretchMaxSize::Apply(
    float parentSize, float startPadding, float endPadding, float maxSize, Stick stick)
{
    Paddings paddings { startPadding, endPadding };
    const float available = std::max(0.0f, parentSize - startPadding - endPadding);
    if (maxSize <= 0 || maxSize >= available)
        return paddings;
    // A parent of 1000 with paddings of 100 leaves 800; a limit of 600 makes the surplus 200, so
    // `Center` ends with 200 on each side.
    const float surplus = available - maxSize;
    switch (stick) {
    case Stick::Start:
        paddings.end += surplus;
        break;
    case Stick::End:
        paddings.start += surplus;
        break;
    case Stick::Center:
        paddings.start += surplus / 2;
        paddings.end += surplus / 2;
        break;
    }
    return paddings;
}

} // namespace brannoch
