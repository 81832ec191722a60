#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace brannoch {

/// The platform's game service (sign-in, saved games, achievements, leaderboards). The game talks only to this
/// interface; with none configured it is `NoGameService`, which never signs in.
class GameService {
public:
    virtual ~GameService() = default;

    /// Whether a service is set up at all. Without one the game skips the sign-in quietly.
    virtual bool Configured() const = 0;
    /// Starts a sign-in; `done` runs later on the main thread with the outcome.
    virtual void SignIn(bool interactive, std::function<void(bool success)> done) = 0;
    /// Whether the player is signed in now.
    virtual bool SignedIn() const { return false; }
    /// Reports an achievement's progress in percent under the service's identifier; `done` runs later on the main
    /// thread with whether the service took it.
    virtual void ReportProgress(const std::string& id, double percent, std::function<void(bool success)> done)
    {
        (void)id;
        (void)percent;
        if (done)
            done(false);
    }
    /// Posts a whole-number score to a leaderboard; `done` as above.
    virtual void PostScore(const std::string& id, std::int64_t score, std::function<void(bool success)> done)
    {
        (void)id;
        (void)score;
        if (done)
            done(false);
    }
    /// The service's own screens of achievements and of leaderboards; nothing happens without a sign-in.
    virtual void ShowAchievements() { }
    virtual void ShowLeaderboards() { }

    static GameService& Current();
    static void Install(std::unique_ptr<GameService> service);
};

class NoGameService final : public GameService {
public:
    bool Configured() const override { return false; }
    void SignIn(bool, std::function<void(bool)> done) override
    {
        if (done)
            done(false);
    }
};

/// What kind of device the game runs on. Phone-only paths ask this, so tests can take them on a desktop.
class PlatformIdentity {
public:
    enum class Kind { Desktop, Android, IPhone };

    static Kind Current();
    static bool IsPhone() { return Current() != Kind::Desktop; }
    static void Set(Kind kind);
};

} // namespace brannoch
