#pragma once

#include "core/data/GamingPlatform.h"
#include "tools/QuarterBars.h"

#include <string>
#include <vector>

namespace brannoch {

/// The platform market over 150 quarters from the start date: the platforms of the table come out on their days
/// and every week their shares move along the game's own popularity curves, so that the table can be judged by the
/// market it makes. It stores nothing; its draws come from the interface's generator.
class PlatformsPopularitySimulation {
public:
    static constexpr int SimulationLength = 150;
    /// No platform enters with more of the market than this.
    static constexpr float MaxReleaseShare = 70;

    /// One platform on the simulated market.
    struct PlatformData {
        GamingPlatform platform;
        /// The day counter on which it came out; 0 for a platform on the market from the start.
        int releaseDay = 0;
        int colour = 0;
        float popularity = 0;
    };

    /// The day counter on which the platform comes out: its game-days condition, else its date condition counted
    /// from the start date (the start date itself gives 1), else 0.
    static int ReleaseDay(const GamingPlatform& platform, int startDateDays);

    /// Runs the market on `platforms` (the table) from the tunable "start_date", giving its colours in turn from a
    /// list of `colours`.
    static std::vector<QuarterBars> Run(const std::vector<GamingPlatform>& platforms, int colours);

    /// The platforms of the table "platforms" (the player's copy when custom data files are on). Throws RecordError.
    static std::vector<GamingPlatform> LoadPlatforms();

    /// A quarter's bar: "{title}: {share}%" from 10 % on, "{share}%" below, the share to one decimal.
    static QuarterBars Draw(const std::vector<PlatformData>& market, const std::string& label);

private:
    struct Market;
};

} // namespace brannoch
