#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// What the company's books need from the rest of the studio: the office and the staff that cost money each month,
/// the loan tiers of the finance app, the company's price that bounds the loan, and the slot's backups. The game
/// scene answers it from those components as they join the game.
class FinancesServices {
public:
    virtual ~FinancesServices() = default;

    /// The monthly expenses of the current office.
    virtual std::int64_t OfficeExpenses() const = 0;
    virtual std::int64_t TotalSalary() const = 0;
    /// The monthly instalment of a loan of this tier and sum.
    virtual std::int64_t DebtMonthlyPayment(int type, int sum) const = 0;
    /// The part of the borrowed sum an instalment repays.
    virtual std::int64_t DebtAddMoney(int type, int sum) const = 0;
    virtual std::int64_t CompanyPrice() const = 0;
    /// The loaded slot's difficulty: 0 normal, 1 easy, 2 hard.
    virtual int Difficulty() const = 0;
    virtual int BackupsCount() const = 0;
    /// The loaded slot's backups as the list shows them, newest first.
    virtual std::vector<std::string> BackupNames() const = 0;
    /// Restores backup `index` of BackupNames into the loaded slot and reloads the game from it; false when the
    /// backup could not be restored and the game on screen stays as it was.
    virtual bool RestoreBackup(int index) = 0;
    /// Saves the slot and copies it as the monthly backup.
    virtual void MakeBackup() = 0;
    /// Shows an expense of the month as a passing text; `thousands` is the amount in whole thousands.
    virtual void ShowExpense(const std::string& key, std::int64_t thousands) = 0;
    /// True while a screen that must not be covered is open.
    virtual bool ScreenBlocked() const = 0;
    /// Leaves for the main menu, saving first.
    virtual void LoadMainMenu() = 0;
};

} // namespace brannoch
