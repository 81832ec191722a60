/*
 * Drives the company editor the way its window would: open the custom table, change rows, save,
 * and parse the saved file again for comparison. The fixture supplies the shell, the file access
 * with its failures and the built-in and custom texts. Rows are addressed by their position among
 * the shown ones, which can differ from their place in the saved table once a company has been
 * removed.
 */
#include "tools/data/CompaniesEditor.h"
#include "core/saves/RecordJson.h"
#include "market/companies/CompaniesController.h"
#include "tools/data/DataEditorFixture.h"

namespace brannoch {

namespace {
using Companies = CompaniesController::CompanyArray;

class CompaniesEditorTest : public testing::DataEditorFixture {
protected:
    // The data is loaded before each test. A constructor cannot use the ASSERT macros, since they
    // return from the function.
    CompaniesEditorTest() { EXPECT_TRUE(shell.LoadSavedData()); }

    // Parses the file anew on each call, so it reflects the last save and not the editor's rows.
    Companies Saved() const { return RecordJson::FromText<Companies>(Custom("companies")); }
};
} // namespace

TEST_F(CompaniesEditorTest, OpeningAndSavingTheBuiltInTableChangesNoValue)
{
    CompaniesEditor editor;
    ASSERT_TRUE(editor.Open());
    ASSERT_TRUE(editor.Save());
    // Both sides are parsed and written again, so differences in layout between the two files do
    // not count.
    EXPECT_EQ(RecordJson::ToText(Saved()), RecordJson::ToText(RecordJson::FromText<Companies>(BuiltIn("companies"))));
}

TEST_F(CompaniesEditorTest, AMissingUnreadableOrUnwritableFileLeavesItAsItWas)
{
    CompaniesEditor editor;
    fs::remove(DataLoader::CustomPath("companies"));
    EXPECT_FALSE(editor.Open());
    Write(DataLoader::CustomPath("companies"), "{ not json");
    EXPECT_FALSE(editor.Open());
    // The failed opening has neither repaired nor replaced the broken file.
    EXPECT_EQ(Custom("companies"), "{ not json");

    Write(DataLoader::CustomPath("companies"), BuiltIn("companies"));
    ASSERT_TRUE(editor.Open());
    int errorPanels = 0;
    shell.onSaveError.connect([&] { ++errorPanels; });
    // With a row removed, a save that got through would visibly change the file.
    editor.Table().Remove(0);
    FailFromNow();
    EXPECT_FALSE(editor.Save());
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_EQ(errorPanels, 1);
    files.failFrom.reset();
    EXPECT_EQ(Custom("companies"), BuiltIn("companies"));
}

TEST_F(CompaniesEditorTest, TheChartDrawsAStraightLineRoundedDownToThousands)
{
    CompaniesEditor editor;
    ASSERT_TRUE(editor.Open());
    const std::size_t row = editor.AddCompany();
    editor.OpenRevenues(row);
    editor.SetRevenue(row, 11, 100000);
    // The chart fills the months between the first and the last. The step is 100000 / 11 = 9090.9,
    // so the second month is cut to 9000 and the third from 18181 to 18000, while both ends keep
    // their exact values.
    editor.SetChart(row, true);
    const std::vector<std::int64_t> rising { 0, 9000, 18000, 27000, 36000, 45000, 54000, 63000, 72000, 81000, 90000,
        100000 };
    EXPECT_EQ(editor.Table().Shown(row).company.revenue, rising);

    // With the chart on, changing either end draws the line again, with no need to switch it off
    // and on.
    editor.SetRevenue(row, 0, 100000);
    editor.SetRevenue(row, 11, 0);
    const std::vector<std::int64_t> falling { 100000, 90000, 81000, 72000, 63000, 54000, 45000, 36000, 27000, 18000,
        9000, 0 };
    EXPECT_EQ(editor.Table().Shown(row).company.revenue, falling);
    EXPECT_EQ(editor.AnnualRevenue(row), 595000);
}

TEST_F(CompaniesEditorTest, OpeningTheRevenuesOfAnotherRowStoresNothingAndPadsShortLists)
{
    Companies table;
    table.companies.resize(2);
    table.companies[0].revenue = { 5000, 7000 };
    // These months already rise in steps of 1000, so a line drawn over them would change nothing
    // until one of them is edited.
    table.companies[1].revenue = { 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000 };
    table.companies[1].priceHistory = { 3, 4 };
    Write(DataLoader::CustomPath("companies"), RecordJson::ToText(table));

    CompaniesEditor editor;
    ASSERT_TRUE(editor.Open());
    editor.OpenRevenues(0);
    editor.SetChart(0, true);
    EXPECT_EQ(editor.Table().Shown(0).company.revenue.size(), 12u) << "a short list is padded with zeros";
    // The chart was left on for the other row. Were it still on here, the edit below would be
    // drawn over and the fourth month would go back to 4000.
    editor.OpenRevenues(1);
    EXPECT_FALSE(editor.Table().Shown(1).chart) << "a newly opened panel starts with the chart off";
    // A typed amount is kept exactly; the rounding to thousands belongs to the chart.
    editor.SetRevenue(1, 3, 40);
    ASSERT_TRUE(editor.Save());

    const Companies saved = Saved();
    EXPECT_EQ(saved.companies[1].revenue,
        (std::vector<std::int64_t> { 1000, 2000, 3000, 40, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000 }));
    EXPECT_EQ(saved.companies[1].priceHistory, (std::vector<std::int64_t> { 3, 4 })) << "unshown fields carried";
}

TEST_F(CompaniesEditorTest, ANewCompanyIsSavedWithItsDefaultsInTheRemovedPlace)
{
    Companies table;
    table.companies.resize(3);
    for (std::size_t index = 0; index < 3; ++index)
        table.companies[index].key = "c" + std::to_string(index);
    Write(DataLoader::CustomPath("companies"), RecordJson::ToText(table));

    CompaniesEditor editor;
    ASSERT_TRUE(editor.Open());
    // Two rows remain shown, so the new company gets position 2 there, but it is saved in the gap
    // at index 1 and c2 keeps its place.
    editor.Table().Remove(1);
    const std::size_t row = editor.AddCompany();
    EXPECT_EQ(row, 2u);
    editor.Table().Shown(0).company.title = "  Northwind  ";
    ASSERT_TRUE(editor.Save());

    const Companies saved = Saved();
    ASSERT_EQ(saved.companies.size(), 3u);
    // The spaces around the title were removed on the way to the file.
    EXPECT_EQ(saved.companies[0].title, "Northwind");
    const Company& added = saved.companies[1];
    EXPECT_EQ(added.key, "");
    EXPECT_EQ(added.country, "California, US");
    EXPECT_EQ(added.establishmentDate, "01.01.1994");
    EXPECT_EQ(added.companyPrice, 10000);
    EXPECT_EQ(added.fans, 1000);
    // A new company has all twelve months from the start, so it needs no padding.
    EXPECT_EQ(added.revenue, std::vector<std::int64_t>(12, 0));
    EXPECT_EQ(saved.companies[2].key, "c2");
}

} // namespace brannoch
