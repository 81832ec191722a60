/*
 * Checks the directory of rival companies: lookups by key, bankrupt keys, the recorders for games,
 * consoles and news, name comparison, and the rows of a revenue collection. The static functions
 * answer from the one live CompaniesController, so the fixture builds and fills a directory before
 * its tests call them. One test deliberately runs without the fixture to see the answers before a
 * directory exists and before it is loaded.
 */
#include "market/companies/CompaniesController.h"

#include "core/text/LanguageController.h"
#include "market/companies/CompanyRevenueRows.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

// Leaves logo, fans and revenue at their defaults; these tests depend on key, title, ownership and
// price.
Company Rival(const std::string& key, const std::string& title, bool bought = false, std::int64_t price = 0)
{
    Company company;
    company.key = key;
    company.title = title;
    company.bought = bought;
    company.companyPrice = price;
    return company;
}

class CompaniesControllerTest : public ::testing::Test {
protected:
    CompaniesControllerTest()
    {
        directory.LoadData();
        // The second argument lists keys that are already bankrupt. The price of 4,000,000,000
        // does not fit in 32 bits, so the owned sum of 4,000,000,250 also shows that prices are
        // added in 64 bits.
        directory.SetCompanies({ Rival("owl", "Owlbear Interactive"), Rival("reed", "Reedline", true, 4000000000),
                                   Rival("mossy", "Mossy Rock", true, 250) },
            { "gone" });
    }
    CompaniesController directory;
};

// A plain TEST, because the fixture would already have created a directory.
TEST(CompaniesControllerBeforeLoad, AnswersAsAWorldWithoutRivals)
{
    EXPECT_FALSE(CompaniesController::Exists());
    EXPECT_EQ(CompaniesController::GetCompanyName("owl"), "owl");
    EXPECT_EQ(CompaniesController::GetOwnedCompaniesPriceSum(), 0);
    // From here a directory exists but is not loaded: lists are empty, a recorded item is dropped
    // without an exception and any name is free.
    CompaniesController directory;
    EXPECT_FALSE(directory.Loaded());
    EXPECT_TRUE(CompaniesController::GetCompanies().empty());
    CompaniesController::AddNew("owl", 3);
    EXPECT_TRUE(CompaniesController::CheckCompanyNameUnique("Anything"));
    directory.LoadData();
    EXPECT_TRUE(directory.Loaded());
    // A second instance is refused while the first is alive, since the static calls could not tell
    // which one to answer from.
    EXPECT_THROW(CompaniesController second, std::logic_error);
}

TEST_F(CompaniesControllerTest, ABoughtCompanyStaysAndCountsAsOwned)
{
    ASSERT_NE(CompaniesController::GetCompany("reed"), nullptr);
    CompaniesController::AddNew("reed", 7);
    EXPECT_EQ(CompaniesController::GetCompany("reed")->news, (std::vector<std::int32_t> { 7 }));
    EXPECT_EQ(CompaniesController::GetOwnedCompaniesCount(), 2);
    EXPECT_EQ(CompaniesController::GetOwnedCompaniesPriceSum(), 4000000250);
}

TEST_F(CompaniesControllerTest, ABankruptKeyIsNoCompanyAndRecordsNothing)
{
    directory.RemoveBankruptCompany("owl");
    // Three ways for a key to be inactive: removed just now, loaded as bankrupt, and never known.
    // They behave alike in lookups and recorders, and differ only in CompanyBankrupted.
    for (const char* key : { "owl", "gone", "never_seen" }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(CompaniesController::GetCompany(key), nullptr);
        EXPECT_FALSE(CompaniesController::CompanyExists(key));
        EXPECT_EQ(CompaniesController::GetCompanyName(key), key);
        CompaniesController::AddGame(key, "game");
        CompaniesController::AddConsole(key, "console");
        CompaniesController::AddNew(key, 1);
    }
    EXPECT_TRUE(CompaniesController::CompanyBankrupted("owl"));
    EXPECT_TRUE(CompaniesController::CompanyBankrupted("gone"));
    EXPECT_FALSE(CompaniesController::CompanyBankrupted("never_seen"));
    // A newly bankrupt key goes behind the loaded ones.
    EXPECT_EQ(directory.BankruptedCompanies(), (std::vector<std::string> { "gone", "owl" }));
    for (const Company& company : CompaniesController::GetCompanies()) {
        EXPECT_TRUE(company.games.empty());
        EXPECT_TRUE(company.consoles.empty());
        EXPECT_TRUE(company.news.empty());
    }
    EXPECT_THROW(directory.FoundCompany(Rival("owl", "Owlbear Again")), std::invalid_argument)
        << "a bankrupt key never returns";
}

TEST_F(CompaniesControllerTest, RecordersAppendToTheActiveCompany)
{
    CompaniesController::AddGame("mossy", "pebble_quest");
    CompaniesController::AddConsole("mossy", "rock_box");
    EXPECT_EQ(CompaniesController::GetCompany("mossy")->games, (std::vector<std::string> { "pebble_quest" }));
    EXPECT_EQ(CompaniesController::GetCompany("mossy")->consoles, (std::vector<std::string> { "rock_box" }));
    EXPECT_EQ(CompaniesController::GetCompanyName("mossy"), "Mossy Rock");
}

TEST_F(CompaniesControllerTest, NamesAreComparedWithoutCaseAndOuterBlanks)
{
    // Outer spaces and the tab are dropped and case is ignored, which leaves the taken name Mossy
    // Rock.
    EXPECT_FALSE(CompaniesController::CheckCompanyNameUnique("  mossy ROCK\t"));
    EXPECT_TRUE(CompaniesController::CheckCompanyNameUnique("Mossy Rocks"));
    EXPECT_TRUE(CompaniesController::CheckCompanyNameUnique("gone")) << "only active companies are compared";
}

TEST_F(CompaniesControllerTest, EveryListIsANewCopyInOrder)
{
    std::vector<Company> first = CompaniesController::GetCompanies();
    const std::vector<Company> second = CompaniesController::GetCompanies();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[0].key, "owl");
    EXPECT_EQ(first[2].key, "mossy");
    // Changing the returned list must not reach the directory; changes go through GetCompany,
    // which hands out a pointer.
    first[0].title = "Changed";
    EXPECT_EQ(CompaniesController::GetCompanyName("owl"), "Owlbear Interactive");
    directory.FoundCompany(Rival("newt", "Newt Labs"));
    EXPECT_EQ(CompaniesController::GetCompanies().back().key, "newt");
}

TEST_F(CompaniesControllerTest, ACollectionListsMostMoneyFirstInThousandsAndAGoneRivalAsAnUnknownCompany)
{
    // The keys are set out of money order on purpose. Amounts are cut to whole thousands, not
    // rounded: 1,234,567 shows as 1,234,000 and 1,999 as 1,000.
    LongDictionary revenues;
    revenues.Set("mossy", 1999);
    revenues.Set("gone", 250000);
    revenues.Set("reed", 1234567);
    IntDictionary points;
    points.Set("reed", 15);
    points.Set("gone", 2);

    const std::vector<CompanyRevenueRows::Row> rows = CompanyRevenueRows::Of(revenues, points);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (CompanyRevenueRows::Row { "reed", "", "Reedline", "+1,234,000$ & +15<sprite=2>" }));
    // A key with no active company still gets its row, so its money stays visible under the
    // localized unknown name.
    EXPECT_EQ(rows[1],
        (CompanyRevenueRows::Row {
            "gone", "", LanguageController::Localize("unknown_company", false), "+250,000$ & +2<sprite=2>" }));
    // The dictionary of points has no entry for mossy, which shows as 0.
    EXPECT_EQ(rows[2].revenue, "+1,000$ & +0<sprite=2>");
}

} // namespace
} // namespace brannoch
