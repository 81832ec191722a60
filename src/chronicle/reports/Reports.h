#pragma once

#include "core/finances/FinancesController.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch {

/// The studio's yearly books: one report a calendar year with the money and copies by month, income by product and
/// by source, expenses by category and the balance at both ends; the analyses of released games; and the quarterly
/// collections from bought rivals. They fill themselves from the money and copies-sold events and the clock's
/// yearly step. The reports app and the year-end screen show them. One lives in the game scene; its static
/// operations reach it.
class Reports : public SoleInstance<Reports, "yearly books"> {
public:
    struct YearReport {
        std::int32_t year = 0;
        /// Twelve months each, index 0 January; a shorter stored list is padded with zeros when read.
        std::vector<std::int64_t> income = std::vector<std::int64_t>(12);
        std::vector<std::int64_t> expenses = std::vector<std::int64_t>(12);
        std::vector<std::int64_t> copiesSold = std::vector<std::int64_t>(12);
        /// Product title (game or console) to the money from its sales.
        LongDictionary incomeGames;
        /// Income key to money, for every income but game and console sales.
        LongDictionary incomeOther;
        LongDictionary expensesCategories;
        std::int64_t startBalance = 0;
        /// 0 while the year is open.
        std::int64_t endBalance = 0;

        bool operator==(const YearReport&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("year", self.year);
            field("income", self.income);
            field("expenses", self.expenses);
            field("copiesSold", self.copiesSold);
            field("incomeGames", self.incomeGames);
            field("incomeOther", self.incomeOther);
            field("expensesCategories", self.expensesCategories);
            field("startBalance", self.startBalance);
            field("endBalance", self.endBalance);
        }
    };

    /// One analysed pair: each side a localisation key (or a text shown as it is) and its sprite.
    struct GameAnalysisReportCompatibilityCombo {
        std::string key1;
        std::string icon1;
        bool useLocalization1 = true;
        std::string key2;
        std::string icon2;
        bool useLocalization2 = true;
        /// 0 to 100; for an importance pair the aspect's weight.
        std::int32_t compatibility = 0;
        bool isImportance = false;

        GameAnalysisReportCompatibilityCombo() = default;
        GameAnalysisReportCompatibilityCombo(std::string key1, std::string icon1, std::string key2, std::string icon2,
            std::int32_t compatibility, bool useLocalization1, bool useLocalization2, bool isImportance);

        /// A genre and one of its development aspects. Records written before the flag existed are recognised by
        /// their keys.
        bool IsGenreAspectImportance() const;

        bool operator==(const GameAnalysisReportCompatibilityCombo&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("key1", self.key1);
            field("icon1", self.icon1);
            field("useLocalization1", self.useLocalization1);
            field("key2", self.key2);
            field("icon2", self.icon2);
            field("useLocalization2", self.useLocalization2);
            field("compatibility", self.compatibility);
            field("isImportance", self.isImportance);
        }
    };

    struct GameAnalysisReport {
        std::string gameTitle;
        std::vector<GameAnalysisReportCompatibilityCombo> combos;

        bool operator==(const GameAnalysisReport&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("gameTitle", self.gameTitle);
            field("combos", self.combos);
        }
    };

    struct CompanyRevenueReport {
        /// "{year} Q{quarter}", as the collection names it.
        std::string quarter;
        /// Rival company key to money collected.
        LongDictionary revenues;
        IntDictionary researchPoints;

        CompanyRevenueReport() = default;
        CompanyRevenueReport(std::string quarter, LongDictionary revenues, IntDictionary researchPoints);

        bool operator==(const CompanyRevenueReport&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("quarter", self.quarter);
            field("revenues", self.revenues);
            field("researchPoints", self.researchPoints);
        }
    };

    /// The stored record, "reports_data".
    struct SaveData {
        std::vector<YearReport> yearReports;
        std::vector<GameAnalysisReport> gameAnalysisReports;
        std::vector<CompanyRevenueReport> companyIncomeReports;

        bool operator==(const SaveData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("yearReports", self.yearReports);
            field("gameAnalysisReports", self.gameAnalysisReports);
            field("companyIncomeReports", self.companyIncomeReports);
        }
    };

    static constexpr const char* FileKey = "reports_data";

    Reports();
    ~Reports();

    /// The load step: reads the slot's books (none opens new ones on the clock's year with today's balance), then
    /// registers the writer and the three listeners. Throws RecordError with nothing changed.
    void LoadData();
    /// The first of the clock's yearly steps: closes the year at today's balance and opens the new one.
    void YearUpdate();

    void AddExpense(std::int64_t amount, FinancesController::ExpenseType type);
    /// Game and console sales are ignored here: their money arrives through AddGameIncome.
    void AddIncome(std::int64_t amount, FinancesController::IncomeType type);
    void AddGameIncome(std::int64_t copies, std::int64_t income, const std::string& title);

    static void AddGameAnalysisReport(GameAnalysisReport report);
    static void AddCompanyIncomeReport(
        const std::string& quarter, const LongDictionary& revenues, const IntDictionary& researchPoints);

    /// The year closed last (the second-newest report); throws std::logic_error while only one year exists.
    static const YearReport& GetLastYearReport();
    /// Whether the reports app is open to the player: more than two games released, or one and more than 100 days.
    static bool IsUnlocked();

    const SaveData& Data() const { return _data; }
    /// The open year's report.
    const YearReport& CurrentReport() const { return _data.yearReports.back(); }

private:
    YearReport& Current();
    void Save() const;

    SaveData _data;
    std::vector<sigc::connection> _listeners;
};

} // namespace brannoch
