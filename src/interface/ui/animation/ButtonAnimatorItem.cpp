/*
 * Wraps a ButtonAnimator around the target's QuickElement and hands it the pointer events that QML
 * reports. The animator is made when the component completes, or by the next enter or click if
 * there is none, and dropped when the target changes. The hovered state is read from the animator,
 * so its signal goes out after the animator has been told.
 */
#include "interface/ui/animation/ButtonAnimatorItem.h"

#include "interface/animation/Animations.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"

namespace brannoch {

ButtonAnimatorItem::ButtonAnimatorItem(QObject* parent)
    : QObject(parent)
{ }

ButtonAnimatorItem::~ButtonAnimatorItem() = default;

void ButtonAnimatorItem::setTarget(QQuickItem* target)
{
    if (target == _target)
        return;
    _target = target;
    // The old animator scales the previous face, so it must not outlive the change; the next enter
    // or click makes one for the new target.
    _animator.reset();
    Q_EMIT settingsChanged();
}

void ButtonAnimatorItem::componentComplete()
{
    Make();
}

void ButtonAnimatorItem::Make()
{
    _animator.reset();
    QuickElement* face = QuickElement::For(_target);
    // Without a target no animator is made, which is why the callers test for it again after Make.
    if (!face)
        return;
    auto scaling = [face](qreal reaction) {
        AnimationSettings s;
        s.enabled = true;
        s.scaleEnabled = true;
        s.scaleTarget = face;
        const auto r = static_cast<float>(reaction);
        // One factor serves all three axes: 1.03 gives { 1.03, 1.03, 1.03 }, of which a
        // QuickElement applies the x.
        s.scaleInValue = { r, r, r };
        return s;
    };
    AnimationSettings hover = scaling(_hoverScale);
    hover.scaleInEase = Ease::OutCubic;
    hover.scaleOutEase = Ease::OutCubic;
    _animator = std::make_unique<ButtonAnimator>(Animations::Instance(), hover, scaling(_clickScale));
}

void ButtonAnimatorItem::enter()
{
    if (!_animator)
        Make();
    if (_animator)
        Guarded("ButtonAnimator.enter", [this] { _animator->PointerEnter(); });
    Q_EMIT hoveredChanged();
}

void ButtonAnimatorItem::exit()
{
    // Nothing is made here: without an animator there is no hover to take back.
    if (_animator)
        Guarded("ButtonAnimator.exit", [this] { _animator->PointerExit(); });
    Q_EMIT hoveredChanged();
}

void ButtonAnimatorItem::click()
{
    if (!_animator)
        Make();
    if (_animator)
        Guarded("ButtonAnimator.click", [this] { _animator->OnClick(); });
}

void ButtonAnimatorItem::deactivate()
{
    if (_animator)
        Guarded("ButtonAnimator.deactivate", [this] { _animator->Deactivate(); });
    Q_EMIT hoveredChanged();
}

} // namespace brannoch
