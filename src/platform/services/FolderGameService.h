#pragma once

#include "platform/services/GameService.h"

#include <filesystem>
#include <map>
#include <string>

namespace brannoch {

/// The game service kept in a folder of the player's choosing (one that the player syncs between devices, say): the
/// saved game "SaveData.zip", the achievements' progress in "achievements.json" and the best scores in
/// "leaderboards.json". Signing in succeeds while the folder is there. It answers at once; every write replaces its
/// file in one atomic step.
class FolderGameService final : public GameService {
public:
    static constexpr const char* AchievementsFile = "achievements.json";
    static constexpr const char* LeaderboardsFile = "leaderboards.json";

    explicit FolderGameService(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }

    bool Configured() const override { return true; }
    void SignIn(bool interactive, std::function<void(bool success)> done) override;
    void Authenticate(bool interactive, std::function<void(ServiceStatus status)> done) override;
    bool SignedIn() const override { return _signedIn; }

    bool HasSavedGames() const override { return true; }
    void OpenSavedGame(const std::string& name, std::function<void(ServiceStatus status)> done) override;
    void ReadSavedGame(
        const std::string& name, std::function<void(ServiceStatus status, std::string bytes)> done) override;
    void CommitSavedGame(
        const std::string& name, std::string bytes, std::function<void(ServiceStatus status)> done) override;

    /// Keeps the highest progress reported for the achievement.
    void ReportProgress(const std::string& id, double percent, std::function<void(bool success)> done) override;
    /// Keeps the best score posted to the leaderboard.
    void PostScore(const std::string& id, std::int64_t score, std::function<void(bool success)> done) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    /// What the folder holds now; entries that cannot be read are left out.
    std::map<std::string, double> Achievements() const;
    std::map<std::string, std::int64_t> Leaderboards() const;

    /// Who shows the service's own screens of achievements and of leaderboards (the game's window); nothing is
    /// shown without one or without a sign-in.
    using Shower = std::function<void()>;
    static void SetScreens(Shower achievements, Shower leaderboards);

private:
    /// Where the saved game of that name lives; a name that is not one plain file name has none.
    std::filesystem::path SavedGamePath(const std::string& name) const;
    bool FolderThere() const;

    std::filesystem::path _folder;
    bool _signedIn = false;
};

} // namespace brannoch
