/*
 * Tests a game service that keeps sign-in, saved games, achievement progress and scores in a local
 * folder. `Answers` hands out callbacks that note what the service reports, and the tests compare
 * the notes right after the calls, so the service has to answer before it returns. Signing in
 * comes first in a service's life: without it the other requests are refused.
 */
#include "platform/services/FolderGameService.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brannoch::testing {

namespace {
// Collects the service's answers in the order they come. The callbacks hold `this`, so the object
// must stay in place for as long as the service may call them.
struct Answers {
    std::vector<std::string> statuses;
    std::vector<bool> results;
    std::string bytes;

    std::function<void(ServiceStatus)> Status()
    {
        return [this](ServiceStatus status) { statuses.push_back(status.name); };
    }
    std::function<void(ServiceStatus, std::string)> Read()
    {
        return [this](ServiceStatus status, std::string read) {
            statuses.push_back(status.name);
            // Overwritten by each read, a failed one included, so it holds what the last read
            // gave.
            bytes = std::move(read);
        };
    }
    std::function<void(bool)> Result()
    {
        return [this](bool success) { results.push_back(success); };
    }
};
} // namespace

TEST(FolderGameService, SignsInOnlyWhileItsFolderIsThereAndRefusesEverythingBefore)
{
    TempFolder folder;
    // This folder is never created, so the sign-in fails and the later calls meet a service that
    // is not signed in.
    FolderGameService missing(folder / "not there");
    Answers answers;
    missing.Authenticate(false, answers.Status());
    missing.OpenSavedGame("SaveData.zip", answers.Status());
    missing.ReportProgress("first_game", 50, answers.Result());
    missing.PostScore("money", 10, answers.Result());
    EXPECT_EQ(answers.statuses, (std::vector<std::string> { "FOLDER_NOT_FOUND", "SIGN_IN_REQUIRED" }));
    EXPECT_EQ(answers.results, (std::vector<bool> { false, false }));
    EXPECT_FALSE(missing.SignedIn());

    int shown = 0;
    // The handlers are set for the class, not for one service, so both services below would call
    // them.
    FolderGameService::SetScreens([&shown] { ++shown; }, [&shown] { ++shown; });
    missing.ShowAchievements();
    FolderGameService service(folder.Path());
    // This service's folder exists, but nobody has signed in yet, and that alone must keep the
    // screen closed.
    service.ShowLeaderboards();
    EXPECT_EQ(shown, 0) << "nothing is shown before a sign-in";
    service.SignIn(true, answers.Result());
    service.ShowAchievements();
    service.ShowLeaderboards();
    EXPECT_EQ(shown, 2);
    // The handlers refer to the local `shown` and outlast the services, so they are removed before
    // the test ends.
    FolderGameService::SetScreens(nullptr, nullptr);
}

TEST(FolderGameService, KeepsTheSavedGameWithinItsFolder)
{
    TempFolder folder;
    FolderGameService service(folder.Path());
    Answers answers;
    service.Authenticate(false, answers.Status());
    service.ReadSavedGame("SaveData.zip", answers.Read());
    EXPECT_TRUE(answers.bytes.empty()) << "a saved game never committed holds nothing";
    EXPECT_EQ(answers.statuses.back(), "NO_SAVED_GAME");
    // The explicit length carries a zero byte through the commit and the read; a copy made as a C
    // string would stop after "zip".
    service.CommitSavedGame("SaveData.zip", std::string("zip\0bytes", 9), answers.Status());
    service.ReadSavedGame("SaveData.zip", answers.Read());
    EXPECT_EQ(answers.bytes, std::string("zip\0bytes", 9));
    // A way up, a subfolder, no name, the parent itself and an absolute path: only a plain file
    // name is accepted.
    for (const char* name : { "../SaveData.zip", "sub/SaveData.zip", "", "..", "/tmp/x" }) {
        SCOPED_TRACE(name);
        // Notes of its own for each name, so that the list checked at the end holds the accepted
        // calls only.
        Answers refused;
        service.OpenSavedGame(name, refused.Status());
        service.CommitSavedGame(name, "x", refused.Status());
        EXPECT_EQ(refused.statuses, (std::vector<std::string> { "INVALID_NAME", "INVALID_NAME" }));
    }
    // In order: the sign-in, the read before any commit, the commit and the second read.
    EXPECT_EQ(answers.statuses, (std::vector<std::string> { "SUCCESS", "NO_SAVED_GAME", "SUCCESS", "SUCCESS" }));
}

TEST(FolderGameService, KeepsTheHighestProgressAndTheBestScoreAndMendsADamagedRecord)
{
    TempFolder folder;
    FolderGameService service(folder.Path());
    Answers answers;
    // The callback may be left out.
    service.SignIn(false, nullptr);
    service.ReportProgress("first_game", 40, answers.Result());
    service.ReportProgress("first_game", 25, answers.Result());
    service.ReportProgress("hit_game", 250, answers.Result());
    service.PostScore("money", 500, answers.Result());
    service.PostScore("money", 120, answers.Result());
    // More than 32 bits can hold, so the score has to stay 64 bits wide on its way to the file and
    // back.
    service.PostScore("fans", 9000000000, answers.Result());
    // A lower progress or score changes nothing, yet is reported as a success.
    EXPECT_EQ(answers.results, std::vector<bool>(6, true));
    // 25 after 40 leaves 40, and 250 is capped at 100.
    EXPECT_EQ(service.Achievements(), (std::map<std::string, double> { { "first_game", 40 }, { "hit_game", 100 } }));
    EXPECT_EQ(
        service.Leaderboards(), (std::map<std::string, std::int64_t> { { "fans", 9000000000 }, { "money", 500 } }));

    // Written behind the service's back, so the next read must go to the file rather than to
    // values kept in memory.
    std::ofstream(folder / FolderGameService::LeaderboardsFile) << "{ not json";
    EXPECT_TRUE(service.Leaderboards().empty());
    service.PostScore("money", 7, answers.Result());
    // A record that cannot be read counts as empty. The earlier 500 is gone, so 7 is the best
    // score, and "fans" does not come back.
    EXPECT_EQ(service.Leaderboards(), (std::map<std::string, std::int64_t> { { "money", 7 } }));
}

} // namespace brannoch::testing
