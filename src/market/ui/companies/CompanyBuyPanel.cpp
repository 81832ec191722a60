/*
 * Drives one purchase offer for a company and turns its state into text for the scene.
 * initCompanyBuyPanel builds a fresh purchase object, the slider changes its chance, and
 * offerButtonClicked makes the offer and records the answer. The getters read that shared object
 * and the recorded answer, and fall back to defaults until a purchase has been opened. The slots
 * emit changed at their end so that bindings read again.
 */
#include "CompanyBuyPanel.h"

#include "core/data/Company.h"
#include "core/finances/FinancesController.h"
#include "core/text/StringUtility.h"
#include "interface/audio/Feedback.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompanyAcquisitions.h"
#include "market/companiesapp/CompaniesAppServices.h"

#include <fmt/format.h>

namespace brannoch {

CompanyBuyPanel::CompanyBuyPanel(QObject* parent)
    : QObject(parent)
{ }

CompanyBuyPanel::~CompanyBuyPanel() = default;

QString CompanyBuyPanel::balanceText() const
{
    return Q(Cap("balance") + ": " + StringUtility::ToFormattedString(FinancesController::Balance(), true) + "$");
}

QString CompanyBuyPanel::balanceFormat() const
{
    // Plain concatenation leaves the {0} in the text, so the scene can put its own running number
    // there.
    return Q(Cap("balance") + ": {0}$");
}

double CompanyBuyPanel::balance() const
{
    // Cuts the balance to whole thousands: 12,345 becomes 12,000.
    return static_cast<double>(FinancesController::Balance() / 1000 * 1000);
}

QString CompanyBuyPanel::successChanceText() const
{
    const std::int32_t percent = _purchase ? _purchase->ChancePercent() : 0;
    return Q(fmt::format("{0}: {1}%", Cap("success_chance"), percent));
}

QString CompanyBuyPanel::offerText() const
{
    // An answered offer hides the price, so these two checks must come before the price text.
    if (_result == 1)
        return Q(Cap("offer_accepted"));
    if (_result == 2)
        return Q(Cap("offer_denied"));
    const std::int64_t offer = _purchase ? _purchase->Offer() : 0;
    // The pattern comes from the translations at run time, so fmt::runtime is needed to skip the
    // compile-time format check.
    return Q(fmt::format(fmt::runtime(Cap("offer_x")), StringUtility::ToFormattedString3Symbols(offer)));
}

bool CompanyBuyPanel::offerRed() const
{
    // Once the offer is answered the text no longer shows a price, so the red mark goes too.
    return _purchase && _result == 0 && !_purchase->Affordable();
}

qreal CompanyBuyPanel::chance() const
{
    return _purchase ? _purchase->Chance() : CompanyPurchase::StartChance;
}

void CompanyBuyPanel::initCompanyBuyPanel(const QString& companyKey)
{
    Guarded("Opening the purchase panel", [&] {
        CompaniesAppServices* services = CompaniesAppServices::Current();
        if (!services)
            return;
        _purchase = std::make_unique<CompanyPurchase>(*services);
        _purchase->Open(companyKey.toStdString());
        // Clears the answer left by the company shown before; otherwise offerText would still
        // report it.
        _result = 0;
        const Company* company = CompaniesController::GetCompany(_purchase->CompanyKey());
        const std::int64_t revenue = company ? CompanyPurchase::LastRevenue(*company) : 0;
        // The money shown is a third of the last revenue in integer division, so 1,000 gives 333,
        // while the research points are worked out from the whole revenue.
        _monthlyIncomeText = Q(fmt::format("{0}: {1} & {2}{3}", Cap("expected_monthly_income"),
            StringUtility::ToFormattedString3Symbols(revenue / 3),
            CompanyAcquisitions::GetMonthlyResearchPointsGeneration(revenue), "<sprite=2>"));
    });
    Q_EMIT changed();
}

void CompanyBuyPanel::offerSliderChanged(qreal value)
{
    if (_purchase)
        _purchase->SetChance(value);
    Q_EMIT changed();
}

int CompanyBuyPanel::offerButtonClicked()
{
    // Stays 3 when there is no purchase, the offer was already made or the company is gone. These
    // codes differ from _result, where 1 is accepted and 2 refused.
    int outcome = 3;
    Guarded("Making an offer", [&] {
        if (!_purchase)
            return;
        switch (_purchase->MakeOffer()) {
        case CompanyPurchase::Outcome::Accepted:
            _result = 1;
            outcome = 0;
            Feedback::Success();
            break;
        case CompanyPurchase::Outcome::Refused:
            _result = 2;
            outcome = 1;
            Feedback::Error();
            break;
        // Leaves _result at 0, so the panel keeps showing the price.
        case CompanyPurchase::Outcome::BalanceShort:
            outcome = 2;
            Feedback::Error();
            break;
        case CompanyPurchase::Outcome::AlreadyOffered:
        case CompanyPurchase::Outcome::CompanyGone:
            break;
        }
    });
    Q_EMIT changed();
    return outcome;
}

} // namespace brannoch
