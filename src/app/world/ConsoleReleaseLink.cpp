/*
 * Builds and owns the objects behind a console release and joins them up. A click on the
 * development panel starts the ceremony, and the ceremony calls back here to reach the shop, the
 * panel, the platform market and the game world.
 */
#include "app/world/ConsoleReleaseLink.h"

#include "app/world/GameWorld.h"
#include "core/market/GameStateController.h"
#include "development/consoles/ConsoleDevelopmentPanel.h"
#include "development/consoles/history/ConsolesHistory.h"
#include "development/consoles/rating/ConsoleRatingController.h"
#include "development/consoles/rating/ConsoleReviewsController.h"
#include "development/consoles/release/ConsoleReleaseController.h"
#include "market/sales/SalesController.h"

namespace brannoch {

// Members are built in declaration order, so the rating and reviews controllers exist before the
// release controller and, as destruction runs in reverse, outlive it.
ConsoleReleaseLink::ConsoleReleaseLink(GameWorld& world)
    : _world(world)
    , _rating(std::make_unique<ConsoleRatingController>())
    , _reviews(std::make_unique<ConsoleReviewsController>())
    , _release(std::make_unique<ConsoleReleaseController>(*this))
    , _history(std::make_unique<ConsolesHistory>())
{
    // The console card's release button opens the ceremony.
    _releaseClicked = ConsoleDevelopmentPanel::RELEASE_CLICKED_EVENT().connect([this] { _release->ReleaseConsole(); });
}

ConsoleReleaseLink::~ConsoleReleaseLink()
{
    // Runs before the members are destroyed, so a click can no longer reach _release through the
    // captured this.
    _releaseClicked.disconnect();
}

void ConsoleReleaseLink::AddSaleConsole()
{
    _world.Sales().AddSaleConsole();
}

void ConsoleReleaseLink::CloseConsoleCard()
{
    if (ConsoleDevelopmentPanel::Exists())
        ConsoleDevelopmentPanel::Instance().Disable();
}

void ConsoleReleaseLink::ReleaseOnPlatformMarket()
{
    GameStateController::ReleasePlayerConsole();
}

void ConsoleReleaseLink::ReportAction(const std::string& type, std::vector<std::string> parameters)
{
    _world.ReportAction(type, std::move(parameters));
}

} // namespace brannoch
