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

    bool Configured() const override { return true; }
    void SignIn(bool, std::function<void(bool)> done) override
    {
        ++signIns;
        signedIn = signedIn || signInSucceeds;
        if (done)
            done(signedIn);
    }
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
};

} // namespace brannoch::testing
