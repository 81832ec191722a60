#pragma once

#include "core/balance/BalanceValuesController.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace brannoch::testing {

/// What the clock told the game around it.
class RecordingHost : public ClockHost {
public:
    bool blocked = false;
    bool shortcuts = true;
    std::map<std::string, std::string> keys;
    std::vector<std::string> dayErrors;
    std::vector<std::string> exceptions;

    bool CheckScreenBlocked() const override { return blocked; }
    bool ShortcutsEnabled() const override { return shortcuts; }
    std::string SaveVersion() const override { return "1.1.0"; }
    void SetCrashReportKey(const std::string& key, const std::string& value) override { keys[key] = value; }
    void ReportException(const std::string& message) override { exceptions.push_back(message); }
    void ReportDailyUpdateError(const std::string&, const std::string& description) override
    {
        dayErrors.push_back(description);
    }
};

/// A game scene's clock over a loaded slot held in memory, with period steps that write what they did into a
/// journal and fail on the days a test names.
class ClockFixture : public ::testing::Test {
protected:
    ClockFixture()
    {
        _sink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error)
                errors.emplace_back(line);
        });
        saves.ReplaceSettings(SavesController::CreateSave(), true);
        saves.ReplaceSave(SavesController::CreateSave(), {});
    }
    ~ClockFixture() override
    {
        clock.reset();
        BalanceValuesController::Reset();
        Log::SetSink(_sink);
    }

    /// A step that writes `name` into the journal and throws on the days in `failures` (by TotalDays).
    PeriodStep Step(const std::string& name)
    {
        return { name, [this, name] {
                    if (failing.count(name) && failing[name].count(TimeController::TotalDays()))
                        throw std::runtime_error(name + " broke");
                    journal.push_back(name);
                } };
    }

    DaySteps Steps()
    {
        DaySteps steps;
        steps.daily = { Step("daily1"), Step("daily2"), Step("daily3") };
        steps.weekly = { Step("weekly") };
        steps.monthly = { Step("monthly") };
        steps.quarterly = { Step("quarterly") };
        steps.yearly = { Step("yearly") };
        steps.endOfDay = { { "end", [this] { journal.push_back("end"); } } };
        return steps;
    }

    /// A clock loaded from the slot in memory (a new game when it holds no date).
    TimeController& Start()
    {
        clock = std::make_unique<TimeController>(Steps(), &host);
        clock->LoadData();
        return *clock;
    }

    void TickUntil(const std::string& date)
    {
        for (int guard = 0; TimeController::GetDateString() != date; ++guard) {
            ASSERT_LT(guard, 3000) << "never reached " << date;
            clock->Tick();
        }
    }

    SavesController saves;
    RecordingHost host;
    std::unique_ptr<TimeController> clock;
    std::vector<std::string> journal;
    std::map<std::string, std::set<int>> failing;
    std::vector<std::string> errors;

private:
    Log::Sink _sink;
};

} // namespace brannoch::testing
