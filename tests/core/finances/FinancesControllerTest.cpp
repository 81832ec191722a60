/*
 * Plays the company's books against a small in-memory game and checks balance, fans, loans, the
 * monthly charge and bankruptcy. Each test calls Start, which builds the clock first and the books
 * on top of it, and then changes money through static calls. Two kinds of time move separately:
 * clock ticks run the monthly charge, while tweener updates let delayed notices appear. A fake
 * studio feeds in the costs and records what the books ask of it. The balance is static state that
 * can be set even while no controller exists.
 */
#include "core/finances/FinancesController.h"
#include "core/balance/BalanceValuesController.h"
#include "core/saves/RecordError.h"
#include "core/saves/SavesController.h"
#include "core/time/ClockHost.h"
#include "core/time/TimeController.h"
#include "platform/time/Tweener.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brannoch::testing {
namespace {

/// The studio around the books, with costs a test sets and a journal of what the books asked of it.
class StudioServices : public FinancesServices {
public:
    std::int64_t office = 0;
    std::int64_t salaries = 0;
    std::int64_t instalment = 0;
    std::int64_t repaid = 0;
    int difficulty = 0;
    int backups = 0;
    bool blocked = false;
    // Must be set before MakeBackup is called, which writes through it unchecked. The fixture
    // points it at its own journal, so backups and clock steps land in one ordered list.
    std::vector<std::string>* journal = nullptr;
    std::vector<std::pair<std::string, std::int64_t>> expenses;
    int menuLoads = 0;
    std::vector<int> restored;
    bool restoreWorks = true;

    std::int64_t OfficeExpenses() const override { return office; }
    std::int64_t TotalSalary() const override { return salaries; }
    std::int64_t DebtMonthlyPayment(int, int) const override { return instalment; }
    std::int64_t DebtAddMoney(int, int) const override { return repaid; }
    std::int64_t CompanyPrice() const override { return 0; }
    int Difficulty() const override { return difficulty; }
    int BackupsCount() const override { return backups; }
    std::vector<std::string> BackupNames() const override
    {
        return std::vector<std::string>(static_cast<std::size_t>(backups), "backup");
    }
    bool RestoreBackup(int index) override
    {
        restored.push_back(index);
        return restoreWorks;
    }
    void MakeBackup() override { journal->push_back("backup"); }
    void ShowExpense(const std::string& key, std::int64_t thousands) override { expenses.emplace_back(key, thousands); }
    bool ScreenBlocked() const override { return blocked; }
    void LoadMainMenu() override { ++menuLoads; }
};

class QuietHost : public ClockHost {
public:
    bool CheckScreenBlocked() const override { return false; }
    bool ShortcutsEnabled() const override { return true; }
    std::string SaveVersion() const override { return "1.0.0"; }
    void SetCrashReportKey(const std::string&, const std::string&) override { }
    void ReportException(const std::string& message) override { exceptions.push_back(message); }
    void ReportDailyUpdateError(const std::string&, const std::string& description) override
    {
        exceptions.push_back(description);
    }
    std::vector<std::string> exceptions;
};

/// A game scene in memory with a clock whose monthly step is the books' and whose quarterly step follows it.
class FinancesFixture : public ::testing::Test {
protected:
    FinancesFixture()
    {
        // Balance values and tweens are shared by the whole process, so both are cleared here and
        // again in the destructor. Otherwise a tuned start balance or a pending notice would reach
        // the next test.
        BalanceValuesController::Reset();
        Tweener::Instance().KillAll();
        saves.ReplaceSettings(SavesController::CreateSave(), true);
        saves.ReplaceSave(SavesController::CreateSave(), {});
        services.journal = &journal;
    }
    ~FinancesFixture() override
    {
        // The books go before the clock they were built on. From here on the clock must not tick,
        // because its monthly step dereferences finances.
        finances.reset();
        clock.reset();
        Tweener::Instance().KillAll();
        BalanceValuesController::Reset();
    }

    void Start()
    {
        DaySteps steps;
        // The step captures this and looks finances up when it runs, so it can be registered
        // before the books exist. The first tick must still wait until Start has returned.
        steps.monthly = { { "finances", [this] { finances->MonthlyUpdate(); } } };
        steps.quarterly = { { "rivals", [this] { journal.push_back("quarter"); } } };
        clock = std::make_unique<TimeController>(std::move(steps), &host);
        clock->LoadData();
        finances = std::make_unique<FinancesController>(services);
        finances->LoadData();
    }

    void SetBalance(std::int64_t balance)
    {
        // Adds the difference, which may be negative: from 9999 to -15500 it adds -25499. Unlike
        // RemoveMoney, this can leave a balance below the floor, which the test of a bankrupt save
        // needs.
        FinancesController::AddMoney(balance - FinancesController::Balance(), FinancesController::IncomeType::Game);
    }

    /// Runs game days until the first of the next month has passed.
    void RunMonth()
    {
        const int month = TimeController::Month();
        while (TimeController::Month() == month)
            clock->Tick();
    }

    void Wait(float seconds, int frames = 10)
    {
        // Spreads the time over equal frames, as a running game would: Wait(0.4f) makes ten
        // updates of 0.04 seconds.
        for (int frame = 0; frame < frames; ++frame)
            Tweener::Instance().Update(seconds / static_cast<float>(frames));
    }

    SavesController saves;
    QuietHost host;
    StudioServices services;
    std::vector<std::string> journal;
    std::unique_ptr<TimeController> clock;
    std::unique_ptr<FinancesController> finances;
};

using Expense = FinancesController::ExpenseType;

TEST_F(FinancesFixture, RemovingMoneyIsRefusedBelowTheFloorAndOpensTheNoticeOnceOnCrossingZero)
{
    Start();
    SetBalance(50);
    std::vector<std::int64_t> removed;
    FinancesController::OnMoneyRemoved().connect([&](std::int64_t amount, Expense) { removed.push_back(amount); });

    EXPECT_FALSE(FinancesController::RemoveMoney(100, Expense::Marketing));
    EXPECT_EQ(FinancesController::Balance(), 50);
    EXPECT_TRUE(removed.empty());

    // The floor holds even when debt is allowed: 50 - 1000051 would be -1000001 and is refused,
    // while 50 - 100 gives -50 and passes. Without the third argument the same 100 was refused
    // above.
    EXPECT_FALSE(FinancesController::RemoveMoney(1000051, Expense::Marketing, true));
    EXPECT_TRUE(FinancesController::RemoveMoney(100, Expense::Marketing, true));
    EXPECT_EQ(FinancesController::Balance(), -50);
    Wait(0.4f);
    EXPECT_FALSE(finances->LoanNoticeShown());
    Wait(0.2f);
    EXPECT_TRUE(finances->LoanNoticeShown());
    EXPECT_EQ(clock->PanelLayers(), 1);
    finances->CloseLoanPanel();
    EXPECT_EQ(clock->PanelLayers(), 0);

    EXPECT_TRUE(FinancesController::RemoveMoney(10, Expense::Marketing, true));
    Wait(1);
    EXPECT_FALSE(finances->LoanNoticeShown());
    EXPECT_EQ(removed, (std::vector<std::int64_t> { 100, 10 }));
}

TEST_F(FinancesFixture, TheLoanNoticeWaitsForABlockingScreenToClose)
{
    Start();
    SetBalance(0);
    services.blocked = true;
    // Going from exactly 0 to -1 counts as crossing. The delay runs out while the screen is
    // blocked, and the notice must then appear within 0.1 seconds of the release rather than be
    // dropped.
    FinancesController::RemoveMoney(1, Expense::Office, true);
    Wait(2);
    EXPECT_FALSE(finances->LoanNoticeShown());
    services.blocked = false;
    Wait(0.1f, 2);
    EXPECT_TRUE(finances->LoanNoticeShown());
}

TEST_F(FinancesFixture, FansStayWholeTensAndNeverNegative)
{
    Start();
    FinancesController::AddFans(15);
    EXPECT_EQ(FinancesController::Fans(), 10);
    FinancesController::SetFans(20);
    FinancesController::RemoveFans(25);
    EXPECT_EQ(FinancesController::Fans(), 0);
    // A negative number is cut toward zero too: -37 becomes -30, not -40. SetFans keeps the sign.
    FinancesController::SetFans(-37);
    EXPECT_EQ(FinancesController::Fans(), -30);
}

TEST_F(FinancesFixture, ABalanceAtTheTopOfTheRangeStaysThereInsteadOfWrapping)
{
    Start();
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    // This leaves room for 10 more, so the next income would overflow a signed 64-bit sum, which
    // is undefined in C++. The balance must stop at the maximum, and listeners must hear that
    // value.
    SetBalance(top - 10);
    std::int64_t announced = 0;
    sigc::connection listener
        = FinancesController::OnBalanceChanged().connect([&announced](std::int64_t balance) { announced = balance; });
    FinancesController::AddMoney(18'761'245, FinancesController::IncomeType::Consoles);
    listener.disconnect();
    EXPECT_EQ(FinancesController::Balance(), top);
    EXPECT_EQ(announced, top);
    EXPECT_TRUE(FinancesController::RemoveMoney(1'000, Expense::Office));
    EXPECT_EQ(FinancesController::Balance(), top - 1'000);
}

TEST_F(FinancesFixture, TheBalanceShowsWholeThousandsFromTenThousandOn)
{
    Start();
    // Below ten thousand the amount is shown in full; from there the last three digits are cut,
    // not rounded. The limit looks at the size without the sign, so -15500 loses its 500 and
    // becomes -15,000.
    const std::vector<std::pair<std::int64_t, std::string>> cases { { 1234567, "1,234,000$" }, { 9999, "9,999$" },
        { -15500, "-15,000$" }, { 0, "0$" } };
    for (const auto& [balance, text] : cases) {
        SetBalance(balance);
        EXPECT_EQ(FinancesController::GetBalanceString(), text) << balance;
    }
}

TEST_F(FinancesFixture, ANewCompanyStartsWithTheTunableBalanceByDifficulty)
{
    // The start lives in the whole-number map; the division by 100 comes first.
    BalanceValuesController::SetLong("start_balance", 2000050);
    // 2000050 / 100 is 20000 in whole numbers, and the three results are 100, 150 and 80 times
    // that. Multiplying first would give 3000075 for difficulty 1.
    const std::vector<std::pair<int, std::int64_t>> cases { { 0, 2000000 }, { 1, 3000000 }, { 2, 1600000 } };
    for (const auto& [difficulty, balance] : cases) {
        services.difficulty = difficulty;
        finances.reset();
        clock.reset();
        Start();
        EXPECT_EQ(FinancesController::Balance(), balance) << difficulty;
        EXPECT_EQ(FinancesController::Fans(), 0);
        EXPECT_FALSE(FinancesController::HasDebt());
        EXPECT_EQ(FinancesController::GetDebtSum(), 500000);
    }
}

TEST_F(FinancesFixture, TheMonthlyChargeRaisesEachCostAndBacksUpAfterTheWholeDay)
{
    Start();
    std::vector<std::pair<std::int64_t, Expense>> removed;
    FinancesController::OnMoneyRemoved().connect(
        [&](std::int64_t amount, Expense type) { removed.emplace_back(amount, type); });

    // The first of April closes a quarter: its step must be in the backup.
    while (TimeController::Month() < 3)
        RunMonth();
    journal.clear();
    removed.clear();
    services.expenses.clear();
    SetBalance(2000000);
    services.office = 1000000;
    services.salaries = 234567;
    RunMonth();

    EXPECT_EQ(removed,
        (std::vector<std::pair<std::int64_t, Expense>> { { 1000000, Expense::Office }, { 234567, Expense::Salary } }));
    ASSERT_EQ(services.expenses.size(), 1U);
    EXPECT_EQ(services.expenses[0], (std::pair<std::string, std::int64_t> { "monthly_expenses", 1234 }));
    // The monthly step runs before the quarterly one, yet the backup comes last. MonthlyUpdate may
    // not take it on the spot, or the saved day would lack the quarter.
    EXPECT_EQ(journal, (std::vector<std::string> { "quarter", "backup" }));
    EXPECT_TRUE(host.exceptions.empty());
}

TEST_F(FinancesFixture, ALoanIsRepaidMonthlyAndClosesWithinTheMargin)
{
    Start();
    FinancesController::TakeDebt(1, 100000);
    services.instalment = 11000;
    services.repaid = 9500; // ten parts repay 95000, under 10000 short
    std::int64_t debts = 0;
    FinancesController::OnMoneyRemoved().connect([&](std::int64_t amount, Expense type) {
        if (type == Expense::Debts)
            debts += amount;
    });
    // After nine parts 85500 is repaid and 14500 is missing, so the loan stays open; the tenth
    // makes 95000 with 5000 missing and closes it. The eleventh month must charge nothing, which
    // keeps the total at 10 * 11000.
    for (int month = 0; month < 9; ++month)
        RunMonth();
    EXPECT_TRUE(FinancesController::HasDebt());
    RunMonth();
    EXPECT_FALSE(FinancesController::HasDebt());
    EXPECT_EQ(FinancesController::GetDebtPayed(), 95000);
    RunMonth();
    EXPECT_EQ(debts, 110000);
}

TEST_F(FinancesFixture, TheChargeThatCrossesZeroShowsTheNoticeAndOnlyTheChargeCanBankrupt)
{
    Start();
    SetBalance(100);
    services.office = 200;
    RunMonth();
    EXPECT_EQ(FinancesController::Balance(), -100);
    Wait(2.4f);
    EXPECT_FALSE(finances->LoanNoticeShown());
    Wait(0.3f);
    EXPECT_TRUE(finances->LoanNoticeShown());
    finances->CloseLoanPanel();

    services.office = 2000000;
    services.backups = 0;
    journal.clear();
    // -100 - 2000000 is far below the floor, and unlike RemoveMoney the charge is not refused but
    // ends the company, with no wait before the screen. The run stops on the first of March, so no
    // quarter entry is expected either.
    RunMonth();
    EXPECT_TRUE(finances->BankruptcyShown());
    EXPECT_FALSE(finances->BackupButtonEnabled());
    EXPECT_EQ(journal, (std::vector<std::string> {})); // no backup of a bankrupt company
    EXPECT_TRUE(TimeController::IsPaused());
    finances->OpenBackups();
    EXPECT_FALSE(finances->BackupsPageShown());
    finances->FinishGame();
    EXPECT_EQ(services.menuLoads, 1);
}

TEST_F(FinancesFixture, ABankruptSaveShowsTheScreenShortlyAfterLoading)
{
    Start();
    SetBalance(-1000001);
    FinancesController::SetFans(120);
    SavesController::OnSaveEvent().emit();
    const std::string stored = SavesController::GetFile(FinancesController::FileKey, "");
    finances.reset();
    clock.reset();
    // Overwrites the shared balance while no controller exists, so the -1000001 found after Start
    // must have come from the record.
    SetBalance(5);

    services.backups = 2;
    Start();
    EXPECT_EQ(FinancesController::Balance(), -1000001);
    EXPECT_EQ(FinancesController::Fans(), 120);
    EXPECT_FALSE(finances->BankruptcyShown());
    Wait(0.2f, 4);
    EXPECT_TRUE(finances->BankruptcyShown());
    EXPECT_TRUE(finances->BackupButtonEnabled());
    EXPECT_TRUE(finances->BackupNames().empty());
    finances->OpenBackups();
    EXPECT_EQ(finances->BackupNames().size(), 2U);
    services.restoreWorks = false;
    finances->RestoreBackup(1);
    EXPECT_EQ(services.restored, (std::vector<int> { 1 }));
    EXPECT_TRUE(finances->BackupsPageShown()) << "a backup that cannot be restored leaves the choice open";
    EXPECT_TRUE(finances->RestoreFailed());
    services.restoreWorks = true;
    finances->RestoreBackup(0);
    EXPECT_FALSE(finances->RestoreFailed());

    finances->Save();
    EXPECT_EQ(SavesController::GetFile(FinancesController::FileKey, ""), stored);
}

TEST_F(FinancesFixture, ARecordThatCannotBeReadKeepsTheBooksAndTheirListeners)
{
    Start();
    SetBalance(777);
    int changes = 0;
    FinancesController::OnBalanceChanged().connect([&](std::int64_t) { ++changes; });
    SavesController::SetFile(FinancesController::FileKey, "{\"balance\":\"lots\"}");
    EXPECT_THROW(finances->LoadData(), RecordError);
    // The failed load must leave the balance alone, announce no change and keep the listener
    // connected: the single change counted comes from the AddMoney below.
    EXPECT_EQ(FinancesController::Balance(), 777);
    FinancesController::AddMoney(1, FinancesController::IncomeType::Game);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace brannoch::testing
