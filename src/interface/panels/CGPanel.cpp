/*
 * Hands both pops on to the shared animations, giving them the one element twice: as the part to
 * scale and the part to fade.
 */
#include "interface/panels/CGPanel.h"

#include "interface/animation/Animations.h"

namespace brannoch {

CGPanel::CGPanel(AnimatedElement& element, Animations& animations)
    : _element(element)
    , _animations(animations)
{ }

void CGPanel::ScaleAndFadeIn(float time, float delay)
{
    _animations.ScaleAndFadeIn(Rt(), Cg(), time, delay);
}

void CGPanel::ScaleAndFadeOut(float time, float delay)
{
    _animations.ScaleAndFadeOut(Rt(), Cg(), time, delay);
}

} // namespace brannoch
