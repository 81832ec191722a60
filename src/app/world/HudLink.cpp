/*
 * Passes the HUD's questions and orders on to the launcher, the candidate search, the marketing
 * controller and the world it holds by reference. Nothing is cached, so an answer holds for the
 * moment of the call. Questions about the search and the announcement test that the controller
 * exists first, and answer false or zero without it.
 */
#include "app/world/HudLink.h"

#include "app/world/AccountsLink.h"
#include "app/world/GameWorld.h"
#include "interface/desktop/AppsManager.h"
#include "interface/desktop/CircularMenu.h"
#include "market/marketing/MarketingController.h"
#include "studio/employees/EmployeesController.h"

namespace brannoch {

bool HudLink::AppOpened() const
{
    return AppsManager::AppOpened();
}

int HudLink::ResearchPoints() const
{
    return _world.Accounts().ResearchPoints();
}

void HudLink::StopConsoleSales(const std::string& title)
{
    _world.StopConsoleSales(title);
}

void HudLink::HideLauncher()
{
    // The first call closes an open submenu, the second the ring itself.
    if (CircularMenu* launcher = CircularMenu::Current()) {
        launcher->HideMenu();
        launcher->HideMenu();
    }
}

void HudLink::ApplyLayout(bool)
{
    // The bool is unused: the launcher gets no layout argument from here, and without a current
    // launcher nothing happens.
    if (CircularMenu* launcher = CircularMenu::Current())
        launcher->RefreshLayoutMode();
}

bool HudLink::IsSearching() const
{
    return EmployeesController::Exists() && EmployeesController::IsSearching();
}

bool HudLink::HasNewSearchResults() const
{
    return EmployeesController::Exists() && EmployeesController::HasNewSearchResults();
}

float HudLink::GetSearchProgress() const
{
    // Zero stands both for a search at its start and for no controller; IsSearching() tells a
    // running search apart.
    return EmployeesController::Exists() ? EmployeesController::GetSearchProgress() : 0;
}

void HudLink::OpenSearch()
{
    // A signal, not a direct call, so opening the search is left to its listeners.
    EmployeesController::OnOpenSearchRequested().emit();
}

bool HudLink::CheckCurrentProjectAnnouncementPreparing() const
{
    return MarketingController::Exists() && MarketingController::CheckCurrentProjectAnnouncementPreparing();
}

bool HudLink::CheckCurrentProjectAnnouncementPrepared() const
{
    return MarketingController::Exists() && MarketingController::CheckCurrentProjectAnnouncementPrepared();
}

bool HudLink::CheckCurrentProjectAnnounced() const
{
    return MarketingController::Exists() && MarketingController::CheckCurrentProjectAnnounced();
}

float HudLink::GetCurrentProjectAnnouncementPreparationProgress() const
{
    return MarketingController::Exists() ? MarketingController::GetCurrentProjectAnnouncementPreparationProgress() : 0;
}

} // namespace brannoch
