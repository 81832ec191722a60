#pragma once

#include "core/company/CompanyServices.h"
#include "core/finances/FinancesServices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch::testing {

/// The books' surroundings for a test that only needs the books to exist: no costs, no backups, nothing blocked.
class QuietBooks : public FinancesServices {
public:
    std::int64_t OfficeExpenses() const override { return 0; }
    std::int64_t TotalSalary() const override { return 0; }
    std::int64_t DebtMonthlyPayment(int, int) const override { return 0; }
    std::int64_t DebtAddMoney(int, int) const override { return 0; }
    std::int64_t CompanyPrice() const override { return 0; }
    int Difficulty() const override { return 0; }
    int BackupsCount() const override { return 0; }
    std::vector<std::string> BackupNames() const override { return {}; }
    bool RestoreBackup(int) override { return false; }
    void MakeBackup() override { }
    void ShowExpense(const std::string&, std::int64_t) override { }
    bool ScreenBlocked() const override { return false; }
    void LoadMainMenu() override { }
};

/// The company record's surroundings for a test that only needs the record to exist: every name is free and no
/// panel opens.
class QuietCompany : public CompanyServices {
public:
    void AddPlatformGame(const std::string&, int) override { }
    bool CheckRivalGameName(const std::string&) const override { return true; }
    bool CheckPlatformName(const std::string&) const override { return true; }
    float ConsoleStaffSpeed() const override { return 1; }
    void EnableDevelopmentProcessPanel() override { }
    void EnableConsoleDevelopmentPanel() override { }
    void DisableDevelopmentPanel() override { }
};

/// Both, for a fixture that serves the books and the company record itself.
class QuietStudio : public QuietBooks, public QuietCompany { };

} // namespace brannoch::testing
