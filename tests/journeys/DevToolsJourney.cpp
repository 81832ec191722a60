/*
 * Runs the developer tools from the main menu's settings and checks both what they show and what
 * they store. OpenDevTools reaches the home page of tool cards, and each tool is then entered with
 * OpenTool and left with CloseTool, so the cards are showing again before the next one is clicked.
 * The first test follows a typed balance value into the custom table on disk. The rating test
 * builds a company with six games, tries a changed factor on them, and compares the saved company
 * before and after.
 */
#include "journeys/Journey.h"
#include "journeys/ScreenshotJourney.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataLoader.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "development/rating/RatingAnalysis.h"

#include <QQuickWindow>
#include <QTest>
#include <cmath>
#include <fstream>
#include <sstream>

namespace brannoch::testing {

/// The developer tools, reached from the main menu's settings with the mouse.
class DevToolsJourney : public Journey {
protected:
    // Gives an empty string for an item that is not found, so a comparison fails with a message
    // instead of reading through a null pointer.
    QString Text(const QString& name)
    {
        QQuickItem* item = Get(name);
        return item ? item->property("text").toString() : QString();
    }

    // Starts from the main menu. The longer limit covers a scene change, and the overlay must be
    // gone before the cards can take clicks.
    void OpenDevTools()
    {
        Click("settingsButton");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("devToolsButton") != nullptr; }, 2));
        Click("devToolsButton");
        ASSERT_TRUE(AdvanceUntil(
            [&] { return Find("toolCard_sales") != nullptr && !ScenesController::Instance().GetOverlay().active; },
            15));
        Advance(0.5);
    }
    // Accepts either the page's result item or the page itself, so the same helper serves tools
    // with and without a result item.
    void OpenTool(const QString& card, const QString& page)
    {
        Click(card);
        ASSERT_TRUE(AdvanceUntil([&] { return Find(page + "Result") != nullptr || Find(page) != nullptr; }, 2));
        Advance(0.5);
    }
    // Sends a single close, so a tool's inputs or values page must be left through its own button
    // first. The sales card stands for the home page whichever tool was open.
    void CloseTool()
    {
        Click("pageClose");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("toolCard_sales") != nullptr; }, 2));
        Advance(0.3);
    }
    // Selects the whole text so that the first typed character replaces it, which works for a
    // value of any length. The cast picks the QWindow overload of keyClick.
    void Retype(const QString& field, const QString& text)
    {
        Click(field);
        QTest::keyClick(static_cast<QWindow*>(Window()), Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
    // A file that cannot be opened gives an empty string, which then fails in the check that uses
    // it. Binary mode keeps the bytes as they are on disk.
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(DevToolsJourney, EveryToolRunsAndTheValuesReachThePlayersTable)
{
    OpenDevTools();
    EXPECT_EQ(ScenesController::Instance().CurrentScene(), ScenesController::DevToolsScene);

    // Sales: a run, then a larger fan base sells more.
    OpenTool("toolCard_sales", "salesTool");
    ASSERT_NE(Find("salesToolSummary"), nullptr);
    // Kept as the baseline: after the fans change, the check asks only for a different summary,
    // not for a certain figure.
    const QString before = Text("salesToolSummary");
    EXPECT_TRUE(before.contains(" weeks  /  +")) << before.toStdString();
    EXPECT_GT(Get("salesToolChart")->property("count").toInt(), 0);
    Click("salesToolInputs");
    Advance(0.3);
    Retype("toolField_fans", "5000000");
    Click("salesToolInputsDone");
    Advance(0.3);
    EXPECT_NE(Text("salesToolSummary"), before) << "the fans sell more copies";

    // Its tunable values: a key the table lacks shows 1; writing stores what was typed and no other key.
    Click("salesToolValues");
    Advance(0.3);
    EXPECT_EQ(Text("toolValue_fans_power"), "1");
    Retype("toolValue_fans_power", "0.07");
    Click("salesToolValuesWrite");
    Advance(0.3);
    ASSERT_NE(Find("salesToolResult"), nullptr) << "a written page closes";
    // Parses the file on disk rather than asking the running game, so it proves that the value was
    // really written.
    const auto table = RecordJson::FromText<BalanceValuesController::BalanceValuesData>(
        Read(DataLoader::CustomPath("balance_values")));
    // The default of 0 makes a missing key fail here.
    EXPECT_EQ(table.doubleValues.Get("fans_power", 0), 0.07);
    EXPECT_EQ(table.doubleValues.Find("min_game_price"), nullptr) << "an untouched key the table lacks stays out";
    CloseTool();

    OpenTool("toolCard_consoleSales", "consoleSalesTool");
    EXPECT_TRUE(Text("consoleSalesToolSummary").contains("Profit: +")) << Text("consoleSalesToolSummary").toStdString();
    CloseTool();

    OpenTool("toolCard_platforms", "platformsTool");
    // The rows may come later than the page that OpenTool waited for, so they get a wait of their
    // own.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("quarterRow") != nullptr; }, 2));
    CloseTool();

    OpenTool("toolCard_companies", "companiesTool");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("quarterRow") != nullptr; }, 2));
    CloseTool();

    OpenTool("toolCard_ratings", "ratingTools");
    // This test never starts or loads a company, so there are no games to list.
    EXPECT_EQ(Find("ratingGameRow"), nullptr) << "no slot is loaded";
    CloseTool();

    // Back to the menu; the tools come back with the value that was written.
    Click("pageClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsButton") != nullptr; }, 15));
    EXPECT_EQ(ScenesController::Instance().CurrentScene(), ScenesController::MainMenuScene);
    EXPECT_NE(Read(DataLoader::CustomPath("balance_values")).find("0.07"), std::string::npos);
}

using DevToolsScreenshots = ScreenshotJourney<DevToolsJourney>;

TEST_F(DevToolsScreenshots, EveryPage)
{
    OpenDevTools();
    Shoot("devtools-home");
    OpenTool("toolCard_sales", "salesTool");
    Shoot("devtools-sales");
    Click("salesToolInputs");
    Advance(0.5);
    Shoot("devtools-sales-inputs");
    Click("salesToolInputsDone");
    Advance(0.3);
    Click("salesToolValues");
    Advance(0.5);
    Shoot("devtools-sales-values");
    // Leaves by the back button, so these pictures write nothing to the table.
    Click("salesToolValuesBack");
    Advance(0.3);
    CloseTool();
    OpenTool("toolCard_consoleSales", "consoleSalesTool");
    Shoot("devtools-console");
    Click("consoleSalesToolInputs");
    Advance(0.5);
    Shoot("devtools-console-inputs");
    Click("consoleSalesToolInputsDone");
    Advance(0.3);
    CloseTool();
    OpenTool("toolCard_platforms", "platformsTool");
    Shoot("devtools-platforms");
    CloseTool();
    OpenTool("toolCard_companies", "companiesTool");
    Shoot("devtools-companies");
    CloseTool();
    OpenTool("toolCard_ratings", "ratingTools");
    Shoot("devtools-ratings");
}

/// Six released games whose stored ratings the tool reads; the bug counts spread the bugs factor's points.
void ReleaseSixGames()
{
    for (int number = 0; number < 6; ++number) {
        Game game;
        game.title = "Lantern Road " + std::to_string(number + 1);
        // Ratings run from 4.5 to 8.75 in steps of 0.85, so the games differ enough for a changed
        // factor to show.
        game.rating = 4.5f + static_cast<float>(number) * 0.85f;
        game.technology = 20 + 10 * number;
        game.design = 25 + 8 * number;
        RatingAnalysis analysis;
        analysis.inputs.Set("technologyPointsDelta", 0.9f + 0.05f * static_cast<float>(number));
        analysis.inputs.Set("designPointsDelta", 1.1f - 0.04f * static_cast<float>(number));
        // Gives 0, 2, 8, 18, 32 and 50 bugs. Their square roots grow evenly, so the points below
        // fall in equal steps from 0 to about -2.12.
        analysis.inputs.Set("bugsNumber", static_cast<float>(number * number * 2));
        analysis.points.Set("bugsPoints", -0.3f * std::sqrt(static_cast<float>(number * number * 2)));
        // The analysis repeats the game's own rating, so the two must be set from the same value.
        analysis.points.Set("rating", game.rating);
        game.ratingAnalysis = analysis.ToText();
        // The game is moved away here, so everything has to be set on it before this call.
        CompanyDataController::AddGame(std::move(game));
    }
}

TEST_F(DevToolsScreenshots, TheRatingToolsTryAFactorOnTheLoadedSlotsGamesAndKeepTheSlot)
{
    PlayNewCompany("Kestrel Works");
    // Needs the company that the line above founded, and must come before the return to the menu
    // so that the games are in the company data read below.
    ReleaseSixGames();
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("settingsButton") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    const std::string saved = SavesController::GetFile("company_data", "");
    // Guards the comparison at the end: without the sixth game in the text, an unchanged file
    // would prove nothing about the games.
    ASSERT_NE(saved.find("Lantern Road 6"), std::string::npos);

    OpenDevTools();
    OpenTool("toolCard_ratings", "ratingTools");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("ratingGameRow") != nullptr; }, 2));
    Shoot("devtools-ratings-games");
    Click("ratingRecalculate");
    Advance(0.3);
    EXPECT_EQ(Text("ratingRecalculated"), "6 games rated afresh");

    // The tool's own tab bar, not another page's.
    QQuickItem* pages = Get("ratingPages");
    ASSERT_NE(pages, nullptr);
    // Other pages have tabs of the same name, so a click by name could land on the wrong one. Only
    // a tab inside the rating pages is clicked, at its centre.
    for (QQuickItem* tab : FindAll("sectionTab1")) {
        if (pages->isAncestorOf(tab))
            ClickAt(CentreOf(tab));
    }
    ASSERT_TRUE(AdvanceUntil([&] { return Find("ratingEdit_technologyPoints") != nullptr; }, 2));
    // A list view creates only the rows near its visible part, so the bugs row cannot be found
    // until the list has scrolled to it.
    QMetaObject::invokeMethod(Get("ratingAspects"), "positionViewAtEnd"); // the bugs factor stands near the end
    Advance(0.1);
    ASSERT_TRUE(AdvanceUntil([&] { return Find("ratingEdit_bugsPoints") != nullptr; }, 2));
    Shoot("devtools-ratings-aspects");
    Click("ratingEdit_bugsPoints");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("ratingEditInput_0") != nullptr; }, 2));
    // Calculates once with the factor untouched, to see that the estimate reports how much it
    // used, before a number is changed.
    Click("ratingCalculateImpact");
    Advance(0.3);
    EXPECT_TRUE(Text("ratingEstimateUsed").contains("% used")) << Text("ratingEstimateUsed").toStdString();
    Retype("ratingEditInput_0", "-0.5");
    Click("ratingCalculateImpact");
    Advance(0.5);
    EXPECT_FALSE(Text("ratingEstimateAverage").contains("(+0,")) << Text("ratingEstimateAverage").toStdString();
    Shoot("devtools-ratings-estimate");
    CloseTool();

    // Leaving the tools and saving from the menu leave the slot's company as it was.
    Click("pageClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsButton") != nullptr; }, 15));
    // Saving first makes the comparison strict: changes the tools had left in memory would now be
    // in the file, and the text must match the earlier copy exactly.
    SavesController::Save();
    EXPECT_EQ(SavesController::GetFile("company_data", ""), saved);
}

} // namespace brannoch::testing
