#pragma once

#include "development/consoles/ConsoleCreationServices.h"

#include <memory>

namespace brannoch {

class ConsoleCreationController;
class GameWorld;

/// The console designer in the game scene: it owns the designer, with the console looks every console picture is
/// drawn from, and answers what it asks of the world.
class ConsolesLink final : public ConsoleCreationServices {
public:
    explicit ConsolesLink(GameWorld& world);
    ~ConsolesLink() override;
    ConsolesLink(const ConsolesLink&) = delete;
    ConsolesLink& operator=(const ConsolesLink&) = delete;

    ConsoleCreationController& Designer() { return *_designer; }

    float ConsoleStaffSpeed() const override;
    bool IsTechnologyResearched(const std::string& key) const override;

private:
    GameWorld& _world;
    std::unique_ptr<ConsoleCreationController> _designer;
};

} // namespace brannoch
