#include "interface/tutorial/TutorialPage.h"

#include "interface/animation/Animations.h"
#include "interface/tutorial/TutorialController.h"

namespace brannoch {

namespace {
constexpr float FadeTime = 0.25f;
constexpr float TypeTime = 0.5f;
constexpr float TypeDelay = 0.1f;
} // namespace

void TutorialPage::Open(Animations& animations, float delay) const
{
    if (!group)
        return;
    // The wait belongs to the page, so that closing the page before it ends keeps the page closed.
    animations.Tweens().Kill(group);
    if (delay > 0) {
        animations.Tweens().Delay(
            group, delay, [page = *this, &animations] { page.Open(animations); }, group->AliveGuard());
        return;
    }
    animations.OpenCG(*group, FadeTime);
    if (text)
        animations.TextPrintSmoothAnimation(*text, TutorialController::GetString(textKey), TypeTime, TypeDelay);
}

void TutorialPage::Close(Animations& animations) const
{
    if (!group)
        return;
    animations.Tweens().Kill(group);
    if (group->IsActive())
        animations.CloseCG(*group, FadeTime);
}

bool TutorialPage::IsActive() const
{
    return group && group->IsActive();
}

} // namespace brannoch
