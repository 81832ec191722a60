#pragma once

#include "interface/hud/HudServices.h"

namespace brannoch {

class GameWorld;

/// Answers the HUD in the game scene: the desktop and the launcher it follows, the research points it shows, the
/// sales its sold-out question stops, and the candidate search and the announcement its rings follow.
class HudLink final : public HudServices {
public:
    explicit HudLink(GameWorld& world)
        : _world(world)
    { }

    bool AppOpened() const override;
    int ResearchPoints() const override;
    void StopConsoleSales(const std::string& title) override;
    void HideLauncher() override;
    void ApplyLayout(bool bottomLayout) override;
    bool IsSearching() const override;
    bool HasNewSearchResults() const override;
    float GetSearchProgress() const override;
    void OpenSearch() override;
    bool CheckCurrentProjectAnnouncementPreparing() const override;
    bool CheckCurrentProjectAnnouncementPrepared() const override;
    bool CheckCurrentProjectAnnounced() const override;
    float GetCurrentProjectAnnouncementPreparationProgress() const override;

private:
    GameWorld& _world;
};

} // namespace brannoch
