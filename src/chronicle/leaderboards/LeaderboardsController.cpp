/*
 * Sends three totals to the game service and remembers each one the service accepted. The frame
 * clock runs down a delay that DailyUpdate respects and ReportHighScores ignores; both end in
 * Report. Accepted values arrive later through a callback and reach the settings at the next save
 * event.
 */
#include "chronicle/leaderboards/LeaderboardsController.h"

#include "chronicle/statistics/StatisticsController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/DictionarySetting.h"
#include "core/saves/SavesController.h"
#include "platform/services/GameService.h"
#include "platform/time/FrameClock.h"

#include <string>

namespace brannoch {

namespace {

// On an iPhone "brannoch.balance" becomes "grp.brannoch.balance"; the stored values keep the plain
// key everywhere.
std::string LeaderboardId(const std::string& key)
{
    return PlatformIdentity::Current() == PlatformIdentity::Kind::IPhone ? "grp." + key : key;
}

} // namespace

LeaderboardsController::LeaderboardsController()
{
    DictionarySetting::TryRead(SettingKey, _reportedValues);
    _saveConnection
        = SavesController::OnSaveEvent().connect([this] { DictionarySetting::Write(SettingKey, _reportedValues); });
    _frame = FrameClock::Instance().onFrame.connect([this](double seconds) {
        if (_reportDelay > 0)
            _reportDelay -= static_cast<float>(seconds);
    });
}

LeaderboardsController::~LeaderboardsController()
{
    // Both handlers capture this, so they must be cut off before the object goes.
    _saveConnection.disconnect();
    _frame.disconnect();
    *_alive = false;
}

void LeaderboardsController::DailyUpdate()
{
    if (Exists() && Instance()._reportDelay <= 0)
        Instance().Report();
}

void LeaderboardsController::ReportHighScores()
{
    if (Exists())
        Instance().Report();
}

void LeaderboardsController::Report()
{
    GameService& service = GameService::Current();
    // Returns without starting the delay, so the next daily update may try again.
    if (SavesController::SandboxEnabled() || SavesController::CustomDataFiles() || !service.SignedIn())
        return;
    const bool statistics = StatisticsController::Loaded();
    const std::array<std::int64_t, 3> values { FinancesController::Balance(),
        statistics ? StatisticsController::GetData().totalEarned : 0,
        statistics ? StatisticsController::GetData().totalCopiesSold : 0 };
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        const std::string key = Keys[i];
        // After 500 was accepted, 300 is skipped but 500 is posted again.
        if (values[i] < _reportedValues.Get(key, 0))
            continue;
        // The answer may come after this object is destroyed, so the callback holds a weak token
        // and checks it first.
        service.PostScore(
            LeaderboardId(key), values[i], [alive = std::weak_ptr<bool>(_alive), key, value = values[i]](bool success) {
                const auto token = alive.lock();
                if (success && token && *token)
                    Instance()._reportedValues.Set(key, value);
            });
    }
    _reportDelay = ReportDelay;
}

} // namespace brannoch
