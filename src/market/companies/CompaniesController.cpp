#include "market/companies/CompaniesController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace brannoch {

namespace {
CompaniesController* instance = nullptr;

std::string Normalized(const std::string& name)
{
    const auto first = std::find_if_not(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last
        = std::find_if_not(name.rbegin(), name.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    std::string text = first < last ? std::string(first, last) : std::string();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
} // namespace

CompaniesController::CompaniesController()
{
    if (instance)
        throw std::logic_error("The rival company directory already exists");
    instance = this;
}

CompaniesController::~CompaniesController()
{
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

void CompaniesController::LoadData()
{
    _companies.emplace();
    _bankruptedCompanies.clear();
}

void CompaniesController::SetCompanies(std::vector<Company> companies, std::vector<std::string> bankruptedCompanies)
{
    _companies = std::move(companies);
    _bankruptedCompanies = std::move(bankruptedCompanies);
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
    _bankruptedCompanies.push_back(key);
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
    const std::vector<std::string>& bankrupted = instance->_bankruptedCompanies;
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
                sum += company.companyPrice;
    return sum;
}

} // namespace brannoch
