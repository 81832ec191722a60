/*
 * Tests the technologies page, which keeps a full list but shows the rows of one category. The
 * shown rows are harvested back into the list, and a save writes the categories in key order. The
 * levels and sorting pages work on their own state, which reaches the rows when it is applied or
 * confirmed; Save applies an open levels page first. Saving and opening the sorting page both
 * refuse an incorrect technology.
 */
#include "tools/data/TechnologiesEditor.h"
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "tools/data/DataEditorFixture.h"

#include <algorithm>

namespace brannoch {

namespace {
using Technologies = DataManager::TechnologyArray;
using Level = TechnologiesEditor::LevelRow;

class TechnologiesEditorTest : public testing::DataEditorFixture {
protected:
    TechnologiesEditorTest() { EXPECT_TRUE(shell.LoadSavedData()); }

    // The title is needed for the record to be saved at all: a technology without one is refused.
    static ResearchTechnology Technology(const std::string& key, const std::string& category)
    {
        ResearchTechnology technology;
        technology.key = key;
        technology.categoryKey = category;
        technology.titleKey = "title_" + key;
        technology.iconKey = "icon.atom";
        return technology;
    }
    static ResearchTechnology MultiLevel(const std::string& key, const std::string& category)
    {
        ResearchTechnology technology = Technology(key, category);
        technology.isMultiLevel = true;
        // Each cost list has one entry fewer than the max level, so four levels need three
        // entries.
        technology.maxLevel = 4;
        technology.defaultLevel = 1;
        technology.researchPointsPerLevel = { 20, 30, 40 };
        technology.moneyPerLevel = { 200, 300, 400 };
        technology.daysPerLevel = { 2, 3, 4 };
        return technology;
    }
    static void Store(const std::vector<ResearchTechnology>& technologies)
    {
        Technologies table;
        table.technologies = technologies;
        Write(DataLoader::CustomPath("research_technologies"), RecordJson::ToText(table));
    }
    Technologies Saved() const { return RecordJson::FromText<Technologies>(Custom("research_technologies")); }
    static std::vector<std::string> Keys(const std::vector<ResearchTechnology>& technologies)
    {
        std::vector<std::string> keys;
        for (const ResearchTechnology& technology : technologies)
            keys.push_back(technology.key);
        return keys;
    }
};
} // namespace

TEST_F(TechnologiesEditorTest, OpeningAndSavingTheBuiltInTableChangesNoValue)
{
    TechnologiesEditor editor;
    ASSERT_TRUE(editor.Open());
    // Visiting each category sends all rows through the page and back, not just those shown on
    // opening.
    for (std::size_t category = 0; category < editor.Categories().size(); ++category)
        editor.ShowCategory(category);
    ASSERT_TRUE(editor.Save());
    std::vector<ResearchTechnology> expected
        = RecordJson::FromText<Technologies>(BuiltIn("research_technologies")).technologies;
    // Saving orders by category key and keeps the order within a category, so the expected list
    // gets the same stable sort.
    std::stable_sort(expected.begin(), expected.end(),
        [](const auto& left, const auto& right) { return left.categoryKey < right.categoryKey; });
    EXPECT_EQ(RecordJson::ToText(Saved()), RecordJson::ToText(Technologies { expected }));
}

TEST_F(TechnologiesEditorTest, AMissingUnreadableOrUnwritableFileLeavesItAsItWas)
{
    TechnologiesEditor editor;
    fs::remove(DataLoader::CustomPath("research_technologies"));
    EXPECT_FALSE(editor.Open());
    // This is valid JSON of the wrong shape, a number where the list belongs, and must fail like
    // unreadable text.
    Write(DataLoader::CustomPath("research_technologies"), "{\"technologies\": 3}");
    EXPECT_FALSE(editor.Open());

    Store({ Technology("a", "x") });
    const std::string before = Custom("research_technologies");
    ASSERT_TRUE(editor.Open());
    int errorPanels = 0;
    shell.onSaveError.connect([&] { ++errorPanels; });
    editor.Rows().Shown(0).moneyRequired = 5;
    FailFromNow();
    EXPECT_FALSE(editor.Save());
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_EQ(errorPanels, 1);
    files.failFrom.reset();
    EXPECT_EQ(Custom("research_technologies"), before);
}

TEST_F(TechnologiesEditorTest, AnIncorrectTechnologyStopsTheSave)
{
    Store({ Technology("a", "x") });
    const std::string before = Custom("research_technologies");
    TechnologiesEditor editor;
    ASSERT_TRUE(editor.Open());
    // The new row has a default icon but no title. Setting just the key leaves it incorrect, and
    // the log names it by that key.
    const std::size_t row = editor.AddTechnology();
    EXPECT_EQ(editor.Rows().Shown(row).iconKey, "icon.atom");
    editor.Rows().Shown(row).key = "nameless";
    EXPECT_FALSE(editor.Save());
    EXPECT_FALSE(editor.OpenSorting());
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_NE(std::find(log.begin(), log.end(), "Can't generate feature: nameless"), log.end());
    EXPECT_EQ(Custom("research_technologies"), before);

    editor.Rows().Shown(row).titleKey = "title";
    // A condition holding just a blank is an error and is not dropped silently. The list has to be
    // emptied before the save succeeds.
    editor.Rows().Shown(row).appearanceConditions = { " " };
    EXPECT_FALSE(editor.Save()) << "a blank condition";
    editor.Rows().Shown(row).appearanceConditions.clear();
    EXPECT_TRUE(editor.Save());
}

TEST_F(TechnologiesEditorTest, LevelRowsComeFromThisTechnologyAndTheListsChangeOnlyOnApply)
{
    Store({ MultiLevel("a", "x"), Technology("b", "x") });
    TechnologiesEditor editor;
    ASSERT_TRUE(editor.Open());

    editor.OpenLevels(0);
    ASSERT_EQ(editor.Levels()->count, 3u);
    EXPECT_EQ(editor.Levels()->levels[2].money, "400");
    // Imitates typing 12 digit by digit. Max level 1 needs no level rows, but their texts must
    // survive until the 2 follows.
    editor.SetLevelsMaxLevel("1");
    editor.SetLevelsMaxLevel("12");
    // Max level 12 needs 11 rows. Those past the three stored entries start as "0".
    ASSERT_EQ(editor.Levels()->count, 11u);
    EXPECT_EQ(editor.Levels()->levels[2].money, "400") << "typing through 1 cuts nothing";
    EXPECT_EQ(editor.Levels()->levels[5].money, "0");
    editor.SetLevelsMaxLevel("2000000000");
    EXPECT_EQ(editor.Levels()->count, 11u) << "beyond the bound: ignored";
    editor.SetLevelsMaxLevel("6");
    // Index 4 is the last of the five rows for max level 6. Its 600 is taken as money, while "x"
    // is no number and gives 0 days. Index 3 was not filled in and stays 0.
    editor.SetLevelValue(4, Level { "60", "600", "x" });
    editor.ApplyLevels();
    const ResearchTechnology& applied = editor.Rows().Shown(0);
    EXPECT_EQ(applied.maxLevel, 6);
    EXPECT_EQ(applied.moneyPerLevel, (std::vector<std::int64_t> { 200, 300, 400, 0, 600 }));
    EXPECT_EQ(applied.daysPerLevel, (std::vector<std::int32_t> { 2, 3, 4, 0, 0 }));

    editor.OpenLevels(1);
    editor.SetLevelsMultiLevel(true);
    editor.SetLevelsMaxLevel("3");
    EXPECT_EQ(editor.Levels()->levels[0].money, "0") << "no texts from the technology before";
    // The max level was just raised to 3, yet 7 ends at 1 and not at 3, because the default is
    // held to the level from before the apply.
    editor.SetLevelsDefaultLevel("7");
    editor.ApplyLevels();
    EXPECT_EQ(editor.Rows().Shown(1).defaultLevel, 1) << "clamped to the max level it had";
    EXPECT_EQ(editor.Rows().Shown(1).moneyPerLevel.size(), 2u);

    editor.OpenLevels(0);
    editor.SetLevelsDefaultLevel("5");
    editor.ApplyLevels();
    // The page is left open on purpose, so the save has to apply max level 3 by itself. The
    // default level 5 no longer fits and ends at 2, one below the new max, and the lists are cut
    // to two entries.
    editor.OpenLevels(0);
    editor.SetLevelsMaxLevel("3");
    ASSERT_TRUE(editor.Save()) << "an open levels page is applied first";
    const Technologies saved = Saved();
    EXPECT_EQ(saved.technologies[0].defaultLevel, 2);
    EXPECT_EQ(saved.technologies[0].moneyPerLevel, (std::vector<std::int64_t> { 200, 300 }));
}

TEST_F(TechnologiesEditorTest, ASingleLevelTechnologyIsSavedWithoutLevelCosts)
{
    ResearchTechnology single = MultiLevel("a", "x");
    // The record still carries filled cost lists although it has a single level. Saving empties
    // the three lists but leaves the max level at 4.
    single.isMultiLevel = false;
    Store({ single });
    TechnologiesEditor editor;
    ASSERT_TRUE(editor.Open());
    ASSERT_TRUE(editor.Save());
    const Technologies table = Saved();
    const ResearchTechnology& saved = table.technologies[0];
    EXPECT_TRUE(saved.moneyPerLevel.empty() && saved.daysPerLevel.empty() && saved.researchPointsPerLevel.empty());
    EXPECT_EQ(saved.maxLevel, 4);
}

TEST_F(TechnologiesEditorTest, CategoriesAreHarvestedAndSavedInKeyOrder)
{
    Store({ Technology("b1", "b"), Technology("a1", "a"), Technology("b2", "b"), Technology("a2", "a") });
    TechnologiesEditor editor;
    ASSERT_TRUE(editor.Open());
    ASSERT_EQ(editor.Categories(), (std::vector<std::string> { "a", "b" }));
    // Already after opening, the shown category a stands at the end of the list, with b1 and b2
    // closed up before it. Going to b and back ends in the same order.
    EXPECT_EQ(Keys(editor.Technologies()), (std::vector<std::string> { "b1", "b2", "a1", "a2" }));
    editor.ShowCategory(1);
    editor.ShowCategory(0);
    EXPECT_EQ(Keys(editor.Technologies()), (std::vector<std::string> { "b1", "b2", "a1", "a2" }))
        << "each harvest moves its category to the end";
    editor.ShowCategory(1);
    // Row 0 of category b is b1. The file then lists a before b, whatever the order in memory.
    editor.Rows().Remove(0);
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Keys(Saved().technologies), (std::vector<std::string> { "a1", "a2", "b2" }));
}

TEST_F(TechnologiesEditorTest, SortingMovesTheRecordItselfAndCanChangeItsCategory)
{
    // Key and category match the first record, so only the money tells the twins apart. A move
    // that looked records up by key would take the wrong one.
    ResearchTechnology twin = Technology("same", "a");
    twin.moneyRequired = 2;
    Store({ Technology("same", "a"), twin, Technology("other", "a"), Technology("b1", "b") });
    TechnologiesEditor editor;
    ASSERT_TRUE(editor.Open());
    ASSERT_TRUE(editor.OpenSorting());
    EXPECT_FALSE(editor.MoveInSorting(0, -1));
    // Positions 1 and 2 change places, which gives same, other and then the twin with money 2.
    ASSERT_TRUE(editor.MoveInSorting(1, 1));
    std::vector<const ResearchTechnology*> rows = editor.SortingRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->key, "other");
    EXPECT_EQ(rows[2]->moneyRequired, 2) << "the second of the twins moved";
    // Sends the first twin to category b, so a keeps "other" and the twin with money 2.
    editor.ChangeSortingCategory(0, 1);
    EXPECT_EQ(editor.SortingRows().size(), 2u);
    editor.ConfirmSorting();
    EXPECT_EQ(editor.Rows().ShownCount(), 2u);

    ASSERT_TRUE(editor.OpenSorting());
    // This move is reverted, so the saved file must still have "other" ahead of the twin.
    editor.MoveInSorting(0, 1);
    editor.RevertSorting();
    ASSERT_TRUE(editor.Save());
    const Technologies saved = Saved();
    // The first two belong to a and the last two to b, where the moved record stands before b1.
    EXPECT_EQ(Keys(saved.technologies), (std::vector<std::string> { "other", "same", "same", "b1" }));
    EXPECT_EQ(saved.technologies[1].moneyRequired, 2);
    EXPECT_EQ(saved.technologies[2].categoryKey, "b");
}

TEST_F(TechnologiesEditorTest, ResetRestoresTheListAsReadAndWritesNothing)
{
    Store({ Technology("a", "x") });
    const std::string before = Custom("research_technologies");
    TechnologiesEditor editor;
    ASSERT_TRUE(editor.Open());
    // The removal exists in memory only. Reset closes the page in one call, and the file keeps the
    // technology.
    editor.Rows().Remove(0);
    editor.Reset();
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(Custom("research_technologies"), before);
}

} // namespace brannoch
