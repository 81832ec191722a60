#pragma once

#include "core/data/Company.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <optional>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

class CompaniesServices;

/// The rival companies of the market: the ones that exist now, the ones that will be founded on their dates and the
/// ones that went bankrupt. Every day it founds the next company whose date has come, every month it grows the
/// market, buries the companies that ran dry and reports a change at the top, and every quarter it opens the owned
/// companies' income report. It also keeps the directory through which whatever names, files or counts rivals asks
/// about them; `CompanyValue` measures the player's studio against them. One lives in the game scene; its static
/// operations reach it, and until it is open they answer as a world without rivals.
class CompaniesController : public SoleInstance<CompaniesController, "a rival company directory"> {
public:
    static constexpr const char* FileKey = "companies_data";
    static constexpr const char* TableKey = "companies";
    /// Months of company values a price history keeps.
    static constexpr std::size_t PriceHistoryLength = 12;
    /// Months of revenue a company's list holds.
    static constexpr std::size_t RevenueMonths = 12;
    /// Days before the player may make a new offer after a refused one.
    static constexpr std::int32_t RefusedOfferDelay = 60;

    /// The data table "companies".
    struct CompanyArray {
        std::vector<Company> companies;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("companies", self.companies);
        }
    };

    /// The stored record "companies_data".
    struct SaveData {
        std::vector<Company> companies;
        std::vector<Company> futureCompanies;
        /// Per owned company, the money accrued since the last collection.
        LongDictionary companiesRevenues;
        /// Per owned company, the research points accrued since the last collection.
        IntDictionary companiesResearchPoints;
        std::vector<std::string> bankruptedCompanies;
        /// The player's studio was the most valuable company at the last monthly step.
        bool playerTop1 = false;

        bool operator==(const SaveData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("companies", self.companies);
            field("futureCompanies", self.futureCompanies);
            field("companiesRevenues", self.companiesRevenues);
            field("companiesResearchPoints", self.companiesResearchPoints);
            field("bankruptedCompanies", self.bankruptedCompanies);
            field("playerTop1", self.playerTop1);
        }
    };

    /// Becomes the instance; throws std::logic_error while another one lives. Without services the player's studio
    /// is worth its money and fans alone and nothing is posted.
    CompaniesController();
    explicit CompaniesController(CompaniesServices& services);
    ~CompaniesController();

    /// The scene's load step: reads "companies_data", or on a new game takes the companies of the data table,
    /// founded or waiting by their dates, and registers the save writer.
    void LoadData();
    /// A new game's record: the table's companies founded by today, the others waiting, each in table order.
    static SaveData NewGameData(std::vector<Company> table);
    /// Takes a record as the load step does: one company per key, missing months of revenue as leading zeros, a
    /// price history of at least the current value, and the next company to found.
    void Load(SaveData data);
    /// Whether the load step has run.
    bool Loaded() const { return _companies.has_value(); }
    /// The record as the save writer stores it.
    SaveData GetSaveData() const;

    // The clock's steps.
    /// Counts down offer delays, opens the fourth quarter's report on 2 January and founds a company whose date
    /// has come.
    void DailyUpdate();
    /// Grows the market, keeps the price histories and accrues the owned companies' income.
    void MonthlyUpdate();
    /// Opens the owned companies' income report in April, July and October.
    void QuarterUpdate();

    // The rivals' life.
    /// Founds the next waiting company when it is still waiting, posts its news and finds the next one.
    void EstablishCompany();
    /// The next company to found: its founding day count and key; (-1, "") when none waits.
    const std::pair<std::int32_t, std::string>& NextCompanyRelease() const { return _nextCompanyRelease; }
    const std::vector<Company>& FutureCompanies() const { return _futureCompanies; }
    /// Growth (`CompanyGrowth`), bankruptcies, market correction and the news of a change at the top.
    void UpdateCompaniesRevenues();
    /// Companies found bankrupt during the running monthly step; empty between steps.
    std::vector<Company> BankruptCompanies;
    /// Whether the text, trimmed and lower-cased, is no title of the data table, whatever the row's date.
    static bool StartCheckNameUnique(const std::string& name);

    // Owned companies (`CompanyAcquisitions`).
    /// Each owned company accrues a third of its last monthly revenue and its research points.
    void UpdateBoughtCompanies();
    /// Pays out the accrued money and research points, books the quarter and clears the accruals.
    void CollectCompaniesRevenue();
    const LongDictionary& CompaniesRevenues() const { return _data.companiesRevenues; }
    /// The money and the research points accrued over all owned companies, held at the top of their ranges.
    std::int64_t GetAccruedRevenue() const;
    std::int32_t GetAccruedResearchPoints() const;
    const IntDictionary& CompaniesResearchPoints() const { return _data.companiesResearchPoints; }
    /// Asks for the income report when anything has accrued; the report's screen listens.
    void ShowCompaniesRevenue();
    sigc::signal<void()> onShowCompaniesRevenue;

    // The directory.
    /// Replaces the directory with the loaded rivals (active ones in their order) and the bankrupt keys.
    void SetCompanies(std::vector<Company> companies, std::vector<std::string> bankruptedCompanies);
    /// A waiting company is founded; throws std::invalid_argument for a key that is active or went bankrupt.
    void FoundCompany(Company company);
    /// An active company goes bankrupt: it leaves the directory and its key joins the bankrupt ones.
    void RemoveBankruptCompany(const std::string& key);
    const std::vector<std::string>& BankruptedCompanies() const { return _data.bankruptedCompanies; }
    bool PlayerTop1() const { return _data.playerTop1; }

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

    // What the market's other subjects (`CompanyGrowth`, `CompanyValue`) read.
    /// The open directory's active companies; none while no directory is open.
    static std::vector<Company>* ActiveCompanies();
    /// The scene's services; without them, answers as a world in which the player's studio is its money and fans.
    static CompaniesServices& Services();
    /// Today's day count; 0 without a clock.
    static std::int32_t Today();

private:
    void UpdateNextCompanyRelease();
    void BankruptCompany(const Company& company);
    void PostTopCompanyNews(std::int64_t playerPrice, const std::string& formerKey, const std::string& formerTitle);
    void Save() const;

    CompaniesServices* _services = nullptr;
    /// Absent before the load step.
    std::optional<std::vector<Company>> _companies;
    std::vector<Company> _futureCompanies;
    std::pair<std::int32_t, std::string> _nextCompanyRelease { -1, "" };
    /// The accruals, the bankrupt keys and the top flag; its company lists are filled only when it is written.
    SaveData _data;
    sigc::connection _saveConnection;
};

} // namespace brannoch
