#pragma once

#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"

#include <array>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

/// Posts the studio's balance, lifetime earnings and copies sold to the game service's leaderboards: while the
/// player is signed in, outside sandbox saves and saves with the player's own data, at most once every two minutes,
/// and only a value not below the last one the service took. The settings remember what it took.
///
/// One lives in the game scene; its static operations reach it.
class LeaderboardsController : public SoleInstance<LeaderboardsController, "leaderboards"> {
public:
    static constexpr const char* SettingKey = "leaderboard_reported_values";
    static constexpr std::array<const char*, 3> Keys { "brannoch.balance", "brannoch.total_earned",
        "brannoch.copies_sold" };
    /// Seconds between two rounds of posts.
    static constexpr float ReportDelay = 120;

    /// Reads what was taken before and registers the setting's writer.
    LeaderboardsController();
    ~LeaderboardsController();

    /// The clock's last daily step: posts unless a round was posted in the last two minutes.
    static void DailyUpdate();
    /// Posts the three values now.
    static void ReportHighScores();

    const LongDictionary& ReportedValues() const { return _reportedValues; }
    float Delay() const { return _reportDelay; }

private:
    void Report();

    LongDictionary _reportedValues;
    float _reportDelay = 0;
    sigc::connection _saveConnection;
    sigc::connection _frame;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
