#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

class CompaniesAppServices;
struct Company;

/// The offer the player makes for a rival on its purchase panel: the chance of acceptance he sets, the price that
/// chance costs, and the one offer a showing of the panel allows. A refused offer keeps the company from selling for
/// a while; an accepted one makes it the player's.
class CompanyPurchase {
public:
    static constexpr double StartChance = 0.6;
    /// Days a refused offer blocks new ones.
    static constexpr std::int32_t RefusalDays = 60;

    enum class Outcome { AlreadyOffered, BalanceShort, Accepted, Refused, CompanyGone };

    explicit CompanyPurchase(CompaniesAppServices& services);

    /// The panel opens on the rival: the chance starts at its default and no offer has been made.
    void Open(const std::string& companyKey);
    /// A chance from 0 to 1; outside values are held at the ends.
    void SetChance(double chance);

    const std::string& CompanyKey() const { return _companyKey; }
    double Chance() const { return _chance; }
    std::int32_t ChancePercent() const { return ChancePercentOf(_chance); }
    std::int64_t Offer() const;
    bool Affordable() const;
    bool Offered() const { return _offered; }

    /// Makes the offer: refused before any draw while the balance is short (which leaves the offer to make), else a
    /// draw of the interface's generator decides and the purchase or the refusal takes effect.
    Outcome MakeOffer();

    /// The price of a chance: the company's value times (chance + 0.5), in whole thousands, never below 0.
    static std::int64_t OfferFor(std::int64_t companyPrice, double chance);
    static std::int32_t ChancePercentOf(double chance);
    /// What an owned company would yield a month: a third of its last monthly revenue.
    static std::int64_t MonthlyIncome(const Company& company);
    static std::int64_t LastRevenue(const Company& company);

private:
    CompaniesAppServices& _services;
    std::string _companyKey;
    double _chance = StartChance;
    bool _offered = false;
};

} // namespace brannoch
