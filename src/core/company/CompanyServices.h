#pragma once

#include <string>

namespace brannoch {

/// What the company record needs from the world around it: the market that lists the games of each platform, the
/// rival releases and the catalogue that hold names, the staff's speed, and the panels that show the running work.
/// The game scene answers it from those components as they join the game.
class CompanyServices {
public:
    virtual ~CompanyServices() = default;

    /// Records a released game on a platform of the market; platforms not on the market ignore it.
    virtual void AddPlatformGame(const std::string& platformKey, int gameId) = 0;
    /// True when no rival game has this title.
    virtual bool CheckRivalGameName(const std::string& name) const = 0;
    /// True when no catalogue platform has this name or key.
    virtual bool CheckPlatformName(const std::string& name) const = 0;
    /// How much faster than one person the staff makes a console.
    virtual float ConsoleStaffSpeed() const = 0;
    virtual void EnableDevelopmentProcessPanel() = 0;
    virtual void EnableConsoleDevelopmentPanel() = 0;
    virtual void DisableDevelopmentPanel() = 0;
};

} // namespace brannoch
