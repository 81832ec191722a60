/*
 * Covers the pages for balance values, themes and platforms, and the row table behind the last
 * two. The balance page lists one row per key and value type, while the others address rows by
 * shown position, which skips removed rows. All three read the custom file on Open, keep edits in
 * memory and write them on Save; a failed write leaves the page open. Results are checked by
 * parsing the custom file again, often against the built-in table.
 */
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "tools/data/BalanceValuesEditor.h"
#include "tools/data/DataEditorFixture.h"
#include "tools/data/PlatformsEditor.h"
#include "tools/data/ThemesEditor.h"

namespace brannoch {

namespace {
using Balance = BalanceValuesController::BalanceValuesData;

class TableEditorsTest : public testing::DataEditorFixture {
protected:
    TableEditorsTest() { EXPECT_TRUE(shell.LoadSavedData()); }

    template <typename Table> static Table Parsed(const std::string& text) { return RecordJson::FromText<Table>(text); }

    // The key alone does not name a row, because the same key may stand in several typed maps. A
    // row that is not found is recorded as a failure, and the test goes on with row 0.
    static std::size_t RowOf(
        const BalanceValuesEditor& editor, const std::string& key, BalanceValuesEditor::ValueType type)
    {
        const auto& rows = editor.Rows();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (rows[index].key == key && rows[index].type == type)
                return index;
        }
        ADD_FAILURE() << "no row " << key;
        return 0;
    }
};

/// Opens the editor of a table and saves it untouched.
struct UntouchedCase {
    const char* key;
    // The closures refer to editors declared before the list of cases, which must outlive it.
    std::function<bool()> openAndSave;
    std::function<bool(const std::string&, const std::string&)> sameValues;
};

// Parses both texts and writes them again, so differences in layout disappear and only what the
// table type reads is compared.
template <typename Table> bool SameTable(const std::string& left, const std::string& right)
{
    return RecordJson::ToText(RecordJson::FromText<Table>(left))
        == RecordJson::ToText(RecordJson::FromText<Table>(right));
}
} // namespace

TEST_F(TableEditorsTest, OpeningEachEditorOnTheBuiltInTableAndSavingChangesNoValue)
{
    BalanceValuesEditor balance;
    ThemesEditor themes;
    PlatformsEditor platforms;
    const std::vector<UntouchedCase> cases {
        { "balance_values", [&] { return balance.Open() && balance.Save(); }, SameTable<Balance> },
        { "themes", [&] { return themes.Open() && themes.Save(); }, SameTable<DataManager::ThemeArray> },
        { "platforms", [&] { return platforms.Open() && platforms.Save(); }, SameTable<DataManager::PlatformArray> },
    };
    for (const UntouchedCase& test : cases) {
        // Loading after the removal puts a fresh copy of the built-in table in place. Without that
        // reload the page would not open, since a missing custom file makes Open fail.
        fs::remove(DataLoader::CustomPath(test.key));
        ASSERT_TRUE(shell.LoadSavedData());
        ASSERT_TRUE(test.openAndSave()) << test.key;
        EXPECT_TRUE(test.sameValues(Custom(test.key), BuiltIn(test.key))) << test.key;
    }
}

TEST_F(TableEditorsTest, AMissingOrUnreadableFileKeepsEveryPageClosed)
{
    BalanceValuesEditor balance;
    ThemesEditor themes;
    PlatformsEditor platforms;
    const std::vector<std::pair<const char*, std::function<bool()>>> pages {
        { "balance_values", [&] { return balance.Open(); } },
        { "themes", [&] { return themes.Open(); } },
        { "platforms", [&] { return platforms.Open(); } },
    };
    for (const auto& [key, open] : pages) {
        fs::remove(DataLoader::CustomPath(key));
        EXPECT_FALSE(open()) << key << " missing";
        Write(DataLoader::CustomPath(key), "{ not json");
        EXPECT_FALSE(open()) << key << " unparsable";
        // A failed Open must leave the broken text in place and not replace it with defaults.
        EXPECT_EQ(Custom(key), "{ not json");
    }
    EXPECT_FALSE(balance.IsOpen() || themes.IsOpen() || platforms.IsOpen());
    // Three pages fail twice each, which makes at least six log entries.
    EXPECT_GE(log.size(), 6u);
}

TEST_F(TableEditorsTest, BalanceRowsMergeTheBuiltInKeysAndWriteUntouchedRealsAsStored)
{
    Balance custom;
    custom.longValues.Set("start_balance", 5);
    custom.longValues.Set("custom_only", 7);
    // Deliberately the same key as in the long map, to show that editing one row leaves the other
    // alone.
    custom.doubleValues.Set("start_balance", 0.00004);
    custom.doubleValues.Set("tiny", 0.00004);
    custom.doubleValues.Set("long_decimals", 1.23456);
    custom.doubleValues.Set("typed_comma", 2.5);
    custom.doubleValues.Set("typed", 2.5);
    Write(DataLoader::CustomPath("balance_values"), RecordJson::ToText(custom));

    BalanceValuesEditor editor;
    ASSERT_TRUE(editor.Open());
    using Type = BalanceValuesEditor::ValueType;
    const auto& rows = editor.Rows();
    EXPECT_EQ(rows.front().Title(), "start_balance (Long)");
    // The page shows at most four decimals here, so 0.00004 appears as 0 and 1.23456 as 1.2346.
    // Saving the shown text of an untouched row would lose the stored value, hence the exact
    // comparisons after the save.
    EXPECT_EQ(rows[RowOf(editor, "tiny", Type::Double)].text, "0");
    EXPECT_EQ(rows[RowOf(editor, "long_decimals", Type::Double)].text, "1.2346");
    EXPECT_EQ(rows[RowOf(editor, "typed_comma", Type::Double)].text, "2.5");
    EXPECT_EQ(rows[RowOf(editor, "start_date", Type::String)].text, "01.01.1995") << "a built-in key the copy lacks";
    EXPECT_EQ(BalanceValuesController::GetLong("start_balance", 0), 5) << "the copy is live while the page is open";

    editor.SetText(RowOf(editor, "typed", Type::Double), "0.25");
    // The comma is not read as a decimal separator: the result is 0, neither 1.5 nor 15.
    editor.SetText(RowOf(editor, "typed_comma", Type::Double), "1,5");
    // The blanks around the text are trimmed before it is written.
    editor.SetText(RowOf(editor, "start_date", Type::String), "  02.01.1995 ");
    editor.SetLong(RowOf(editor, "start_balance", Type::Long), 250000);
    ASSERT_TRUE(editor.Save());

    const Balance saved = RecordJson::FromText<Balance>(Custom("balance_values"));
    EXPECT_EQ(saved.longValues.At("start_balance"), 250000);
    // A key that the built-in table may lack is kept as well, so the merge works in both
    // directions.
    EXPECT_EQ(saved.longValues.At("custom_only"), 7);
    EXPECT_EQ(saved.doubleValues.At("start_balance"), 0.00004) << "the same key in two maps is two rows";
    EXPECT_EQ(saved.doubleValues.At("tiny"), 0.00004);
    EXPECT_EQ(saved.doubleValues.At("long_decimals"), 1.23456) << "shown as 1.2346, never touched";
    EXPECT_EQ(saved.doubleValues.At("typed"), 0.25);
    EXPECT_EQ(saved.doubleValues.At("typed_comma"), 0) << "only the invariant form is a number";
    EXPECT_EQ(saved.stringValues.At("start_date"), "02.01.1995");
    // The custom table above did not set this key. It comes from the built-in rows and is written
    // with the rest.
    EXPECT_TRUE(saved.doubleValues.Contains("console_base_price"));
    EXPECT_EQ(BalanceValuesController::GetLong("start_balance", 0), 1000000)
        << "closing reloads the values the game reads, here the built-in table";
}

TEST_F(TableEditorsTest, AFailedWriteKeepsThePageOpenAndTheFileAsItWas)
{
    BalanceValuesEditor balance;
    ThemesEditor themes;
    PlatformsEditor platforms;
    ASSERT_TRUE(balance.Open() && themes.Open() && platforms.Open());
    int errorPanels = 0;
    shell.onSaveError.connect([&] { ++errorPanels; });
    // Each page gets a change, so a write that slipped through would show in the comparison with
    // the built-in files.
    balance.SetLong(0, 1);
    themes.Table().Remove(0);
    platforms.Table().Remove(0);
    FailFromNow();

    EXPECT_FALSE(balance.Save());
    EXPECT_FALSE(themes.Save());
    EXPECT_FALSE(platforms.Save());

    // After a failed save the edits are still open on the page and the user can try again.
    EXPECT_TRUE(balance.IsOpen() && themes.IsOpen() && platforms.IsOpen());
    EXPECT_EQ(errorPanels, 1) << "the themes page reports through the shell";
    files.failFrom.reset();
    for (const char* key : { "balance_values", "themes", "platforms" })
        EXPECT_EQ(Custom(key), BuiltIn(key)) << key;
}

TEST_F(TableEditorsTest, ARowAddedAfterARemovalShowsLastAndIsSavedInTheRemovedPlace)
{
    DataManager::ThemeArray file;
    for (const char* key : { "a", "b", "c" })
        file.themes.push_back({ .key = key, .titleKey = key });
    // The combination names a theme that is not in the table. It must pass through the editor
    // unchanged.
    file.themeCombos = { "a.gone" };
    Write(DataLoader::CustomPath("themes"), RecordJson::ToText(file));

    ThemesEditor editor;
    ASSERT_TRUE(editor.Open());
    editor.Table().Remove(1);
    // After removing b the page shows a and c, so the new row is shown third, at index 2. In the
    // file it takes b's slot: a, new, c.
    const std::size_t row = editor.AddTheme();
    EXPECT_EQ(row, 2u);
    editor.Table().Shown(row).key = " new ";
    // The blanks stay while the page is open and are trimmed on saving.
    EXPECT_EQ(editor.Table().Shown(2).key, " new ");
    ASSERT_TRUE(editor.Save());

    const auto saved = RecordJson::FromText<DataManager::ThemeArray>(Custom("themes"));
    ASSERT_EQ(saved.themes.size(), 3u);
    // Comparing the whole record also shows that the fields other than the key kept their
    // defaults.
    EXPECT_EQ(saved.themes[1], (GameTheme { .key = "new" }));
    EXPECT_EQ(saved.themes[2].key, "c");
    EXPECT_EQ(saved.themeCombos, file.themeCombos);
}

TEST_F(TableEditorsTest, MovingARowMovesThatRecordEvenWhenKeysRepeat)
{
    // Works on the table directly. The two records share a key, so the titles tell which one
    // moved.
    EditorTable<GameTheme> table;
    table.Assign(
        { { .key = "same", .titleKey = "first" }, { .key = "same", .titleKey = "second" }, { .key = "other" } });
    // The second twin is now at shown position 0. The moves below count shown rows, so the removed
    // record must not take up a step.
    table.Remove(0);

    // The top row cannot move further up, and the refused move changes nothing.
    EXPECT_FALSE(table.Move(0, -1));
    EXPECT_TRUE(table.Move(0, 1));
    const auto records = table.ShownRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].key, "other");
    EXPECT_EQ(records[1].titleKey, "second");
}

TEST_F(TableEditorsTest, ANewPlatformCarriesItsDefaultsAndPricesReadOnlyPlainWholeNumbers)
{
    PlatformsEditor editor;
    ASSERT_TRUE(editor.Open());
    const std::size_t count = editor.Table().ShownCount();
    // Both new platforms go to the end and nothing is removed, so their shown positions are also
    // their positions in the saved list.
    const std::size_t added = editor.AddPlatform();
    const std::size_t priced = editor.AddPlatform();
    // A thousands separator makes the text no plain number, and the price is saved as 0. The
    // blanks around 2500 below do no harm.
    editor.Table().Shown(priced).developmentPrice = "1,000";
    editor.Table().Shown(priced).licensePrice = " 2500 ";
    auto sliders = editor.GetSliders(priced);
    // Days are cut, not rounded: 29.7 is saved as 29.
    sliders[2] = 29.7f;
    // The permanent flag does not follow rounding either: 0.4 already counts as permanent.
    sliders[5] = 0.4f;
    editor.ApplySliders(priced, sliders);
    ASSERT_TRUE(editor.Save());

    const auto saved = RecordJson::FromText<DataManager::PlatformArray>(Custom("platforms")).platforms;
    ASSERT_EQ(saved.size(), count + 2);
    // The first new platform was left alone, so it must equal the empty one in every field that is
    // written.
    EXPECT_EQ(RecordJson::ToText(saved[added]), RecordJson::ToText(PlatformsEditor::CreateEmpty()));
    EXPECT_EQ(saved[added].developmentPrice, 10000);
    EXPECT_EQ(saved[added].popularityGrowthRate, 0.005f);
    EXPECT_EQ(saved[priced].developmentPrice, 0);
    EXPECT_EQ(saved[priced].licensePrice, 2500);
    EXPECT_EQ(saved[priced].startGrowthDays, 29);
    EXPECT_TRUE(saved[priced].isPermanent);

    EXPECT_EQ(PlatformsEditor::SliderLabel(0, 12.5f), "Release popularity: 12.5%");
    // This slider is labelled with three decimals, so 0.00525 reads 0.005, while slider 0 shows a
    // percentage and slider 5 words.
    EXPECT_EQ(PlatformsEditor::SliderLabel(3, 0.00525f), "Popularity growth rate: 0.005");
    EXPECT_EQ(PlatformsEditor::SliderLabel(5, 1), "Is permanent");
}

TEST_F(TableEditorsTest, ResettingThePlatformsPageWritesNothing)
{
    PlatformsEditor editor;
    ASSERT_TRUE(editor.Open());
    // An edit and a removal are both pending when Reset is called, and neither may reach the file.
    editor.Table().Shown(0).platform.releaseConditions = { "date_passed.01.01.2000" };
    editor.Table().Remove(1);
    editor.Reset();

    EXPECT_EQ(Custom("platforms"), BuiltIn("platforms"));
    ASSERT_TRUE(editor.Open());
    // Reopening reads the file again, so the removed row is back in the count.
    EXPECT_EQ(editor.Table().ShownRecords().size(),
        RecordJson::FromText<DataManager::PlatformArray>(BuiltIn("platforms")).platforms.size());
}

} // namespace brannoch
