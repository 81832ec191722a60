/*
 * Tests the page that edits rival releases one quarter at a time. Opening a quarter turns its
 * games into rows; the first Save applies the rows to the game list and leaves the quarter, and
 * the next Save writes the list to the file. Reset goes the same two steps: with a quarter open it
 * drops the row edits, without one it closes the page. That is why many tests call Save twice in a
 * row, and why the order of the calls matters.
 */
#include "tools/data/RivalReleasesEditor.h"
#include "core/saves/RecordJson.h"
#include "interface/logo/CustomImageController.h"
#include "market/names/GameReleasesController.h"
#include "tools/data/DataEditorFixture.h"

#include <algorithm>

namespace brannoch {

namespace {
using Releases = GameReleasesController::CompanyGamesArray;

class RivalReleasesEditorTest : public testing::DataEditorFixture {
protected:
    RivalReleasesEditorTest() { EXPECT_TRUE(shell.LoadSavedData()); }

    // Fills the lists with values the tests can recognise afterwards. Two themes occupy both theme
    // inputs, while platforms and awards show whether an edit loses data that the tests do not
    // touch through the row.
    static CompanyGame Game(const std::string& key, const std::string& date)
    {
        CompanyGame game;
        game.key = key;
        game.title = key;
        game.developer = "dev";
        game.releaseDate = date;
        game.rating = 7.25f;
        game.genres = { "action" };
        game.themes = { "space", "war" };
        game.platforms = { "pc" };
        game.awards = { "best" };
        return game;
    }
    static void Store(const std::vector<CompanyGame>& games)
    {
        Releases table;
        table.games = games;
        Write(DataLoader::CustomPath("game_releases"), RecordJson::ToText(table));
    }
    Releases Saved() const { return RecordJson::FromText<Releases>(Custom("game_releases")); }
};
} // namespace

TEST_F(RivalReleasesEditorTest, DatesFallInTheirQuartersAndImpossibleOnesInNone)
{
    // Quarters count from zero at Q1 1995: four per year plus the quarter within the year.
    // 15.04.1996 gives 4 + 1 = 5 and 31.12.1995 gives 0 + 3 = 3. A month of one digit is accepted.
    // A day the calendar lacks, such as 31 April, too few or too many parts, letters and an empty
    // text give no quarter.
    const std::vector<std::pair<const char*, std::optional<int>>> cases {
        { "15.04.1996", 5 },
        { "31.12.1995", 3 },
        { "01.01.1995", 0 },
        { "01.7.1996", 6 },
        { "01.14.2002", std::nullopt },
        { "31.04.1996", std::nullopt },
        { "00.01.1996", std::nullopt },
        { "1.1", std::nullopt },
        { "1.1.1996.2", std::nullopt },
        { "a.1.1996", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& [date, quarter] : cases)
        EXPECT_EQ(RivalReleasesEditor::QuarterOf(date), quarter) << date;
    EXPECT_EQ(RivalReleasesEditor::QuarterLabel(0), "Q1 1995");
    // The way back from index to label: 6 is one full year of four quarters plus 2, the third
    // quarter of 1996.
    EXPECT_EQ(RivalReleasesEditor::QuarterLabel(6), "Q3 1996");
}

TEST_F(RivalReleasesEditorTest, OpeningAndSavingTheBuiltInTableChangesNoValue)
{
    RivalReleasesEditor editor;
    ASSERT_TRUE(editor.Open());
    // Index 1 is April to June 1995, where the built-in table has one game.
    editor.OpenQuarter(1);
    ASSERT_EQ(editor.Rows().ShownCount(), 1u);
    ASSERT_TRUE(editor.Save()) << "applying an untouched quarter";
    ASSERT_TRUE(editor.Save());
    std::vector<CompanyGame> expected = RecordJson::FromText<Releases>(BuiltIn("game_releases")).games;
    std::vector<CompanyGame> saved = Saved().games;
    // Applying a quarter may change the order of the list, so both sides are sorted by key and
    // then date before they are compared. The stable sort keeps games that tie on both in their
    // given order.
    const auto byKey = [](const CompanyGame& left, const CompanyGame& right) {
        return std::tie(left.key, left.releaseDate) < std::tie(right.key, right.releaseDate);
    };
    std::stable_sort(expected.begin(), expected.end(), byKey);
    std::stable_sort(saved.begin(), saved.end(), byKey);
    EXPECT_EQ(saved, expected);
}

TEST_F(RivalReleasesEditorTest, QuarterButtonsReachTheLatestGame)
{
    Store({});
    RivalReleasesEditor editor;
    ASSERT_TRUE(editor.Open());
    // An empty table still offers one quarter, so there is a place to add the first game.
    EXPECT_EQ(editor.QuarterCount(), 1);
    Store({ Game("late", "10.11.1997"), Game("early", "02.02.1995") });
    ASSERT_TRUE(editor.Open());
    // 10.11.1997 lies in quarter 2 * 4 + 3 = 11, and counting from zero that takes 12 buttons.
    EXPECT_EQ(editor.QuarterCount(), 12);
    // The early game comes first although it stands second in the file.
    EXPECT_EQ(editor.Games().front().key, "early");
}

TEST_F(RivalReleasesEditorTest, ANewGameMustBeFilledAndStayInItsQuarter)
{
    Store({ Game("kept", "15.04.1996") });
    RivalReleasesEditor editor;
    ASSERT_TRUE(editor.Open());
    // Quarter 6 is Q3 1996. The kept game belongs to quarter 5, so the new row does not mix with
    // it.
    editor.OpenQuarter(6);
    const std::size_t row = editor.AddGame();
    {
        const RivalReleasesEditor::Row& added = editor.Rows().Shown(row);
        // A new game is dated the first day of its quarter, with the month written without a
        // leading zero.
        EXPECT_EQ(added.releaseDate, "01.7.1996");
        EXPECT_EQ(added.rating, "8");
        EXPECT_EQ(added.gameSize, "Small");
        EXPECT_EQ(added.targetAudience, "all");
    }
    EXPECT_FALSE(editor.Save()) << "an empty game cannot be applied";
    // Setting the title also derives the key: lower case, with underscores for the blanks.
    editor.SetTitle(row, "Space Race 2");
    RivalReleasesEditor::Row& added = editor.Rows().Shown(row);
    EXPECT_EQ(added.key, "space_race_2");
    added.developer = "orbit";
    // The second genre input is used while the first stays blank. The saved list must hold one
    // genre and no empty entry for the blank input.
    added.genre2 = "racing";
    added.theme1 = "space";
    // 1 October is quarter 4 + 3 = 7, so the row fails although the date is valid. 30 September,
    // set below, is the last day that still belongs to quarter 6.
    added.releaseDate = "01.10.1996";
    EXPECT_EQ(editor.FailingRows(), std::vector<std::size_t> { row }) << "moved to another quarter";
    added.releaseDate = "30.09.1996";
    editor.CycleSize(row);
    // Two steps lead from "all" to "adults", while one size step leads from Small to Medium.
    editor.CycleAudience(row);
    editor.CycleAudience(row);
    ASSERT_TRUE(editor.Save()) << "applied";
    // A successful apply closes the quarter, so the next Save writes the file.
    EXPECT_FALSE(editor.SelectedQuarter());
    ASSERT_TRUE(editor.Save()) << "written";

    const Releases saved = Saved();
    ASSERT_EQ(saved.games.size(), 2u);
    const CompanyGame& game = saved.games[1];
    EXPECT_EQ(game.title, "Space Race 2");
    EXPECT_EQ(game.genres, std::vector<std::string> { "racing" });
    EXPECT_EQ(game.themes, std::vector<std::string> { "space" });
    EXPECT_EQ(game.gameSize, "Medium");
    EXPECT_EQ(game.targetAudience, "adults");
    EXPECT_FLOAT_EQ(game.rating, 8);
}

TEST_F(RivalReleasesEditorTest, AnEditedRowKeepsWhatThePageDoesNotShowAndReadsRatingsWithAPoint)
{
    CompanyGame bare = Game("bare", "20.05.1996");
    bare.genres.clear();
    bare.themes.clear();
    Store({ Game("full", "15.04.1996"), bare });
    RivalReleasesEditor editor;
    ASSERT_TRUE(editor.Open());
    editor.OpenQuarter(5);
    ASSERT_EQ(editor.Rows().ShownCount(), 2u);
    const RivalReleasesEditor::Row& empty = editor.Rows().Shown(1);
    // Joining the four inputs gives an empty text only if each of them is empty.
    EXPECT_EQ(empty.genre1 + empty.genre2 + empty.theme1 + empty.theme2, "") << "no genre or theme: empty inputs";
    EXPECT_EQ(editor.Rows().Shown(0).rating, "7.25");

    RivalReleasesEditor::Row& full = editor.Rows().Shown(0);
    full.rating = "6.5";
    full.ratingEdited = true;
    // The removed game must be absent from the file after both saves, which leaves one game to
    // check.
    editor.Rows().Remove(1);
    ASSERT_TRUE(editor.Save());
    ASSERT_TRUE(editor.Save());

    const Releases saved = Saved();
    ASSERT_EQ(saved.games.size(), 1u);
    EXPECT_FLOAT_EQ(saved.games[0].rating, 6.5f);
    // The test changed just the rating, so platforms, awards and both themes must come through
    // from the stored record.
    EXPECT_EQ(saved.games[0].platforms, std::vector<std::string> { "pc" });
    EXPECT_EQ(saved.games[0].awards, std::vector<std::string> { "best" });
    EXPECT_EQ(saved.games[0].themes, (std::vector<std::string> { "space", "war" }));
}

TEST_F(RivalReleasesEditorTest, ResetDropsTheQuarterAndThenClosesWithoutWriting)
{
    Store({ Game("a", "15.04.1996") });
    const std::string before = Custom("game_releases");
    RivalReleasesEditor editor;
    ASSERT_TRUE(editor.Open());
    editor.OpenQuarter(5);
    editor.Rows().Remove(0);
    // A quarter is open, so this drops the removal and keeps the page open with its one game.
    editor.Reset();
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_EQ(editor.Games().size(), 1u);
    editor.OpenQuarter(5);
    editor.Rows().Remove(0);
    // Applies the removal to the list in memory. The file still holds the game, and the Reset that
    // follows closes the page without writing it.
    ASSERT_TRUE(editor.Save());
    editor.Reset();
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(Custom("game_releases"), before);

    fs::remove(DataLoader::CustomPath("game_releases"));
    EXPECT_FALSE(editor.Open());
    Write(DataLoader::CustomPath("game_releases"), "[1,");
    EXPECT_FALSE(editor.Open());
}

TEST_F(RivalReleasesEditorTest, AConfirmedLogoStaysOnItsGameEvenWhenTheQuarterIsLeft)
{
    Store({ Game("a", "15.04.1996"), Game("b", "20.05.1996") });
    RivalReleasesEditor editor;
    ASSERT_TRUE(editor.Open());
    editor.OpenQuarter(5);

    // A game without a logo gets its theme's default one, a game whose theme inputs are blank a blank canvas.
    EXPECT_EQ(editor.LogoTheme(1), "space");
    EXPECT_EQ(editor.LogoToEdit(1), CustomImageController::GetDefaultGameLogo("space"));
    // A theme input holding just a blank counts as no theme, like an empty one.
    editor.Rows().Shown(0).theme1 = " ";
    editor.Rows().Shown(0).theme2 = "";
    EXPECT_EQ(editor.LogoTheme(0), "");
    const std::optional<CustomImageController::SaveData> blank = CustomImageController::Read(editor.LogoToEdit(0));
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->imageObjects.empty());
    // The blank canvas is still a readable logo: no images, but one background colour.
    EXPECT_EQ(blank->backgroundColors.size(), 1u);
    // The text breaks off in the middle of the JSON, yet LogoToEdit has to return something that
    // can be read.
    editor.Rows().Shown(0).game.logo = "{\"resolution\":";
    EXPECT_NE(CustomImageController::Read(editor.LogoToEdit(0)), std::nullopt) << "a broken logo starts afresh";

    const std::string edited = CustomImageController::SpriteLogo("theme.war");
    editor.SetLogo(1, edited);
    editor.Reset(); // the quarter's other edits are dropped
    // SetLogo reaches the game list at once, unlike edits of the row's fields, so dropping the
    // quarter does not undo it. The blanked themes of the first game are back because they lived
    // in the rows.
    EXPECT_EQ(editor.Games()[1].logo, edited);
    EXPECT_EQ(editor.Games()[0].themes, (std::vector<std::string> { "space", "war" }));

    editor.OpenQuarter(5);
    // The reopened quarter builds its rows from the game list and so shows the confirmed logo.
    EXPECT_EQ(editor.Rows().Shown(1).game.logo, edited);
    ASSERT_TRUE(editor.Save());
    ASSERT_TRUE(editor.Save());
    const Releases saved = Saved();
    ASSERT_EQ(saved.games.size(), 2u);
    EXPECT_EQ(saved.games[1].logo, edited);
}

} // namespace brannoch
