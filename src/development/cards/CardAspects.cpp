/*
 * Turns aspect values into bar fractions and signals a size switch only when the state changes.
 */
#include "development/cards/CardAspects.h"

#include <algorithm>

namespace brannoch {

CardAspects::CardAspects(sigc::signal<void(bool expanded)>& onPanel)
    : _onPanel(onPanel)
{ }

void CardAspects::Fill(std::span<const std::int32_t> aspects, std::int32_t studioBest)
{
    // Starting at 1 avoids dividing by zero; aspects 20 and 50 with a studio best of 40 give 0.4
    // and 1.
    std::int32_t scale = std::max(1, studioBest);
    for (const std::int32_t aspect : aspects)
        scale = std::max(scale, aspect);
    for (std::size_t i = 0; i < _values.size(); ++i)
        _values[i] = i < aspects.size() ? static_cast<float>(aspects[i]) / static_cast<float>(scale) : 0;
}

void CardAspects::Expand()
{
    if (_expanded)
        return;
    _expanded = true;
    _onPanel.emit(true);
}

void CardAspects::Shrink()
{
    if (!_expanded)
        return;
    _expanded = false;
    _onPanel.emit(false);
}

} // namespace brannoch
