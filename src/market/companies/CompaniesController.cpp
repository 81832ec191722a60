/*
 * Runs the rival companies of the market, from loading and founding through monthly growth to
 * bankruptcy, and pays out what the player's bought companies earn. Active companies sit in an
 * optional list that stays unset until loading or a first founding, while companies with a later
 * founding date wait in a second list. The clock drives the daily, monthly and quarterly steps,
 * which change those lists and report through the services. Static lookups reach the same lists
 * through the single instance and give a neutral answer when it or its list is absent. Earnings
 * pile up by company key until they are collected, and a save joins the live lists with the
 * remaining saved state.
 */
#include "market/companies/CompaniesController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/data/DataLoader.h"
#include "core/finances/FinancesController.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/NameKey.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "core/utility/Saturating.h"
#include "market/companies/CompaniesServices.h"
#include "market/companies/CompanyAcquisitions.h"
#include "market/companies/CompanyGrowth.h"
#include "market/companies/CompanyValue.h"
#include "market/sales/SalesController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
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

// Shared fallback for Services(), so callers can use the returned reference without a null check.
NoCompaniesServices noServices;

/// A list that lacks months gets them as zeros in front, so the newest month stays the last.
void PadRevenue(Company& company)
{
    // The size test also protects the subtraction below: both sizes are unsigned, so a list longer
    // than RevenueMonths would wrap to a huge count. Longer lists stay as they are. A list holding
    // just 5 and 7 ends in 5, 7 with RevenueMonths - 2 zeros before them.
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
    // A missing or empty table gives no companies instead of an error, so a new game then starts
    // with empty lists.
    const std::optional<std::string> text = DataLoader::LoadJson(CompaniesController::TableKey);
    if (!text || text->empty())
        return {};
    return RecordJson::FromText<CompaniesController::CompanyArray>(*text).companies;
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

CompaniesController::CompaniesController() = default;

CompaniesController::CompaniesController(CompaniesServices& services)
    : CompaniesController()
{
    // The controller keeps a bare pointer and does not own the services, so they must outlive its
    // use of them.
    _services = &services;
}

CompaniesController::~CompaniesController()
{
    // The save handler captures this, so a connection left open would call into a destroyed
    // controller at the next save.
    _saveConnection.disconnect();
}

std::vector<Company>* CompaniesController::ActiveCompanies()
{
    // Null means either no controller or a list that was not set yet; an empty list still gives a
    // valid pointer. The static lookups below rely on that difference and treat null as having no
    // companies.
    if (!Exists() || !Instance()._companies)
        return nullptr;
    return &*Instance()._companies;
}

CompaniesServices& CompaniesController::Services()
{
    return Exists() && Instance()._services ? *Instance()._services : noServices;
}

std::int32_t CompaniesController::Today()
{
    // Without a clock the day counts as 0, which keeps founding dates comparable.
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
    // Dropping the former connection first keeps a second LoadData from saving twice per save
    // event.
    _saveConnection.disconnect();
    if (SavesController::Exists())
        _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
}

// Splits the table by founding date. A company dated today is already active: with today at day
// 100, one dated day 100 goes into the market and one dated day 101 waits.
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

// Takes a save or new game data and brings it into the form the other steps expect: unique keys
// within each list, padded revenues and a price history that is not empty. The two lists are
// checked separately, so a key may still stand in both; EstablishCompany drops the waiting one
// when its day comes.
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
    // The companies were moved out above, leaving hollow records here. Clearing them leaves _data
    // with the remaining state alone, and GetSaveData puts the live lists back in.
    data.companies.clear();
    data.futureCompanies.clear();

    _companies = std::move(active);
    _futureCompanies = std::move(waiting);
    _data = std::move(data);
    BankruptCompanies.clear();
    // Must follow the assignment of the waiting list, since the next founding is worked out from
    // it.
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
    // The January showing happens here on the 2nd; QuarterUpdate handles April, July and October
    // and leaves January out, so it is not shown twice.
    if (TimeController::Month() == 1 && TimeController::Day() == 2)
        ShowCompaniesRevenue();
    for (Company& company : *_companies)
        if (company.buyDelay > 0)
            --company.buyDelay;
    // At most one company is founded per day. The test is >= and not ==, so companies sharing a
    // date are not lost: of two dated day 100, the first comes on day 100 and the second on day
    // 101.
    if (_nextCompanyRelease.first >= 0 && Today() >= _nextCompanyRelease.first)
        EstablishCompany();
}

void CompaniesController::MonthlyUpdate()
{
    if (!_companies)
        return;
    // Growth comes first, so the price recorded below is the new month's and companies that just
    // went bankrupt neither get a price entry nor accrue earnings.
    UpdateCompaniesRevenues();
    for (Company& company : *_companies) {
        company.priceHistory.push_back(company.companyPrice);
        // Keeps the newest PriceHistoryLength prices. The erase drops the whole surplus at once,
        // so an overlong history from a save is cut to length in one step.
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
    // A first value of -1 means nobody is waiting, and DailyUpdate tests for it. The strict
    // comparison below lets the earlier entry win when two dates are equal.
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
        // The company is moved out before the erase, which destroys the list's element. It leaves
        // the waiting list even when it is not founded, or the same key would come up again each
        // day.
        Company company = std::move(*found);
        _futureCompanies.erase(found);
        // A key that is active or went bankrupt already is never founded twice.
        if (!CompanyExists(company.key) && !CompanyBankrupted(company.key)) {
            // The news is built before the company is moved away, as it reads its logo, title and
            // key, and is posted after the founding, so the key can already be looked up.
            const MarketNews news = News("companies_new", "company_established_title",
                "company_established_description", company.logo, { company.title }, { company.key }, false);
            FoundCompany(std::move(company));
            Services().AddNew(news);
        }
    }
    UpdateNextCompanyRelease();
}

// Growth of the market.

void CompaniesController::UpdateCompaniesRevenues()
{
    // The steps below dereference the top company, which needs at least one company in the list.
    if (!_companies || _companies->empty())
        return;
    // Read in double precision, so that a value grown by exactly the bound's 5 % keeps its last unit.
    const double growthMin = BalanceValuesController::GetDouble("company_growth_multiplier_min", 0.97);
    const double growthMax = BalanceValuesController::GetDouble("company_growth_multiplier_max", 1.05);
    const double marketMin = BalanceValuesController::GetDouble("min_market_growth", 1.0);
    const double marketMax = BalanceValuesController::GetDouble("max_market_growth", 1.03);
    // Thrown before anything is changed, so wrong balance values leave the companies untouched.
    if (growthMin > growthMax || marketMin > marketMax)
        throw std::invalid_argument("A rival growth minimum lies above its maximum");

    // The standing before growth is taken here. Key and title are copied as strings because the
    // pointer to the former top company may dangle once bankrupt companies are erased.
    const std::int64_t playerPrice = CompanyValue::GetCompanyPrice();
    const Company* formerTop = CompanyValue::TopCompany(*_companies);
    const std::string formerTopKey = formerTop->key;
    const std::string formerTopTitle = formerTop->title;
    const std::int64_t formerSum = CompanyValue::MarketSum(*_companies);
    // The tenth root softens the crisis: a multiplier of 1 leaves growth alone, while 0.5 gives
    // about 0.933. It enters each company's growth and scales both market bounds, so the default
    // maximum of 1.03 becomes about 0.961.
    const double crisisGrowth = std::pow(static_cast<double>(SalesController::CrisisMultiplier()), 0.1);

    // Bankrupt companies are copied aside and removed after the loop, since erasing from the list
    // while walking it would invalidate the iteration.
    for (Company& company : *_companies)
        if (CompanyGrowth::UpdateCompanyRevenue(company, crisisGrowth))
            BankruptCompanies.push_back(company);
    const std::vector<Company> bankrupt = std::move(BankruptCompanies);
    BankruptCompanies.clear();
    for (const Company& company : bankrupt)
        BankruptCompany(company);
    // The whole market may have gone bankrupt, and then there is no top company left to report.
    if (_companies->empty())
        return;

    // Guards the division. The new sum lacks the companies that just went bankrupt while the
    // former one includes them, so bankruptcies lower the ratio. A market going from 1000 to 1100
    // gives 1.1, above the default maximum of 1.03.
    if (formerSum > 0) {
        const double ratio = static_cast<double>(CompanyValue::MarketSum(*_companies)) / static_cast<double>(formerSum);
        CompanyGrowth::CorrectMarket(*_companies, ratio, marketMin * crisisGrowth, marketMax * crisisGrowth);
    }
    PostTopCompanyNews(playerPrice, formerTopKey, formerTopTitle);
}

// Posts at most one change of leader, using playerTop1 to remember who led before. The player wins
// a tie: equal prices count as being on top. While the player stays on top, changes among the
// rivals post nothing. The former leader comes in as key and title because it may no longer be in
// the list, which must not be empty here.
void CompaniesController::PostTopCompanyNews(
    std::int64_t playerPrice, const std::string& formerKey, const std::string& formerTitle)
{
    const Company& top = *CompanyValue::TopCompany(*_companies);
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
    // The argument must be a copy, not an element of the active list: this call erases that
    // element, and the news below still reads its logo and title.
    RemoveBankruptCompany(company.key);
    Services().AddNew(News("company_went_bankrupt", "company_went_bankrupt_title", "company_went_bankrupt_description",
        company.logo, { company.title }, {}, false));
}

// Compares with the whole company table, not the live list, so it needs no loaded game and also
// covers companies founded later. An empty table makes any name unique.
bool CompaniesController::StartCheckNameUnique(const std::string& name)
{
    const std::string wanted = NameKey::Of(name);
    const std::vector<Company> companies = TableCompanies();
    return std::none_of(companies.begin(), companies.end(),
        [&wanted](const Company& company) { return NameKey::Matches(company.title, wanted); });
}

// Owned companies.

void CompaniesController::UpdateBoughtCompanies()
{
    if (_companies)
        CompanyAcquisitions::Accrue(*_companies, _data.companiesRevenues, _data.companiesResearchPoints);
}

void CompaniesController::CollectCompaniesRevenue()
{
    if (_data.companiesRevenues.Empty() && _data.companiesResearchPoints.Empty())
        return;
    // Totals are taken, and the report is handed the dictionaries, before they are cleared at the
    // end; clearing earlier would pay and report nothing. Without a clock the report is left out,
    // but the money and points are still paid.
    const std::int64_t money = GetAccruedRevenue();
    const std::int32_t points = GetAccruedResearchPoints();
    CompaniesServices& services = Services();
    FinancesController::AddMoney(money, FinancesController::IncomeType::Companies);
    services.AddResearchPoints(points);
    if (TimeController::Exists())
        services.AddCompanyIncomeReport(
            CompanyAcquisitions::GetQuarterLabel(TimeController::Month(), TimeController::Year()),
            _data.companiesRevenues, _data.companiesResearchPoints);
    services.SetLastCollectedCompanyRevenue(money);
    _data.companiesRevenues.Clear();
    _data.companiesResearchPoints.Clear();
}

std::int64_t CompaniesController::GetAccruedRevenue() const
{
    return CompanyAcquisitions::AccruedRevenue(_data.companiesRevenues);
}

std::int32_t CompaniesController::GetAccruedResearchPoints() const
{
    return CompanyAcquisitions::AccruedResearchPoints(_data.companiesResearchPoints);
}

void CompaniesController::ShowCompaniesRevenue()
{
    // This just signals; the earnings stay until CollectCompaniesRevenue runs. Research points
    // without revenue raise no signal.
    if (!_data.companiesRevenues.Empty())
        onShowCompaniesRevenue.emit();
}

// The directory.

void CompaniesController::SetCompanies(std::vector<Company> companies, std::vector<std::string> bankruptedCompanies)
{
    // Replaces both lists as given, without the padding and duplicate handling of Load, and leaves
    // the waiting companies alone.
    _companies = std::move(companies);
    _data.bankruptedCompanies = std::move(bankruptedCompanies);
}

void CompaniesController::FoundCompany(Company company)
{
    // The first founding creates the list, so the lookups work even when nothing was loaded.
    if (!_companies)
        _companies.emplace();
    if (CompanyExists(company.key) || CompanyBankrupted(company.key))
        throw std::invalid_argument("The company \"" + company.key + "\" was founded already");
    // Adding may move the list in memory, which invalidates pointers handed out by GetCompany.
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
    // The key must not refer to the erased company's own string, as it is still read on the next
    // line. Recording it there is what blocks a second founding.
    _companies->erase(found);
    _data.bankruptedCompanies.push_back(key);
}

// Returns a copy, so changes to it do not reach the market; GetCompany gives access to the live
// record.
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
    // The pointer goes into the live list and holds until a founding, a bankruptcy or a reload;
    // look the company up again after any of these.
    return found == companies->end() ? nullptr : &*found;
}

bool CompaniesController::CompanyExists(const std::string& key)
{
    return GetCompany(key) != nullptr;
}

std::string CompaniesController::GetCompanyName(const std::string& key)
{
    const Company* company = GetCompany(key);
    // A bankrupt company has left the list, so its key comes back in place of its title.
    return company ? company->title : key;
}

bool CompaniesController::CompanyBankrupted(const std::string& key)
{
    if (!Exists())
        return false;
    const std::vector<std::string>& bankrupted = Instance()._data.bankruptedCompanies;
    return std::find(bankrupted.begin(), bankrupted.end(), key) != bankrupted.end();
}

void CompaniesController::AddConsole(const std::string& company, const std::string& platform)
{
    // An unknown or bankrupt company is passed over silently, as in the two methods below. Nothing
    // checks for duplicates, so adding the same platform twice lists it twice.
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

// Checks the active companies alone, unlike StartCheckNameUnique; names of companies still waiting
// to be founded count as free.
bool CompaniesController::CheckCompanyNameUnique(const std::string& name)
{
    const std::vector<Company>* companies = ActiveCompanies();
    if (!companies)
        return true;
    const std::string wanted = NameKey::Of(name);
    return std::none_of(companies->begin(), companies->end(),
        [&wanted](const Company& company) { return NameKey::Matches(company.title, wanted); });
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
                sum = Saturating::Add(sum, company.companyPrice);
    return sum;
}

} // namespace brannoch
