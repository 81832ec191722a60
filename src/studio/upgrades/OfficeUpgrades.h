#pragma once

#include <cstdint>

namespace brannoch {

class ActionReports;
class OfficeMoves;

/// The offices section of the upgrades app: a selection that walks the list of offices, buying the next office and
/// selling the current one. A sale takes a second press within a few seconds; moving the selection or closing the
/// app disarms it.
class OfficeUpgrades {
public:
    static constexpr float SellArmedTime = 3;

    enum class BuyButton { Hidden, Buy, Sell };
    enum class Result { Nothing, Bought, Sold, Armed, Refused };

    /// Both must outlive the section.
    OfficeUpgrades(OfficeMoves& offices, ActionReports& reports);

    /// The next office when there is one, else the current; the button shows again.
    void ResetSelection();
    std::int32_t Selection() const { return _selOffice; }
    /// False, only the error feedback, past either end of the list.
    bool ChangeOffice(int step);
    BuyButton Button() const;
    /// The staff would not fit into the office one level down.
    bool SaleNeedsFiring() const;

    /// Buys the selected next office, or presses the sale.
    Result BuyButtonClick();
    bool SaleArmed() const { return _sellButtonClicked; }
    /// The frame's step: an armed sale runs out. True when it just disarmed.
    bool Update(float seconds);
    /// Disarms a sale, as when the app closes.
    void Disarm();

    /// Current level over the highest level.
    float GetOfficesProgress() const;

private:
    Result Sell();

    OfficeMoves& _offices;
    ActionReports& _reports;
    std::int32_t _selOffice = 0;
    bool _sellButtonClicked = false;
    float _sellButtonDelay = 0;
    /// After a purchase or a sale the button is gone until the selection moves or the app opens again, so quick
    /// presses cannot run on into selling what was just bought.
    bool _buttonSpent = false;
};

} // namespace brannoch
