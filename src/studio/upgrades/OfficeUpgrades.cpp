/*
 * Buys and sells the studio's offices one level at a time, around a selected level. BuyButtonClick
 * acts on what Button derives from the selection, the current level and the spent flag, so the
 * shown button and the press agree. A sale passes through Sell twice, first arming and then
 * selling, and Update has to run each frame for the arming to expire. A purchase or sale sets the
 * spent flag, which ChangeOffice and ResetSelection clear.
 */
#include "studio/upgrades/OfficeUpgrades.h"

#include "core/finances/FinancesController.h"
#include "studio/finances/ActionReports.h"
#include "studio/upgrades/OfficeMoves.h"

#include <string>

namespace brannoch {

OfficeUpgrades::OfficeUpgrades(OfficeMoves& offices, ActionReports& reports)
    : _offices(offices)
    , _reports(reports)
{
    ResetSelection();
}

void OfficeUpgrades::ResetSelection()
{
    const std::int32_t current = _offices.CurrentOfficeLevel();
    _selOffice = current < _offices.MaxOfficeLevel() ? current + 1 : current;
    _buttonSpent = false;
    Disarm();
}

bool OfficeUpgrades::ChangeOffice(int step)
{
    const std::int32_t next = _selOffice + step;
    if (next < 0 || next > _offices.MaxOfficeLevel())
        return false;
    _selOffice = next;
    _buttonSpent = false;
    // An armed sale belongs to the office it was armed on.
    Disarm();
    return true;
}

OfficeUpgrades::BuyButton OfficeUpgrades::Button() const
{
    const std::int32_t current = _offices.CurrentOfficeLevel();
    if (_buttonSpent)
        return BuyButton::Hidden;
    if (_selOffice == current + 1)
        return BuyButton::Buy;
    // Level 0 has nothing below it to move into, so it cannot be sold. With the studio at level 1,
    // selection 2 buys, 1 sells, and 0 or 3 shows no button.
    if (_selOffice == current && _selOffice > 0)
        return BuyButton::Sell;
    return BuyButton::Hidden;
}

bool OfficeUpgrades::SaleNeedsFiring() const
{
    const std::int32_t current = _offices.CurrentOfficeLevel();
    return current > 0 && _offices.EmployeesNumber() > _offices.GetOffice(current - 1).capacity;
}

OfficeUpgrades::Result OfficeUpgrades::BuyButtonClick()
{
    const std::int32_t current = _offices.CurrentOfficeLevel();
    switch (Button()) {
    case BuyButton::Sell:
        return Sell();
    case BuyButton::Buy: {
        const Office& office = _offices.GetOffice(_selOffice);
        if (FinancesController::Balance() < office.price || _offices.ResearchPoints() < office.researchPoints)
            return Result::Refused;
        // The points were checked above and the money goes first, so a refused payment leaves
        // points and office untouched.
        if (!FinancesController::RemoveMoney(office.price, FinancesController::ExpenseType::Upgrades, false))
            return Result::Refused;
        _offices.AddResearchPoints(-office.researchPoints);
        _offices.UpdateOffice(_selOffice);
        _buttonSpent = true;
        // Reported levels count from 1: a move from level 0 to level 1 sends "1" and "2".
        _reports.ReportAction("OfficeUpgrade",
            { std::to_string(current + 1), std::to_string(_selOffice + 1), std::to_string(office.capacity) });
        return Result::Bought;
    }
    default:
        return Result::Nothing;
    }
}

OfficeUpgrades::Result OfficeUpgrades::Sell()
{
    if (!_sellButtonClicked) {
        _sellButtonClicked = true;
        _sellButtonDelay = SellArmedTime;
        return Result::Armed;
    }
    // A refusal leaves the sale armed with its time still running, so a further press within that
    // time tries again.
    if (SaleNeedsFiring())
        return Result::Refused;
    const std::int32_t current = _offices.CurrentOfficeLevel();
    FinancesController::AddMoney(_offices.GetOffice(current).price / 4, FinancesController::IncomeType::PropertySale);
    Disarm();
    _offices.UpdateOffice(current - 1);
    // The selection is now one above the current office, which Button would otherwise offer to buy
    // straight back.
    _buttonSpent = true;
    return Result::Sold;
}

bool OfficeUpgrades::Update(float seconds)
{
    if (!_sellButtonClicked)
        return false;
    _sellButtonDelay -= seconds;
    if (_sellButtonDelay > 0)
        return false;
    Disarm();
    return true;
}

void OfficeUpgrades::Disarm()
{
    _sellButtonClicked = false;
    _sellButtonDelay = 0;
}

float OfficeUpgrades::GetOfficesProgress() const
{
    const std::int32_t max = _offices.MaxOfficeLevel();
    return max <= 0 ? 0.0f : static_cast<float>(_offices.CurrentOfficeLevel()) / static_cast<float>(max);
}

} // namespace brannoch
