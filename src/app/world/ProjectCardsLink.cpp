/*
 * Answers the project cards from the clock, marketing and the HUD's link, and hands the release to
 * the world.
 */
#include "app/world/ProjectCardsLink.h"

#include "app/world/GameWorld.h"
#include "app/world/HudLink.h"
#include "core/time/TimeController.h"
#include "development/release/ReleaseStageController.h"
#include "interface/tutorial/TutorialController.h"
#include "market/marketing/MarketingController.h"

namespace brannoch {

bool ProjectCardsLink::ClockPaused() const
{
    // A missing clock counts as paused, and the test keeps IsPaused() from being asked without
    // one.
    return !TimeController::Exists() || TimeController::IsPaused();
}

bool ProjectCardsLink::CurrentProjectAnnounced() const
{
    // Going through the HUD's link gives both the same answer, false without marketing.
    return _hud.CheckCurrentProjectAnnounced();
}

std::int32_t ProjectCardsLink::CurrentProjectHype() const
{
    return MarketingController::Exists() ? MarketingController::GetCurrentProjectHype() : 0;
}

void ProjectCardsLink::ReleaseButtonShown()
{
    TutorialController::TryMoveNextPage(TutorialController::TimelinePage);
}

void ProjectCardsLink::ReleaseGame()
{
    _world.Release().ReleaseGame();
}

} // namespace brannoch
