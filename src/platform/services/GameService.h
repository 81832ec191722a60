#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace brannoch {

/// How a request to the game service ended. Only `Success` counts as success; every status has a name for the log
/// and for the player's notice.
struct ServiceStatus {
    enum class Code { Success, Cancelled, Failed };

    Code code = Code::Failed;
    std::string name = "FAILED";

    bool Succeeded() const { return code == Code::Success; }
    static ServiceStatus Success() { return { Code::Success, "SUCCESS" }; }
    static ServiceStatus Cancelled() { return { Code::Cancelled, "CANCELED" }; }
    static ServiceStatus Failure(std::string name) { return { Code::Failed, std::move(name) }; }
};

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
    /// Readies the service once, before the first sign-in.
    virtual void Activate() { }
    /// The same sign-in, told how it ended: success, cancelled by the player, or a failure with its name.
    virtual void Authenticate(bool interactive, std::function<void(ServiceStatus status)> done)
    {
        SignIn(interactive, [done = std::move(done)](bool success) {
            if (done)
                done(success ? ServiceStatus::Success() : ServiceStatus::Failure("SIGN_IN_FAILED"));
        });
    }

    // The saved games: named copies of bytes kept by the service. When a saved game is opened twice in conflict, the
    // most recently saved copy wins.
    /// Whether the service keeps saved games at all.
    virtual bool HasSavedGames() const { return false; }
    /// Opens (or creates) the saved game of that name; `done` receives the status.
    virtual void OpenSavedGame(const std::string& name, std::function<void(ServiceStatus status)> done)
    {
        (void)name;
        if (done)
            done(ServiceStatus::Failure("NOT_SUPPORTED"));
    }
    /// The bytes of an opened saved game; none for one that holds none yet.
    virtual void ReadSavedGame(
        const std::string& name, std::function<void(ServiceStatus status, std::string bytes)> done)
    {
        (void)name;
        if (done)
            done(ServiceStatus::Failure("NOT_SUPPORTED"), {});
    }
    /// Replaces the bytes of an opened saved game, leaving its description as it is.
    virtual void CommitSavedGame(
        const std::string& name, std::string bytes, std::function<void(ServiceStatus status)> done)
    {
        (void)name;
        (void)bytes;
        if (done)
            done(ServiceStatus::Failure("NOT_SUPPORTED"));
    }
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
