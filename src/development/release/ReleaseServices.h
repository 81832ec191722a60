#pragma once

#include "core/data/Game.h"

#include <string>
#include <vector>

namespace brannoch {

/// What the release of a game asks of the rest of the game scene: the market's price and the sales that take the
/// game, the project card that closes, the chronicle and the analytics that record the release, and the tutorial
/// that waits for it.
class ReleaseServices {
public:
    virtual ~ReleaseServices() = default;

    /// The price the market expects for the game.
    virtual float GetGameRecommendedPrice(const Game& game) const = 0;
    /// Puts the company's newest game on sale.
    virtual void AddSaleGame() = 0;
    /// The project card goes away with the project.
    virtual void CloseProjectCard() = 0;
    /// Records one of the player's notable deeds, dated today.
    virtual void ReportAction(const std::string& type, std::vector<std::string> parameters) = 0;
    virtual void LogGameReleased(float rating, int platforms) = 0;
    virtual void LogGameFirstRelease(float rating, int platforms) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// Moves the tutorial on when it waits on that page.
    virtual void TryMoveTutorialPage(int page) = 0;
};

} // namespace brannoch
