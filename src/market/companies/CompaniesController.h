#pragma once

#include "core/data/Company.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The directory of the rival companies in the running game: every company that was founded and has not gone
/// bankrupt, the ones the player bought included, and the keys of those that went bankrupt. Whatever names, files
/// or counts rivals asks it; only the rivals' own steps fill and change it. One lives in the game scene; its static
/// operations reach it, and until it is open they answer as a world without rivals.
class CompaniesController {
public:
    /// Becomes the instance; throws std::logic_error while another one lives.
    CompaniesController();
    ~CompaniesController();
    CompaniesController(const CompaniesController&) = delete;
    CompaniesController& operator=(const CompaniesController&) = delete;

    /// The scene's directory; throws std::logic_error when there is none.
    static CompaniesController& Instance();
    static bool Exists();

    /// The scene's load step: the directory exists from here on, empty until the rivals are loaded into it.
    void LoadData();
    /// Whether the load step has run.
    bool Loaded() const { return _companies.has_value(); }

    // The rivals' own steps.
    /// Replaces the directory with the loaded rivals (active ones in their order) and the bankrupt keys.
    void SetCompanies(std::vector<Company> companies, std::vector<std::string> bankruptedCompanies);
    /// A waiting company is founded; throws std::invalid_argument for a key that is active or went bankrupt.
    void FoundCompany(Company company);
    /// An active company goes bankrupt: it leaves the directory and its key joins the bankrupt ones.
    void RemoveBankruptCompany(const std::string& key);
    const std::vector<std::string>& BankruptedCompanies() const { return _bankruptedCompanies; }

    /// A new list of the active companies, in their order.
    static std::vector<Company> GetCompanies();
    /// The active company with that key, or none. Valid until the directory changes.
    static Company* GetCompany(const std::string& key);
    static bool CompanyExists(const std::string& key);
    /// The active company's title; for any other key the key itself.
    static std::string GetCompanyName(const std::string& key);
    static bool CompanyBankrupted(const std::string& key);
    /// The recorders append to an active company's lists and do nothing for another key.
    static void AddConsole(const std::string& company, const std::string& platform);
    static void AddGame(const std::string& company, const std::string& game);
    static void AddNew(const std::string& company, std::int32_t newsId);
    /// Whether no active company is called so, ignoring letter case and blanks at either end.
    static bool CheckCompanyNameUnique(const std::string& name);
    static std::int32_t GetOwnedCompaniesCount();
    static std::int64_t GetOwnedCompaniesPriceSum();

private:
    /// The open directory's active companies; none while no directory is open.
    static std::vector<Company>* ActiveCompanies();

    /// Absent before the load step.
    std::optional<std::vector<Company>> _companies;
    std::vector<std::string> _bankruptedCompanies;
};

} // namespace brannoch
