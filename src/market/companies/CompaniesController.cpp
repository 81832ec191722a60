#include "market/companies/CompaniesController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/data/DataLoader.h"
#include "core/finances/FinancesController.h"
#include "core/math/CustomMath.h"
#include "core/random/GameRandom.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "market/companies/CompaniesServices.h"
#include "market/sales/SalesController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace brannoch {

namespace {
CompaniesController* instance = nullptr;

constexpr std::int64_t MaxMoney = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MinMoney = std::numeric_limits<std::int64_t>::min();
/// Days a company must have existed before its revenue follows the market.
constexpr std::int32_t GrownUpDays = 365;

/// The data table "companies".
struct CompaniesTable {
    std::vector<Company> companies;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("companies", self.companies);
    }
};

/// Answers as a world in which the player's studio is its money and fans alone and nothing is posted or booked.
class NoCompaniesServices final : public CompaniesServices {
public:
    std::string PlayerCompanyName() const override { return {}; }
    std::string PlayerLogoKey() const override { return {}; }
    std::int64_t PlayerLastYearRevenue() const override { return 0; }
    std::int64_t OfficePrice() const override { return 0; }
    std::int64_t TechnologiesValue() const override { return 0; }
    std::int64_t CompanyUpgradesValue() const override { return 0; }
    std::optional<std::int32_t> RivalGameReleaseDays(const std::string&) const override { return std::nullopt; }
    std::optional<std::int32_t> PlatformReleaseDays(const std::string&) const override { return std::nullopt; }
    void AddResearchPoints(std::int32_t) override { }
    void AddNew(const MarketNews&) override { }
    void AddCompanyIncomeReport(const std::string&, const LongDictionary&, const IntDictionary&) override { }
    void SetLastCollectedCompanyRevenue(std::int64_t) override { }
};

NoCompaniesServices noServices;

std::string Normalized(const std::string& name)
{
    const auto first = std::find_if_not(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last
        = std::find_if_not(name.rbegin(), name.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    std::string text = first < last ? std::string(first, last) : std::string();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// A product of money and a real, truncated toward zero and held at the 64-bit range: values that grow for
/// decades stop at the top instead of wrapping.
std::int64_t SaturatingTruncate(double value)
{
    if (std::isnan(value))
        throw std::out_of_range("A company figure is not a number");
    if (value >= 9223372036854775807.0)
        return MaxMoney;
    if (value <= -9223372036854775808.0)
        return MinMoney;
    return static_cast<std::int64_t>(value);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? MaxMoney : MinMoney;
    return sum;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? MinMoney : MaxMoney;
    return product;
}

std::int32_t SaturatingAdd32(std::int32_t a, std::int32_t b)
{
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    return sum;
}

/// trunc(3/4 × value), exact for every 64-bit value.
std::int64_t ThreeQuarters(std::int64_t value)
{
    return value / 4 * 3 + value % 4 * 3 / 4;
}

std::int64_t MarketSum(const std::vector<Company>& companies)
{
    std::int64_t sum = 0;
    for (const Company& company : companies)
        sum = SaturatingAdd(sum, company.companyPrice);
    return sum;
}

/// The most valuable company, the first among equals; none for an empty market.
const Company* TopCompany(const std::vector<Company>& companies)
{
    const Company* top = nullptr;
    for (const Company& company : companies)
        if (!top || company.companyPrice > top->companyPrice)
            top = &company;
    return top;
}

/// A list that lacks months gets them as zeros in front, so the newest month stays the last.
void PadRevenue(Company& company)
{
    if (company.revenue.size() < CompaniesController::RevenueMonths)
        company.revenue.insert(company.revenue.begin(), CompaniesController::RevenueMonths - company.revenue.size(), 0);
}

/// Adds a company in insertion order; a later one with a known key takes the earlier one's place.
void PutByKey(std::vector<Company>& companies, Company company)
{
    const auto found = std::find_if(
        companies.begin(), companies.end(), [&company](const Company& other) { return other.key == company.key; });
    if (found != companies.end())
        *found = std::move(company);
    else
        companies.push_back(std::move(company));
}

std::vector<Company> TableCompanies()
{
    const std::optional<std::string> text = DataLoader::LoadJson(CompaniesController::TableKey);
    if (!text || text->empty())
        return {};
    return RecordJson::FromText<CompaniesTable>(*text).companies;
}

MarketNews News(std::string type, std::string title, std::string text, std::string icon,
    std::vector<std::string> parameters, std::vector<std::string> companies, bool aboutPlayer)
{
    MarketNews news;
    news.type = std::move(type);
    news.titleKey = std::move(title);
    news.textKey = std::move(text);
    news.iconKey = std::move(icon);
    news.parameters = std::move(parameters);
    news.companies = std::move(companies);
    news.aboutPlayer = aboutPlayer;
    return news;
}
} // namespace

CompaniesController::CompaniesController()
{
    if (instance)
        throw std::logic_error("The rival company directory already exists");
    instance = this;
}

CompaniesController::CompaniesController(CompaniesServices& services)
    : CompaniesController()
{
    _services = &services;
}

CompaniesController::~CompaniesController()
{
    _saveConnection.disconnect();
    if (instance == this)
        instance = nullptr;
}

CompaniesController& CompaniesController::Instance()
{
    if (!instance)
        throw std::logic_error("There is no rival company directory");
    return *instance;
}

bool CompaniesController::Exists()
{
    return instance != nullptr;
}

std::vector<Company>* CompaniesController::ActiveCompanies()
{
    if (!instance || !instance->_companies)
        return nullptr;
    return &*instance->_companies;
}

CompaniesServices& CompaniesController::Services()
{
    return instance && instance->_services ? *instance->_services : noServices;
}

std::int32_t CompaniesController::Today()
{
    return TimeController::Exists() ? TimeController::GetDateDays() : 0;
}

// Loading and saving.

void CompaniesController::LoadData()
{
    std::string json;
    if (SavesController::Exists() && SavesController::TryGetFile(FileKey, json))
        Load(RecordJson::FromText<SaveData>(json));
    else
        Load(NewGameData(TableCompanies()));
    _saveConnection.disconnect();
    if (SavesController::Exists())
        _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
}

CompaniesController::SaveData CompaniesController::NewGameData(std::vector<Company> table)
{
    SaveData data;
    const std::int32_t today = Today();
    for (Company& company : table) {
        if (TimeController::GetDateDays(company.establishmentDate) <= today)
            data.companies.push_back(std::move(company));
        else
            data.futureCompanies.push_back(std::move(company));
    }
    return data;
}

void CompaniesController::Load(SaveData data)
{
    std::vector<Company> active;
    std::vector<Company> waiting;
    for (Company& company : data.companies)
        PutByKey(active, std::move(company));
    for (Company& company : data.futureCompanies)
        PutByKey(waiting, std::move(company));
    for (std::vector<Company>* companies : { &active, &waiting })
        for (Company& company : *companies) {
            PadRevenue(company);
            if (company.priceHistory.empty())
                company.priceHistory.push_back(company.companyPrice);
        }
    data.companies.clear();
    data.futureCompanies.clear();

    _companies = std::move(active);
    _futureCompanies = std::move(waiting);
    _data = std::move(data);
    BankruptCompanies.clear();
    UpdateNextCompanyRelease();
}

CompaniesController::SaveData CompaniesController::GetSaveData() const
{
    SaveData data = _data;
    data.companies = _companies ? *_companies : std::vector<Company> {};
    data.futureCompanies = _futureCompanies;
    return data;
}

void CompaniesController::Save() const
{
    SavesController::SetFile(FileKey, RecordJson::ToText(GetSaveData()));
}

// The clock's steps.

void CompaniesController::DailyUpdate()
{
    if (!_companies)
        return;
    if (TimeController::Month() == 1 && TimeController::Day() == 2)
        ShowCompaniesRevenue();
    for (Company& company : *_companies)
        if (company.buyDelay > 0)
            --company.buyDelay;
    if (_nextCompanyRelease.first >= 0 && Today() >= _nextCompanyRelease.first)
        EstablishCompany();
}

void CompaniesController::MonthlyUpdate()
{
    if (!_companies)
        return;
    UpdateCompaniesRevenues();
    for (Company& company : *_companies) {
        company.priceHistory.push_back(company.companyPrice);
        if (company.priceHistory.size() > PriceHistoryLength)
            company.priceHistory.erase(company.priceHistory.begin(),
                company.priceHistory.end() - static_cast<std::ptrdiff_t>(PriceHistoryLength));
    }
    UpdateBoughtCompanies();
}

void CompaniesController::QuarterUpdate()
{
    const int month = TimeController::Month();
    if (month == 4 || month == 7 || month == 10)
        ShowCompaniesRevenue();
}

// Founding.

void CompaniesController::UpdateNextCompanyRelease()
{
    _nextCompanyRelease = { -1, "" };
    for (const Company& company : _futureCompanies) {
        const std::int32_t days = TimeController::GetDateDays(company.establishmentDate);
        if (_nextCompanyRelease.first < 0 || days < _nextCompanyRelease.first)
            _nextCompanyRelease = { days, company.key };
    }
}

void CompaniesController::EstablishCompany()
{
    const auto found = std::find_if(_futureCompanies.begin(), _futureCompanies.end(),
        [this](const Company& company) { return company.key == _nextCompanyRelease.second; });
    if (found != _futureCompanies.end()) {
        Company company = std::move(*found);
        _futureCompanies.erase(found);
        // A key that is active or went bankrupt already is never founded twice.
        if (!CompanyExists(company.key) && !CompanyBankrupted(company.key)) {
            const MarketNews news = News("companies_new", "company_established_title",
                "company_established_description", company.logo, { company.title }, { company.key }, false);
            FoundCompany(std::move(company));
            Services().AddNew(news);
        }
    }
    UpdateNextCompanyRelease();
}

// Growth of the market.

double CompaniesController::CalculateAverageGrowth(const std::vector<std::int64_t>& revenue)
{
    double sum = 0;
    int pairs = 0;
    for (std::size_t i = 0; i + 1 < revenue.size(); ++i) {
        if (revenue[i] <= 0)
            continue;
        sum += static_cast<double>(revenue[i + 1]) / static_cast<double>(revenue[i]);
        ++pairs;
    }
    return pairs == 0 ? 1.0 : sum / pairs;
}

double CompaniesController::CalculateRecentReleasesMultiplier(const Company& company) const
{
    const std::int32_t today = Today();
    double multiplier = 1;
    if (!company.games.empty())
        if (const std::optional<std::int32_t> released = Services().RivalGameReleaseDays(company.games.back())) {
            const std::int32_t days = today - *released;
            multiplier = days <= 29 ? 1.05 : days <= 59 ? 1.025 : 1.0;
        }
    if (!company.consoles.empty())
        if (const std::optional<std::int32_t> released = Services().PlatformReleaseDays(company.consoles.back())) {
            const std::int32_t days = today - *released;
            multiplier *= days <= 29 ? 1.1 : days <= 59 ? 1.075 : days <= 89 ? 1.05 : days <= 119 ? 1.025 : 1.0;
        }
    return multiplier;
}

void CompaniesController::UpdateCompanyRevenue(Company& company, double crisisGrowth)
{
    const double average = CalculateAverageGrowth(company.revenue);
    const double releases = CalculateRecentReleasesMultiplier(company);
    const float random = GameRandom::Range(BalanceValuesController::GetFloat("company_growth_random_factor_min", 0.98f),
        BalanceValuesController::GetFloat("company_growth_random_factor_max", 1.03f));
    const double growth = std::clamp(average * crisisGrowth * releases * random,
        BalanceValuesController::GetDouble("company_growth_multiplier_min", 0.97),
        BalanceValuesController::GetDouble("company_growth_multiplier_max", 1.05));

    const bool grownUp = Today() - TimeController::GetDateDays(company.establishmentDate) >= GrownUpDays;
    if (grownUp && !company.revenue.empty()) {
        const std::int64_t last = company.revenue.back();
        company.revenue.erase(company.revenue.begin());
        company.revenue.push_back(SaturatingTruncate(growth * static_cast<double>(last)));
    }
    company.companyPrice = SaturatingTruncate(growth * static_cast<double>(company.companyPrice));
    company.fans = SaturatingTruncate(growth * static_cast<double>(company.fans));

    const std::int64_t lastRevenue = company.revenue.empty() ? 0 : company.revenue.back();
    if (company.fans < 1 || company.companyPrice < 1 || lastRevenue < 1)
        BankruptCompanies.push_back(company);
}

void CompaniesController::UpdateCompaniesRevenues()
{
    if (!_companies || _companies->empty())
        return;
    // Read in double precision, so that a value grown by exactly the bound's 5 % keeps its last unit.
    const double growthMin = BalanceValuesController::GetDouble("company_growth_multiplier_min", 0.97);
    const double growthMax = BalanceValuesController::GetDouble("company_growth_multiplier_max", 1.05);
    const double marketMin = BalanceValuesController::GetDouble("min_market_growth", 1.0);
    const double marketMax = BalanceValuesController::GetDouble("max_market_growth", 1.03);
    if (growthMin > growthMax || marketMin > marketMax)
        throw std::invalid_argument("A rival growth minimum lies above its maximum");

    const std::int64_t playerPrice = GetCompanyPrice();
    const Company* formerTop = TopCompany(*_companies);
    const std::string formerTopKey = formerTop->key;
    const std::string formerTopTitle = formerTop->title;
    const std::int64_t formerSum = MarketSum(*_companies);
    const double crisisGrowth = std::pow(static_cast<double>(SalesController::CrisisMultiplier()), 0.1);

    for (Company& company : *_companies)
        UpdateCompanyRevenue(company, crisisGrowth);
    const std::vector<Company> bankrupt = std::move(BankruptCompanies);
    BankruptCompanies.clear();
    for (const Company& company : bankrupt)
        BankruptCompany(company);
    if (_companies->empty())
        return;

    if (formerSum > 0) {
        const double ratio = static_cast<double>(MarketSum(*_companies)) / static_cast<double>(formerSum);
        CorrectMarket(ratio, marketMin * crisisGrowth, marketMax * crisisGrowth);
    }
    PostTopCompanyNews(playerPrice, formerTopKey, formerTopTitle);
}

void CompaniesController::CorrectMarket(double ratio, double low, double high)
{
    if (ratio >= low && ratio <= high)
        return;
    const double correction = std::clamp(low / ratio, low, high);
    const std::int32_t today = Today();
    for (Company& company : *_companies) {
        if (today - TimeController::GetDateDays(company.establishmentDate) < GrownUpDays)
            continue;
        if (company.revenue.size() >= 2)
            company.revenue.back()
                = SaturatingTruncate(correction * static_cast<double>(company.revenue[company.revenue.size() - 2]));
        company.companyPrice = SaturatingTruncate(correction * static_cast<double>(company.companyPrice));
        company.fans = SaturatingTruncate(correction * static_cast<double>(company.fans));
    }
}

void CompaniesController::PostTopCompanyNews(
    std::int64_t playerPrice, const std::string& formerKey, const std::string& formerTitle)
{
    const Company& top = *TopCompany(*_companies);
    const bool playerOnTop = playerPrice >= top.companyPrice;
    CompaniesServices& services = Services();
    const auto post = [&services](std::string icon, std::vector<std::string> parameters,
                          std::vector<std::string> companies, bool aboutPlayer) {
        services.AddNew(News("companies_new", "top_company_change_title", "top_company_change_text", std::move(icon),
            std::move(parameters), std::move(companies), aboutPlayer));
    };
    if (!_data.playerTop1) {
        if (playerOnTop) {
            _data.playerTop1 = true;
            post(services.PlayerLogoKey(),
                { services.PlayerCompanyName(), formerTitle, StringUtility::ToFormattedString3Symbols(playerPrice) },
                { formerKey }, true);
        } else if (top.key != formerKey) {
            post(top.logo, { top.title, formerTitle, StringUtility::ToFormattedString3Symbols(top.companyPrice) },
                { formerKey, top.key }, false);
        }
    } else if (!playerOnTop) {
        _data.playerTop1 = false;
        post(top.logo,
            { top.title, services.PlayerCompanyName(), StringUtility::ToFormattedString3Symbols(top.companyPrice) },
            { top.key }, true);
    }
}

void CompaniesController::BankruptCompany(const Company& company)
{
    // What an owned company accrued since the last collection goes down with it.
    _data.companiesRevenues.Remove(company.key);
    _data.companiesResearchPoints.Remove(company.key);
    RemoveBankruptCompany(company.key);
    Services().AddNew(News("company_went_bankrupt", "company_went_bankrupt_title", "company_went_bankrupt_description",
        company.logo, { company.title }, {}, false));
}

bool CompaniesController::StartCheckNameUnique(const std::string& name)
{
    const std::string wanted = Normalized(name);
    const std::vector<Company> companies = TableCompanies();
    return std::none_of(companies.begin(), companies.end(),
        [&wanted](const Company& company) { return Normalized(company.title) == wanted; });
}

// Owned companies.

std::int32_t CompaniesController::GetMonthlyResearchPointsGeneration(std::int64_t monthlyRevenue)
{
    if (monthlyRevenue < 10'000'000)
        return 5;
    if (monthlyRevenue < 25'000'000)
        return 10;
    if (monthlyRevenue < 50'000'000)
        return 15;
    if (monthlyRevenue < 100'000'000)
        return 20;
    return 25;
}

void CompaniesController::UpdateBoughtCompanies()
{
    if (!_companies)
        return;
    for (const Company& company : *_companies) {
        if (!company.bought)
            continue;
        const std::int64_t revenue = company.revenue.empty() ? 0 : company.revenue.back();
        _data.companiesRevenues.Set(
            company.key, SaturatingAdd(_data.companiesRevenues.Get(company.key, 0), revenue / 3));
        _data.companiesResearchPoints.Set(company.key,
            SaturatingAdd32(
                _data.companiesResearchPoints.Get(company.key, 0), GetMonthlyResearchPointsGeneration(revenue)));
    }
}

void CompaniesController::CollectCompaniesRevenue()
{
    if (_data.companiesRevenues.Empty() && _data.companiesResearchPoints.Empty())
        return;
    const std::int64_t money = GetAccruedRevenue();
    const std::int32_t points = GetAccruedResearchPoints();
    CompaniesServices& services = Services();
    FinancesController::AddMoney(money, FinancesController::IncomeType::Companies);
    services.AddResearchPoints(points);
    if (TimeController::Exists())
        services.AddCompanyIncomeReport(GetQuarterLabel(TimeController::Month(), TimeController::Year()),
            _data.companiesRevenues, _data.companiesResearchPoints);
    services.SetLastCollectedCompanyRevenue(money);
    _data.companiesRevenues.Clear();
    _data.companiesResearchPoints.Clear();
}

std::int64_t CompaniesController::GetAccruedRevenue() const
{
    std::int64_t money = 0;
    for (const auto& [key, revenue] : _data.companiesRevenues)
        money = SaturatingAdd(money, revenue);
    return money;
}

std::int32_t CompaniesController::GetAccruedResearchPoints() const
{
    std::int32_t points = 0;
    for (const auto& [key, researchPoints] : _data.companiesResearchPoints)
        points = SaturatingAdd32(points, researchPoints);
    return points;
}

std::string CompaniesController::GetQuarterLabel(int month, int year)
{
    switch (month) {
    case 1:
        return fmt::format("{0} Q4", year - 1);
    case 7:
        return fmt::format("{0} Q2", year);
    case 10:
        return fmt::format("{0} Q3", year);
    default:
        return fmt::format("{0} Q1", year);
    }
}

void CompaniesController::ShowCompaniesRevenue()
{
    if (!_data.companiesRevenues.Empty())
        onShowCompaniesRevenue.emit();
}

std::int64_t CompaniesController::GetSalePrice(const Company& company)
{
    return std::max<std::int64_t>(0, company.companyPrice / 2);
}

// The player's studio among the rivals.

std::int64_t CompaniesController::GetCompanyPrice()
{
    const CompaniesServices& services = Services();
    std::int64_t value = std::max<std::int64_t>(0, FinancesController::Balance());
    value = SaturatingAdd(value, SaturatingMultiply(2, services.PlayerLastYearRevenue()));
    value = SaturatingAdd(value, SaturatingMultiply(10, FinancesController::Fans()));
    value = SaturatingAdd(value, services.OfficePrice());
    value = SaturatingAdd(value, services.TechnologiesValue() / 4);
    value = SaturatingAdd(value, ThreeQuarters(GetOwnedCompaniesPriceSum()));
    value = SaturatingAdd(value, services.CompanyUpgradesValue() / 4);
    return value / 1000 * 1000;
}

std::int64_t CompaniesController::GetAnnualRevenue(const Company& company)
{
    std::int64_t sum = 0;
    for (const std::int64_t month : company.revenue)
        sum = SaturatingAdd(sum, month);
    return sum;
}

namespace {
float Share(std::int64_t revenue, std::int64_t playerRevenue)
{
    std::int64_t total = playerRevenue;
    for (const Company& company : CompaniesController::GetCompanies())
        total = SaturatingAdd(total, CompaniesController::GetAnnualRevenue(company));
    if (total == 0)
        return 0;
    const long double share = static_cast<long double>(revenue) / static_cast<long double>(total) * 100.0L;
    return CustomMath::Round(static_cast<float>(share), 1);
}
} // namespace

float CompaniesController::GetMarketShare(const Company& company)
{
    return Share(GetAnnualRevenue(company), Services().PlayerLastYearRevenue());
}

float CompaniesController::GetPlayerMarketShare()
{
    const std::int64_t player = Services().PlayerLastYearRevenue();
    return Share(player, player);
}

std::int64_t CompaniesController::GetMaxCompanyPrice()
{
    const std::vector<Company>* companies = ActiveCompanies();
    if (!companies || companies->empty())
        return 1;
    return std::max(TopCompany(*companies)->companyPrice, GetCompanyPrice());
}

std::int64_t CompaniesController::GetMaxCompanyFans()
{
    std::int64_t most = FinancesController::Fans();
    if (const std::vector<Company>* companies = ActiveCompanies())
        for (const Company& company : *companies)
            most = std::max(most, company.fans);
    return most;
}

std::int64_t CompaniesController::GetMaxCompanyAnnualRevenue()
{
    std::int64_t most = Services().PlayerLastYearRevenue();
    if (const std::vector<Company>* companies = ActiveCompanies())
        for (const Company& company : *companies)
            most = std::max(most, GetAnnualRevenue(company));
    return most;
}

// The directory.

void CompaniesController::SetCompanies(std::vector<Company> companies, std::vector<std::string> bankruptedCompanies)
{
    _companies = std::move(companies);
    _data.bankruptedCompanies = std::move(bankruptedCompanies);
}

void CompaniesController::FoundCompany(Company company)
{
    if (!_companies)
        _companies.emplace();
    if (CompanyExists(company.key) || CompanyBankrupted(company.key))
        throw std::invalid_argument("The company \"" + company.key + "\" was founded already");
    _companies->push_back(std::move(company));
}

void CompaniesController::RemoveBankruptCompany(const std::string& key)
{
    if (!_companies)
        return;
    const auto found = std::find_if(
        _companies->begin(), _companies->end(), [&key](const Company& company) { return company.key == key; });
    if (found == _companies->end())
        return;
    _companies->erase(found);
    _data.bankruptedCompanies.push_back(key);
}

std::vector<Company> CompaniesController::GetCompanies()
{
    const std::vector<Company>* companies = ActiveCompanies();
    return companies ? *companies : std::vector<Company> {};
}

Company* CompaniesController::GetCompany(const std::string& key)
{
    std::vector<Company>* companies = ActiveCompanies();
    if (!companies)
        return nullptr;
    const auto found = std::find_if(
        companies->begin(), companies->end(), [&key](const Company& company) { return company.key == key; });
    return found == companies->end() ? nullptr : &*found;
}

bool CompaniesController::CompanyExists(const std::string& key)
{
    return GetCompany(key) != nullptr;
}

std::string CompaniesController::GetCompanyName(const std::string& key)
{
    const Company* company = GetCompany(key);
    return company ? company->title : key;
}

bool CompaniesController::CompanyBankrupted(const std::string& key)
{
    if (!instance)
        return false;
    const std::vector<std::string>& bankrupted = instance->_data.bankruptedCompanies;
    return std::find(bankrupted.begin(), bankrupted.end(), key) != bankrupted.end();
}

void CompaniesController::AddConsole(const std::string& company, const std::string& platform)
{
    if (Company* found = GetCompany(company))
        found->consoles.push_back(platform);
}

void CompaniesController::AddGame(const std::string& company, const std::string& game)
{
    if (Company* found = GetCompany(company))
        found->games.push_back(game);
}

void CompaniesController::AddNew(const std::string& company, std::int32_t newsId)
{
    if (Company* found = GetCompany(company))
        found->news.push_back(newsId);
}

bool CompaniesController::CheckCompanyNameUnique(const std::string& name)
{
    const std::vector<Company>* companies = ActiveCompanies();
    if (!companies)
        return true;
    const std::string wanted = Normalized(name);
    return std::none_of(companies->begin(), companies->end(),
        [&wanted](const Company& company) { return Normalized(company.title) == wanted; });
}

std::int32_t CompaniesController::GetOwnedCompaniesCount()
{
    const std::vector<Company>* companies = ActiveCompanies();
    if (!companies)
        return 0;
    return static_cast<std::int32_t>(
        std::count_if(companies->begin(), companies->end(), [](const Company& company) { return company.bought; }));
}

std::int64_t CompaniesController::GetOwnedCompaniesPriceSum()
{
    const std::vector<Company>* companies = ActiveCompanies();
    std::int64_t sum = 0;
    if (companies)
        for (const Company& company : *companies)
            if (company.bought)
                sum = SaturatingAdd(sum, company.companyPrice);
    return sum;
}

} // namespace brannoch
