/*
 * Keeps balance, fans and loan in static state, while one instance runs the monthly charge, the
 * panels and the saving. A change of money or fans writes the state first and emits afterwards, so
 * listeners can read the new value. LoadData has to run before listeners subscribe, since it
 * clears the four static events. A charge that takes the balance from zero or more to below zero
 * leads to the loan notice; a monthly charge that ends below minus the largest loan opens the
 * bankruptcy screen instead.
 */
#include "core/finances/FinancesController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/balance/Conversions.h"
#include "core/balance/GameBalanceAlgorithms.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "core/utility/Saturating.h"
#include "platform/time/Tweener.h"

#include <array>
#include <string_view>

namespace brannoch {

namespace {

constexpr int DifficultyEasy = 1;
constexpr int DifficultyHard = 2;

/// Whole thousands, toward zero: what the money texts show of large sums.
std::int64_t TruncateToThousands(std::int64_t value)
{
    return value / 1000;
}

} // namespace

FinancesController::SaveData FinancesController::_data {};

FinancesController::FinancesController(FinancesServices& services)
    : _services(services)
{ }

FinancesController::~FinancesController()
{
    // The save handler and the tweens capture this, so both must be gone before the object is.
    _saveConnection.disconnect();
    Tweener::Instance().Kill(this);
    if (_pauseHeldByBankruptcy || _loanNoticeShown)
        TimeController::Panel(false);
}

std::string FinancesController::IncomeKey(IncomeType type)
{
    // Indexed by the enumerator's number, so the names must stand in enum order; a type added
    // without a name here makes at() throw std::out_of_range.
    static constexpr std::array<std::string_view, 12> names { "Game", "Companies", "Investments", "RandomEvents",
        "Awards", "Debts", "DevelopmentTools", "Tasks", "PropertySale", "Consoles", "Shop", "Sandbox" };
    return StringUtility::ConvertToKey(names.at(static_cast<std::size_t>(type)));
}

std::string FinancesController::ExpenseKey(ExpenseType type)
{
    static constexpr std::array<std::string_view, 19> names { "Development", "Office", "Salary", "Researching",
        "Upgrades", "EmployeesSearch", "Marketing", "EmergencyExpenses", "Charity", "Certification", "Investments",
        "Debts", "DevelopmentTools", "Studies", "GamesMaintenance", "ConsolesCreation", "ConsolesManufacturing",
        "ConsolesMaintenance", "Sandbox" };
    return StringUtility::ConvertToKey(names.at(static_cast<std::size_t>(type)));
}

sigc::signal<void(std::int64_t)>& FinancesController::OnBalanceChanged()
{
    static sigc::signal<void(std::int64_t)> event;
    return event;
}

sigc::signal<void(std::int64_t, std::int64_t, FinancesController::IncomeType)>& FinancesController::OnMoneyAdded()
{
    static sigc::signal<void(std::int64_t, std::int64_t, IncomeType)> event;
    return event;
}

sigc::signal<void(std::int64_t, FinancesController::ExpenseType)>& FinancesController::OnMoneyRemoved()
{
    static sigc::signal<void(std::int64_t, ExpenseType)> event;
    return event;
}

sigc::signal<void(std::int64_t)>& FinancesController::OnFansNumberChanged()
{
    static sigc::signal<void(std::int64_t)> event;
    return event;
}

void FinancesController::AddMoney(std::int64_t add, IncomeType type)
{
    // A studio that has outgrown the number range keeps the largest balance it can hold.
    _balance = Saturating::Add(_balance, add);
    OnMoneyAdded().emit(add, _balance, type);
    OnBalanceChanged().emit(_balance);
}

std::int64_t FinancesController::MaxLoan()
{
    // Without a controller there is no company price to ask for, so the limit is the one for a
    // price of 0.
    return Exists() ? GameBalanceAlgorithms::MaxLoan(Instance()._services.CompanyPrice())
                    : GameBalanceAlgorithms::MaxLoan(0);
}

bool FinancesController::RemoveMoney(std::int64_t remove, ExpenseType type, bool underZero)
{
    // With a largest loan of 1,000 and a balance of 200, underZero lets 1,200 go, ending exactly
    // at -1,000, but refuses 1,201. Without it, 200 is the most that can be paid.
    if (underZero) {
        if (_balance - remove < -MaxLoan())
            return false;
    } else if (_balance < remove) {
        return false;
    }
    _balance -= remove;
    OnMoneyRemoved().emit(remove, type);
    OnBalanceChanged().emit(_balance);
    // Holds only for the payment that crosses zero: 300 less 500 gives the notice, while a further
    // 100 from -200 does not repeat it.
    if (_balance < 0 && _balance + remove >= 0 && Exists())
        Instance().ShowLoanPanel(LoanNoticeDelay);
    return true;
}

void FinancesController::AddFans(std::int64_t add)
{
    // Rounding cuts to whole tens toward zero, so 1,230 plus 7 stays 1,230, whereas RemoveFans
    // taking 7 from 1,230 leaves 1,220.
    _fans = RoundFans(_fans + add);
    OnFansNumberChanged().emit(_fans);
}

void FinancesController::RemoveFans(std::int64_t remove)
{
    const std::int64_t fans = RoundFans(_fans - remove);
    _fans = fans < 0 ? 0 : fans;
    OnFansNumberChanged().emit(_fans);
}

void FinancesController::SetFans(std::int64_t value)
{
    _fans = RoundFans(value);
    OnFansNumberChanged().emit(_fans);
}

void FinancesController::TakeDebt(int type, int sum)
{
    // Replaces whatever loan was recorded and starts its repayment at zero; the balance is not
    // touched.
    _data.debtSum = sum;
    _data.debtPayed = 0;
    _data.debtType = type;
    _data.hasDebt = true;
}

std::string FinancesController::GetBalanceString()
{
    return StringUtility::FormatInt(GetShownBalance()) + "$";
}

std::int64_t FinancesController::GetShownBalance()
{
    // 1,234,567 shows as 1,234,000 and -12,345 as -12,000, while 9,999 stays exact.
    return (_balance >= 10000 || _balance <= -10000) ? TruncateToThousands(_balance) * 1000 : _balance;
}

void FinancesController::MonthlyUpdate()
{
    const std::int64_t office = _services.OfficeExpenses();
    const std::int64_t salaries = _services.TotalSalary();
    std::int64_t instalment = 0;
    if (_data.hasDebt) {
        instalment = _services.DebtMonthlyPayment(_data.debtType, _data.debtSum);
        // The instalment charged and the part credited to the loan are separate amounts. The
        // credit is added in 64 bits before being narrowed to the stored int.
        _data.debtPayed = Conversions::Narrow(
            static_cast<std::int64_t>(_data.debtPayed) + _services.DebtAddMoney(_data.debtType, _data.debtSum));
        // A loan of 500,000 closes at 490,000 repaid. The instalment was fixed above, so the
        // closing month is still charged.
        if (_data.debtPayed >= _data.debtSum - DebtCloseMargin)
            _data.hasDebt = false;
    }
    const std::int64_t total = office + salaries + instalment;
    // Taken in one step with no check against the limit, unlike RemoveMoney. The events follow, so
    // a listener to the first expense already sees the balance after all of them.
    _balance -= total;
    OnMoneyRemoved().emit(office, ExpenseType::Office);
    OnMoneyRemoved().emit(salaries, ExpenseType::Salary);
    if (instalment > 0)
        OnMoneyRemoved().emit(instalment, ExpenseType::Debts);
    OnBalanceChanged().emit(_balance);
    _services.ShowExpense("monthly_expenses", TruncateToThousands(total));

    // A balance of exactly minus the largest loan still passes. Returning here means that a
    // bankrupt month schedules neither a backup nor the loan notice.
    if (_balance < -MaxLoan()) {
        ShowBankruptcy(true);
        return;
    }
    // The backup must hold the whole day, the later monthly, quarterly and yearly steps included.
    TimeController::RunAfterDay([this] { _services.MakeBackup(); });
    if (_balance < 0 && _balance + total >= 0)
        ShowLoanPanel(MonthlyLoanNoticeDelay);
}

void FinancesController::CheckForBankruptcy()
{
    if (_balance < -MaxLoan())
        ShowBankruptcy(false);
}

void FinancesController::ShowBankruptcy(bool takePause)
{
    // Nothing in this class resets the flag, so the screen opens once per controller, and the
    // backup button keeps the state it had at that moment.
    if (_bankruptShown)
        return;
    _backupButtonEnabled = _services.BackupsCount() > 0;
    _backupsPageShown = false;
    _restoreFailed = false;
    _bankruptShown = true;
    if (takePause) {
        TimeController::Panel(true);
        _pauseHeldByBankruptcy = true;
    }
    onPanelsChanged.emit();
}

void FinancesController::ShowLoanPanel(float delay)
{
    Tweener::Instance().Delay(this, delay, [this] {
        // Returning true keeps the check running while another screen blocks; false ends it.
        Tweener::Instance().Every(this, [this](float) {
            if (_services.ScreenBlocked())
                return true;
            // Two notices can be waiting at once; the second must not take another pause, because
            // CloseLoanPanel releases only one.
            if (!_loanNoticeShown) {
                TimeController::Panel(true);
                _loanNoticeShown = true;
                onPanelsChanged.emit();
            }
            return false;
        });
    });
}

void FinancesController::CloseLoanPanel()
{
    if (!_loanNoticeShown)
        return;
    _loanNoticeShown = false;
    TimeController::Panel(false);
    onPanelsChanged.emit();
}

std::string FinancesController::LoanText() const
{
    return Format(LanguageController::GetCapString("loan_text"), StringUtility::FormatInt(MaxLoan()));
}

void FinancesController::OpenBackups()
{
    if (!_bankruptShown || !_backupButtonEnabled)
        return;
    _backupsPageShown = true;
    onPanelsChanged.emit();
}

std::vector<std::string> FinancesController::BackupNames() const
{
    return _backupsPageShown ? _services.BackupNames() : std::vector<std::string>();
}

void FinancesController::RestoreBackup(int index)
{
    if (!_backupsPageShown)
        return;
    // Cleared before the attempt, so an earlier failure does not linger into this one.
    _restoreFailed = false;
    if (_services.RestoreBackup(index))
        return;
    _restoreFailed = true;
    onPanelsChanged.emit();
}

void FinancesController::FinishGame()
{
    _services.LoadMainMenu();
}

void FinancesController::LoadData()
{
    SaveData data;
    std::int64_t balance = 0;
    std::string json;
    const bool stored = SavesController::TryGetFile(FileKey, json);
    if (stored) {
        data = RecordJson::FromText<SaveData>(json);
        balance = data.balance;
    } else {
        const std::int64_t start = BalanceValuesController::GetLong("start_balance", 1000000);
        const int difficulty = _services.Difficulty();
        // A percentage of the start balance: with 1,000,000, easy gives 1,500,000, hard 800,000
        // and any other difficulty 1,000,000. Dividing first drops the last two digits of the
        // configured value.
        const std::int64_t multiplier = difficulty == DifficultyEasy ? 150 : difficulty == DifficultyHard ? 80 : 100;
        balance = start / 100 * multiplier;
    }
    // Read first, switch after: a record that fails leaves the books and the listeners as they were.
    OnBalanceChanged().clear();
    OnMoneyAdded().clear();
    OnMoneyRemoved().clear();
    OnFansNumberChanged().clear();
    _data = data;
    _balance = balance;
    _fans = stored ? data.fans : 0;
    // Dropping the previous connection keeps a second load from saving twice on each save event.
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
    // Only a stored balance can already be below the limit when loaded. This check opens the
    // screen without taking a pause.
    if (stored)
        Tweener::Instance().Delay(this, LoadBankruptcyCheckDelay, [this] { CheckForBankruptcy(); });
}

void FinancesController::Save()
{
    // The live balance and fans are kept outside the record and copied in only here, so between
    // saves Data() may show older values for both.
    _data.balance = _balance;
    _data.fans = _fans;
    SavesController::SetFile(FileKey, RecordJson::ToText(_data));
}

} // namespace brannoch
