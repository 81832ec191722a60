#pragma once

#include "core/finances/FinancesServices.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The company's money and fans, its one open loan and its fixed monthly costs. Everything that pays or earns goes
/// through here, and every screen that shows money follows its four events. The balance may go below zero down to
/// minus the largest loan; only the monthly charge can take it further, and then the company is bankrupt.
///
/// One lives in the game scene; the balance, the fans, the loan and the events are shared, as every component
/// reaches them without holding the scene.
class FinancesController : public SoleInstance<FinancesController, "a finances controller"> {
public:
    /// Kinds of income; their numbers are stored in the statistics.
    enum class IncomeType {
        Game,
        Companies,
        Investments,
        RandomEvents,
        Awards,
        Debts,
        DevelopmentTools,
        Tasks,
        PropertySale,
        Consoles,
        Shop,
        Sandbox
    };
    /// Kinds of expense; their numbers are stored in the statistics.
    enum class ExpenseType {
        Development,
        Office,
        Salary,
        Researching,
        Upgrades,
        EmployeesSearch,
        Marketing,
        EmergencyExpenses,
        Charity,
        Certification,
        Investments,
        Debts,
        DevelopmentTools,
        Studies,
        GamesMaintenance,
        ConsolesCreation,
        ConsolesManufacturing,
        ConsolesMaintenance,
        Sandbox
    };

    /// The type's name as the books and statistics key it: "RandomEvents" becomes "random_events".
    static std::string IncomeKey(IncomeType type);
    static std::string ExpenseKey(ExpenseType type);

    /// The stored record "finances_data".
    struct SaveData {
        std::int64_t balance = 0;
        std::int64_t fans = 0;
        bool hasDebt = false;
        int debtType = 0;
        int debtSum = 500000;
        int debtPayed = 0;

        bool operator==(const SaveData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("balance", self.balance);
            field("fans", self.fans);
            field("hasDebt", self.hasDebt);
            field("debtType", self.debtType);
            field("debtSum", self.debtSum);
            field("debtPayed", self.debtPayed);
        }
    };

    static constexpr const char* FileKey = "finances_data";
    static constexpr float LoanNoticeDelay = 0.5f;
    static constexpr float MonthlyLoanNoticeDelay = 2.5f;
    static constexpr float LoadBankruptcyCheckDelay = 0.1f;
    /// A loan is closed once this little of it is left, which absorbs the rounding of the monthly parts.
    static constexpr int DebtCloseMargin = 10000;

    /// `services` must outlive the controller.
    explicit FinancesController(FinancesServices& services);
    ~FinancesController();

    static std::int64_t Balance() { return _balance; }
    static std::int64_t Fans() { return _fans; }
    static const SaveData& Data() { return _data; }

    static void AddMoney(std::int64_t add, IncomeType type);
    /// False, changing nothing, when the balance cannot pay: below the amount, or with `underZero` below minus the
    /// largest loan afterwards.
    static bool RemoveMoney(std::int64_t remove, ExpenseType type, bool underZero = false);
    static void AddFans(std::int64_t add);
    /// Never below 0.
    static void RemoveFans(std::int64_t remove);
    static void SetFans(std::int64_t value);

    /// Opens a loan; the finance app pays the money out.
    static void TakeDebt(int type, int sum);
    static bool HasDebt() { return _data.hasDebt; }
    static int GetDebtType() { return _data.debtType; }
    static int GetDebtSum() { return _data.debtSum; }
    static int GetDebtPayed() { return _data.debtPayed; }
    static void CloseDebt() { _data.hasDebt = false; }

    /// The largest loan the company can have at its current price.
    static std::int64_t MaxLoan();
    /// "1,234,000$": whole thousands from 10000 on.
    static std::string GetBalanceString();
    /// The balance as its text shows it: from ten thousand on, in whole thousands.
    static std::int64_t GetShownBalance();

    /// The monthly step: office, salaries and the loan instalment, then the bankruptcy screen or the backup.
    void MonthlyUpdate();
    /// Opens the bankruptcy screen when the balance is below minus the largest loan.
    void CheckForBankruptcy();

    /// The loan notice: after `delay` seconds and once no blocking screen is open, it pauses the game and shows.
    void ShowLoanPanel(float delay);
    void CloseLoanPanel();
    bool LoanNoticeShown() const { return _loanNoticeShown; }
    /// The notice's text, with the largest loan.
    std::string LoanText() const;

    bool BankruptcyShown() const { return _bankruptShown; }
    bool BackupButtonEnabled() const { return _backupButtonEnabled; }
    bool BackupsPageShown() const { return _backupsPageShown; }
    /// Turns the bankruptcy screen to the list of the slot's backups.
    void OpenBackups();
    /// The backups the list offers; empty while the list is not open.
    std::vector<std::string> BackupNames() const;
    /// Chosen from the list: restores that backup. When it cannot be restored the list stays open and says so.
    void RestoreBackup(int index);
    bool RestoreFailed() const { return _restoreFailed; }
    void FinishGame();

    /// Reads the record of the loaded slot, or starts a new company's books, and from then on writes it on every
    /// save. Throws RecordError for a record that cannot be read.
    void LoadData();
    void Save();

    static sigc::signal<void(std::int64_t)>& OnBalanceChanged();
    static sigc::signal<void(std::int64_t, std::int64_t, IncomeType)>& OnMoneyAdded();
    static sigc::signal<void(std::int64_t, ExpenseType)>& OnMoneyRemoved();
    static sigc::signal<void(std::int64_t)>& OnFansNumberChanged();

    /// Raised when the loan notice or the bankruptcy screen opens, closes or turns a page.
    sigc::signal<void()> onPanelsChanged;

private:
    static std::int64_t RoundFans(std::int64_t fans) { return fans / 10 * 10; }
    void ShowBankruptcy(bool takePause);

    static inline std::int64_t _balance = 0;
    static inline std::int64_t _fans = 0;
    static SaveData _data;

    FinancesServices& _services;
    sigc::connection _saveConnection;
    bool _loanNoticeShown = false;
    bool _bankruptShown = false;
    bool _backupButtonEnabled = false;
    bool _backupsPageShown = false;
    bool _restoreFailed = false;
    bool _pauseHeldByBankruptcy = false;
};

} // namespace brannoch
