#pragma once

#include "development/release/ReleaseServices.h"

namespace brannoch {

class GameWorld;

/// Answers the release of a game from the game scene's world: the shop's price and the sales that take the game,
/// the project card that closes, the deeds that record it, the analytics that count it and the tutorial that waits for
/// it.
class GameReleaseLink final : public ReleaseServices {
public:
    explicit GameReleaseLink(GameWorld& world)
        : _world(world)
    { }

    float GetGameRecommendedPrice(const Game& game) const override;
    void AddSaleGame() override;
    void CloseProjectCard() override;
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override;
    void LogGameReleased(float rating, int platforms) override;
    void LogGameFirstRelease(float rating, int platforms) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void TryMoveTutorialPage(int page) override;

private:
    GameWorld& _world;
};

} // namespace brannoch
