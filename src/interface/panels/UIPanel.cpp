/*
 * Keeps a shown flag and a showing counter in step with the fades and scale pops started on one
 * element. The first state is read lazily, so methods that depend on the flag's old value call
 * `Init` first. The animated changes return early when the state already matches, while the
 * instant ones write to the element regardless.
 */
#include "interface/panels/UIPanel.h"

#include "interface/animation/Animations.h"

namespace brannoch {

UIPanel::UIPanel(AnimatedElement& element, Animations& animations)
    : _element(element)
    , _animations(animations)
{ }

void UIPanel::Init()
{
    if (_initialised)
        return;
    // A second read would replace the remembered state with the element's active flag and could
    // count the same showing twice.
    _initialised = true;
    _isEnabled = _element.IsActive();
    if (_isEnabled)
        ++_showing;
}

bool UIPanel::IsEnabled()
{
    Init();
    return _isEnabled;
}

void UIPanel::EnablePanel()
{
    Init();
    if (_isEnabled)
        return;
    if (alphaAnimation) {
        // Tweens are keyed by element and channel, so a fade-out still running is ended here
        // before the alpha restarts from 0.
        _animations.Tweens().Kill(_element.Key(AnimationTarget::Channel::Alpha));
        _element.SetAlpha(0);
        _animations.OpenCG(_element, 0.25f, 0, 1, Ease::InOutQuad);
    }
    if (scaleAnimation) {
        _animations.Tweens().Kill(_element.Key(AnimationTarget::Channel::Scale));
        _element.SetScale({ 0, 0, 1 });
        _animations.ScaleIn(_element, 0.25f, 0, Ease::OutBack);
    }
    _isEnabled = true;
    ++_showing;
}

void UIPanel::DisablePanel()
{
    Init();
    if (!_isEnabled)
        return;
    if (alphaAnimation) {
        _animations.Tweens().Kill(_element.Key(AnimationTarget::Channel::Alpha));
        _animations.CloseCG(_element, 0.25f, 0, Ease::InOutQuad);
    }
    if (scaleAnimation) {
        _animations.Tweens().Kill(_element.Key(AnimationTarget::Channel::Scale));
        _animations.ScaleOut(_element, 0.25f, 0, Ease::InBack);
    }
    _isEnabled = false;
}

void UIPanel::SetEnabled(bool enabled)
{
    if (enabled)
        EnablePanel();
    else
        DisablePanel();
}

void UIPanel::EnableInstantly()
{
    Init();
    _element.SetActive(true);
    _element.SetInteractive(true);
    if (alphaAnimation) {
        _animations.Tweens().Kill(_element.Key(AnimationTarget::Channel::Alpha));
        _element.SetAlpha(1);
    }
    if (scaleAnimation) {
        _animations.Tweens().Kill(_element.Key(AnimationTarget::Channel::Scale));
        _element.SetScale({ 1, 1, 1 });
    }
    // Counts only a change from hidden. On a shown panel this resets the look but keeps the
    // showing number.
    if (!_isEnabled)
        ++_showing;
    _isEnabled = true;
}

void UIPanel::DisableInstantly()
{
    _element.SetActive(false);
    _element.SetInteractive(false);
    _isEnabled = false;
}

} // namespace brannoch
