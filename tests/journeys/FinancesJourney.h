#pragma once

#include "journeys/Journey.h"

#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"

#include <memory>
#include <string>
#include <vector>

namespace brannoch::testing {

/// The studio around the books in a journey: costs the test sets, a few backups, and what was asked of it.
class JourneyStudio : public FinancesServices {
public:
    std::int64_t office = 0;
    int backups = 2;
    std::vector<int> restored;
    bool restoreWorks = true;
    int menuLoads = 0;

    std::int64_t OfficeExpenses() const override { return office; }
    std::int64_t TotalSalary() const override { return 0; }
    std::int64_t DebtMonthlyPayment(int, int) const override { return 0; }
    std::int64_t DebtAddMoney(int, int) const override { return 0; }
    std::int64_t CompanyPrice() const override { return 0; }
    int Difficulty() const override { return 0; }
    int BackupsCount() const override { return backups; }
    std::vector<std::string> BackupNames() const override
    {
        std::vector<std::string> names;
        for (int i = 0; i < backups; ++i)
            names.push_back("0" + std::to_string(i + 1) + ".0" + std::to_string(3 - i) + ".1995  ·  412,000$");
        return names;
    }
    bool RestoreBackup(int index) override
    {
        restored.push_back(index);
        return restoreWorks;
    }
    void MakeBackup() override { }
    void ShowExpense(const std::string&, std::int64_t) override { }
    bool ScreenBlocked() const override { return false; }
    void LoadMainMenu() override { ++menuLoads; }
};

/// A game scene as far as the books need one: a slot in memory, the clock whose monthly step is the books', and
/// the books' panels over the canvas.
class FinancesJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        SavesController::Instance().ReplaceSave(SavesController::CreateSave(), {});
        DaySteps steps;
        steps.monthly = { { "finances", [this] { finances->MonthlyUpdate(); } } };
        clock = std::make_unique<TimeController>(std::move(steps));
        clock->LoadData();
        finances = std::make_unique<FinancesController>(studio);
        finances->LoadData();
        ShowQml("import Brannoch.Hud\nHudOverlays { anchors.fill: parent }");
        Advance(0.1);
    }
    void TearDown() override
    {
        finances.reset();
        clock.reset();
        Journey::TearDown();
    }
    /// Runs game days until the month changes.
    void EndMonth()
    {
        const int month = TimeController::Month();
        while (TimeController::Month() == month)
            clock->Tick();
    }

    JourneyStudio studio;
    std::unique_ptr<TimeController> clock;
    std::unique_ptr<FinancesController> finances;
};

} // namespace brannoch::testing
