#pragma once

#include "market/events/RandomEventsServices.h"

#include <memory>

namespace brannoch {

class GameWorld;
class RandomEventPanel;
class RandomEventsController;

/// The random events in the game scene: it owns the scheduler and the event dialog, and answers what the events ask
/// of the world, the dialog in the HUD's overlay queue, the news feed and the record of the player's deeds.
class RandomEventsLink final : public RandomEventsServices {
public:
    explicit RandomEventsLink(GameWorld& world);
    ~RandomEventsLink() override;
    RandomEventsLink(const RandomEventsLink&) = delete;
    RandomEventsLink& operator=(const RandomEventsLink&) = delete;

    RandomEventsController& Controller() { return *_controller; }
    RandomEventPanel& Panel() { return *_panel; }

    void ShowRandomEvent(const RandomEvent& event) override;
    void AddNew(const MarketNews& news) override;
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override;

private:
    GameWorld& _world;
    std::unique_ptr<RandomEventPanel> _panel;
    std::unique_ptr<RandomEventsController> _controller;
};

} // namespace brannoch
