#pragma once

#include <string>
#include <vector>

namespace brannoch {

/// What the release of a console asks of the rest of the game scene: the shop that puts it on sale, the project
/// card that goes away, the platform market it joins, and the chronicle that records the release.
class ConsoleReleaseServices {
public:
    virtual ~ConsoleReleaseServices() = default;

    /// Puts the company's newest console on sale.
    virtual void AddSaleConsole() = 0;
    /// The console project card goes away with the project.
    virtual void CloseConsoleCard() = 0;
    /// The company's newest console joins the platform market.
    virtual void ReleaseOnPlatformMarket() = 0;
    /// Records one of the player's notable deeds, dated today.
    virtual void ReportAction(const std::string& type, std::vector<std::string> parameters) = 0;
};

} // namespace brannoch
