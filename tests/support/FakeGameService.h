#pragma once

#include "platform/services/GameService.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brannoch::testing {

/// A game service in the test's hands: it signs in when told to, and keeps every report and score until the test
/// answers it, in any order.
class FakeGameService final : public GameService {
public:
    struct Call {
        std::string id;
        double value = 0;
        std::function<void(bool)> done;
    };

    bool signedIn = false;
    bool signInSucceeds = true;
    std::vector<Call> reports;
    std::vector<Call> scores;
    int achievementsShown = 0;
    int leaderboardsShown = 0;
    int signIns = 0;

    // The saved games: one store of bytes for every name, answered at once unless `holdSavedGames`, when each answer
    // waits in `heldAnswers` until the test runs it.
    bool savedGames = true;
    std::string savedGame;
    ServiceStatus openStatus = ServiceStatus::Success();
    ServiceStatus readStatus = ServiceStatus::Success();
    ServiceStatus commitStatus = ServiceStatus::Success();
    bool holdSavedGames = false;
    std::vector<std::function<void()>> heldAnswers;
    int commits = 0;

    bool Configured() const override { return true; }
    bool HasSavedGames() const override { return savedGames; }
    void OpenSavedGame(const std::string&, std::function<void(ServiceStatus)> done) override
    {
        Answer([this, done = std::move(done)] { done(openStatus); });
    }
    void ReadSavedGame(const std::string&, std::function<void(ServiceStatus, std::string)> done) override
    {
        Answer([this, done = std::move(done)] { done(readStatus, readStatus.Succeeded() ? savedGame : ""); });
    }
    void CommitSavedGame(const std::string&, std::string bytes, std::function<void(ServiceStatus)> done) override
    {
        Answer([this, bytes = std::move(bytes), done = std::move(done)] {
            ++commits;
            if (commitStatus.Succeeded())
                savedGame = bytes;
            done(commitStatus);
        });
    }
    /// Runs the held answers in order, also those they hold in turn.
    void RunHeld()
    {
        while (!heldAnswers.empty()) {
            std::vector<std::function<void()>> waiting = std::move(heldAnswers);
            heldAnswers.clear();
            for (auto& answer : waiting)
                answer();
        }
    }
    void SignIn(bool interactive, std::function<void(bool)> done) override
    {
        ++signIns;
        lastSignInInteractive = interactive;
        signedIn = signedIn || signInSucceeds;
        if (done)
            done(signedIn);
    }
    bool lastSignInInteractive = false;
    bool SignedIn() const override { return signedIn; }
    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) override
    {
        reports.push_back({ id, percent, std::move(done) });
    }
    void PostScore(const std::string& id, std::int64_t score, std::function<void(bool)> done) override
    {
        scores.push_back({ id, static_cast<double>(score), std::move(done) });
    }
    void ShowAchievements() override { ++achievementsShown; }
    void ShowLeaderboards() override { ++leaderboardsShown; }

    /// Answers every waiting report (and score) in order.
    void AnswerAll(bool success)
    {
        for (std::vector<Call>* calls : { &reports, &scores }) {
            std::vector<Call> waiting = std::move(*calls);
            calls->clear();
            for (Call& call : waiting) {
                if (call.done)
                    call.done(success);
            }
        }
    }
    /// How many reports under the id wait for an answer.
    int Waiting(const std::string& id) const
    {
        int count = 0;
        for (const Call& call : reports)
            count += call.id == id ? 1 : 0;
        return count;
    }

private:
    void Answer(std::function<void()> answer)
    {
        if (holdSavedGames)
            heldAnswers.push_back(std::move(answer));
        else
            answer();
    }
};

} // namespace brannoch::testing
