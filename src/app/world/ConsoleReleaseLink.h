#pragma once

#include "development/consoles/release/ConsoleReleaseServices.h"

#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

class ConsoleRatingController;
class ConsoleReleaseController;
class ConsoleReviewsController;
class ConsolesHistory;
class GameWorld;

/// The release of the player's consoles in the game scene: the hardware critics, the release ceremony and the
/// consoles history, and the answers to what the ceremony asks of the shop, the platform market and the chronicle.
class ConsoleReleaseLink final : public ConsoleReleaseServices {
public:
    explicit ConsoleReleaseLink(GameWorld& world);
    ~ConsoleReleaseLink() override;
    ConsoleReleaseLink(const ConsoleReleaseLink&) = delete;
    ConsoleReleaseLink& operator=(const ConsoleReleaseLink&) = delete;

    ConsoleReleaseController& Release() { return *_release; }
    ConsolesHistory& History() { return *_history; }

    void AddSaleConsole() override;
    void CloseConsoleCard() override;
    void ReleaseOnPlatformMarket() override;
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override;

private:
    GameWorld& _world;
    std::unique_ptr<ConsoleRatingController> _rating;
    std::unique_ptr<ConsoleReviewsController> _reviews;
    std::unique_ptr<ConsoleReleaseController> _release;
    std::unique_ptr<ConsolesHistory> _history;
    sigc::connection _releaseClicked;
};

} // namespace brannoch
