/*
 * Runs AnalysisController in a studio held in memory, from choosing a game's pairings to teaching
 * them. The fixture itself supplies the staff speed and the researched technology, while
 * catalogue, finances and company are real controllers that the analysis works with. A typical
 * test sets the known pairings with SetData, calls AnalyseGame, reads the choice through Chosen,
 * runs days with FinishAnalysis and then inspects the findings collected in finished. Static calls
 * reach the controllers the fixture holds, so these must be alive throughout.
 */
#include "development/analysis/AnalysisController.h"
#include "development/analysis/AnalysisServices.h"

#include "core/company/CompanyDataController.h"
#include "core/data/CatalogueFixture.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/saves/RecordJson.h"
#include "support/QuietStudio.h"

#include <memory>

namespace brannoch::testing {
namespace {

using Findings = std::vector<AnalysisFinding>;

/// A studio with the built-in catalogue, books and a company record on a slot kept in memory, and its knowledge.
class AnalysisTest : public CatalogueFixture, public QuietStudio, public AnalysisServices {
protected:
    // The slot and the catalogue come before the controllers that load from them, and the analysis
    // comes last because it works on the company's process. At the first Reload there is no
    // analysis yet, so nothing is saved.
    AnalysisTest()
    {
        context.inGameScene = true;
        saves.ReplaceSave(SavesController::CreateSave(), {});
        catalogue = std::make_unique<DataManager>(DataManager::SceneGenres());
        catalogue->LoadData();
        finances = std::make_unique<FinancesController>(*this);
        finances->LoadData();
        company = std::make_unique<CompanyDataController>(*this);
        company->LoadData();
        Reload();
    }

    /// Saves the slot and loads the knowledge from it anew, as a new scene would.
    void Reload()
    {
        // Saving must come first, as the new controller knows only what the slot holds.
        if (analysis)
            SavesController::OnSaveEvent().emit();
        finished.clear();
        // The new controller is built before the assignment destroys the old one, so both exist
        // for a moment, and static calls must reach the new one afterwards. Its signal is new as
        // well, which is why it is connected again each time.
        analysis = std::make_unique<AnalysisController>(*this);
        analysis->LoadData();
        analysis->AnalysisFinished().connect(
            [this](const std::string& title, const Findings& findings) { finished.emplace_back(title, findings); });
    }

    // The values are picked for their edges: the second theme and genre are empty, visuals and
    // narrative tie at 40, and the key features are listed out of alphabetical order although
    // their pairs are sorted.
    static Game SpaceAction()
    {
        Game game;
        game.title = "Orbit Courier";
        game.themes = { "space", "" };
        game.genres = { "action", "" };
        game.platforms = { "pc" };
        game.targetAudience = "kids";
        game.keyConceptFeatures = { "rich_story", "open_world" };
        game.gameplay = 10;
        game.visuals = 40;
        game.narrative = 40;
        game.polish = 5;
        return game;
    }

    /// Runs game days until the analysis has shown its results.
    void FinishAnalysis()
    {
        // An analysis takes 15 days at most, so the limit of 20 only keeps a process that never
        // ends from hanging the test.
        for (int day = 0; day < 20 && AnalysisController::HasActiveAnalysis(); ++day) {
            // The company's day goes first: the analysis shows its results only once the process
            // is over, so this order lets both happen on the same day.
            CompanyDataController::DevelopmentProcessDailyUpdate();
            analysis->DailyUpdate();
        }
        ASSERT_FALSE(AnalysisController::HasActiveAnalysis());
    }

    // Pairs of kind and pairing, in the order in which they were chosen.
    std::vector<std::pair<std::string, std::string>> Chosen() const
    {
        return analysis->Data().currentAnalysis.Entries();
    }

    // AnalysisServices
    float StaffSpeed(bool, bool, bool) const override { return speed; }
    bool IsTechnologyResearched(const std::string& key) const override
    {
        // Says no to every other key, so the flag opens the audience pairings and nothing else.
        return audiences && key == AnalysisController::TargetAudienceTechnology;
    }

    // Read when an analysis starts, so a test sets it before AnalyseGame. At 1 the analysis takes
    // the full 15 days.
    float speed = 1;
    bool audiences = false;
    // Declared in the order they are built. Destruction runs the other way, so the analysis goes
    // first, while the controllers it works with still live.
    std::unique_ptr<DataManager> catalogue;
    std::unique_ptr<FinancesController> finances;
    std::unique_ptr<CompanyDataController> company;
    std::unique_ptr<AnalysisController> analysis;
    std::vector<std::pair<std::string, Findings>> finished;
};

TEST_F(AnalysisTest, AnAnalysisRunsAsTheSideProcessSurvivesALoadAndTeachesItsThreePairings)
{
    Game game = SpaceAction();
    speed = 2;
    analysis->AnalyseGame(game);

    EXPECT_TRUE(game.analysisMade);
    EXPECT_TRUE(AnalysisController::HasActiveAnalysis());
    const CompanyData& record = CompanyDataController::Data();
    // 15 days at speed 2 make 7.5, cut down to 7.
    EXPECT_EQ(record.developmentProcessDuration, 7);
    EXPECT_EQ(record.developmentProcessTitle, "Orbit Courier");
    // The title is the player's own text and not a key to be translated.
    EXPECT_FALSE(record.developmentProcessTitleLocalized);
    EXPECT_EQ(record.developmentProcessIcon, "icon.analysis");
    EXPECT_TRUE(record.developmentProcessGenerateResearchPoints);
    // Nothing is known yet: theme and genre, genre and platform, then the aspect with the most points (visuals
    // and narrative tie; the first of them wins).
    const std::vector<std::pair<std::string, std::string>> chosen { { "themeAndGenre", "space.action" },
        { "genreAndPlatform", "action.pc" }, { "genreAndAspect", "action.visuals" } };
    EXPECT_EQ(Chosen(), chosen);

    // Loading in the middle of the analysis must bring back both the running state and the chosen
    // pairings.
    Reload();
    EXPECT_TRUE(AnalysisController::HasActiveAnalysis());
    EXPECT_EQ(Chosen(), chosen);
    // The company's process has not moved on, so the controller's own day alone must not end the
    // analysis.
    analysis->DailyUpdate();
    EXPECT_TRUE(finished.empty()) << "the process still runs";

    FinishAnalysis();
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_EQ(finished[0].first, "Orbit Courier");
    const Findings& findings = finished[0].second;
    ASSERT_EQ(findings.size(), 3U);
    EXPECT_EQ(findings[0].label, "Space + action");
    EXPECT_EQ(findings[0].compatibility, 80);
    EXPECT_EQ(findings[0].icon1, "theme.space");
    // Stored as action.pc but shown with the platform first. The genre keeps its capital here,
    // unlike in the label before.
    EXPECT_EQ(findings[1].label, "PC + Action");
    EXPECT_EQ(findings[1].compatibility, 65);
    EXPECT_FALSE(findings[1].useLocalization1);
    // An aspect's finding tells how much it matters to the genre, not how well two things go
    // together, and this flag tells the two apart.
    EXPECT_TRUE(findings[2].isImportance);
    EXPECT_EQ(findings[2].compatibility, 30);
    EXPECT_EQ(findings[2].icon2, "icon.visuals");
    EXPECT_TRUE(AnalysisController::CheckThemeAndGenre("space", "action"));
    // The arguments are platform then genre, although the stored pairing has the genre first.
    EXPECT_TRUE(AnalysisController::CheckPlatformAndGenreCombination("pc", "action"));
    EXPECT_TRUE(AnalysisController::CheckGenreAndAspect("action", "visuals"));

    // The knowledge is saved with the slot.
    Reload();
    EXPECT_TRUE(AnalysisController::CheckGenreAndAspect("action", "visuals"));
    EXPECT_FALSE(AnalysisController::HasActiveAnalysis());
}

TEST_F(AnalysisTest, KnownPairingsAreSkippedAndAFullyKnownGameStillRevealsThree)
{
    AnalysisController::SaveData known;
    known.themeAndGenreCombinations = { "space.action" };
    known.genreAndPlatformCombinations = { "action.pc" };
    // With all four aspects of the genre known, the aspect step has nothing left to offer.
    known.genreAspectsImportance = { "action.gameplay", "action.visuals", "action.narrative", "action.polish" };
    known.keyFeatureCombinations = { "open_world.rich_story" };
    analysis->SetData(known);
    Game game = SpaceAction();
    analysis->AnalyseGame(game);
    // Steps 1 to 3 find nothing new; the key features are known, not their genre fits (sorted order first).
    const std::vector<std::pair<std::string, std::string>> partly { { "keyFeatureAndGenre", "open_world.action" },
        { "themeAndGenre", "space.action" }, { "genreAndPlatform", "action.pc" } };
    // One new pairing is found and two known ones fill the list up to three. rich_story.action is
    // just as new, but this step takes only the first.
    EXPECT_EQ(Chosen(), partly);
    FinishAnalysis();

    known = analysis->Data();
    game.analysisMade = false;
    // With both features' genre fits known as well, and the audiences closed, the whole choice
    // comes from the fill.
    known.keyFeatureAndGenreCombinations = { "open_world.action", "rich_story.action" };
    analysis->SetData(known);
    analysis->AnalyseGame(game);
    const std::vector<std::pair<std::string, std::string>> fill { { "themeAndGenre", "space.action" },
        { "genreAndPlatform", "action.pc" }, { "keyFeatures", "open_world.rich_story" } };
    EXPECT_EQ(Chosen(), fill);
    // Taken while the analysis runs, so the state afterwards may differ from it only in the active
    // flag, which is cleared before the comparison.
    known = analysis->Data();
    FinishAnalysis();
    ASSERT_EQ(finished.size(), 2U);
    EXPECT_EQ(finished[1].second.size(), 3U);
    EXPECT_EQ(finished[1].second[2].label, "Open world + rich story");
    // The second's value for the first: rich story rates open world 80.
    EXPECT_EQ(finished[1].second[2].compatibility, 80);
    known.hasActiveAnalysis = false;
    EXPECT_EQ(analysis->Data(), known) << "nothing new was learnt";
}

TEST_F(AnalysisTest, AudiencePairingsNeedTheirTechnology)
{
    // Everything but the audience pairings is known, so whether these are chosen depends on the
    // technology alone.
    AnalysisController::SaveData known;
    known.themeAndGenreCombinations = { "space.action" };
    known.genreAndPlatformCombinations = { "action.pc" };
    known.genreAspectsImportance = { "action.gameplay", "action.visuals", "action.narrative", "action.polish" };
    known.keyFeatureCombinations = { "open_world.rich_story" };
    known.keyFeatureAndGenreCombinations = { "open_world.action", "rich_story.action" };
    analysis->SetData(known);
    Game game = SpaceAction();
    analysis->AnalyseGame(game);
    // Both audience kinds contain this word, so one search covers them.
    for (const auto& [kind, pair] : Chosen())
        EXPECT_EQ(kind.find("Audience"), std::string::npos) << kind;

    audiences = true;
    // Sets the same knowledge again to drop the analysis chosen without the technology, so that
    // the choice is made anew.
    analysis->SetData(known);
    analysis->AnalyseGame(game);
    // Two pairings are new, theme and platform each with the audience; the third is a known one
    // from the fill.
    const std::vector<std::pair<std::string, std::string>> chosen { { "themeAndTargetAudience", "space.kids" },
        { "platformAndTargetAudience", "pc.kids" }, { "themeAndGenre", "space.action" } };
    EXPECT_EQ(Chosen(), chosen);
    FinishAnalysis();
    EXPECT_EQ(finished.back().second[0].label, "Space + Kids");
    EXPECT_EQ(finished.back().second[0].compatibility, 48);
    EXPECT_EQ(finished.back().second[1].compatibility, 40);
    EXPECT_EQ(finished.back().second[1].icon2, "icon.target_audience");
    EXPECT_TRUE(AnalysisController::CheckPlatformAndTargetAudience("pc", "kids"));
}

TEST_F(AnalysisTest, AGameOnlyOnTheStudiosConsoleKeepsTheConsoleTitleWhole)
{
    AnalysisController::SaveData known;
    known.themeAndGenreCombinations = { "space.action" };
    known.genreAspectsImportance = { "action.gameplay", "action.visuals", "action.narrative", "action.polish" };
    known.keyFeatureCombinations = { "open_world.rich_story" };
    known.keyFeatureAndGenreCombinations = { "open_world.action", "rich_story.action" };
    analysis->SetData(known);
    Game game = SpaceAction();
    // The title contains the same dot that separates the two halves of a pairing. Cutting
    // action.Nimbus 2.0 at its last dot would leave "0" as the platform.
    game.platforms = { "Nimbus 2.0" };
    analysis->AnalyseGame(game);
    FinishAnalysis();
    const Findings& findings = finished.at(0).second;
    ASSERT_EQ(findings.size(), 3U);
    // Not a catalogue platform, so the genre's pairing with it comes from the fill.
    EXPECT_EQ(findings[1].kind, "genreAndPlatform");
    EXPECT_EQ(findings[1].label, "Nimbus 2.0 + Action");
    EXPECT_EQ(findings[1].compatibility, 100);
    // Without a catalogue entry there is no platform icon to show, so a general one takes its
    // place.
    EXPECT_EQ(findings[1].icon1, "icon.gameplay");
    // The pairing is learnt under the full title, although it came from the fill.
    EXPECT_EQ(analysis->Data().genreAndPlatformCombinations, std::vector<std::string> { "action.Nimbus 2.0" });
    EXPECT_TRUE(AnalysisController::CheckPlatformAndGenreCombination("Nimbus 2.0", "action"));
}

TEST_F(AnalysisTest, PairsAreCutWhereTheirKindSays)
{
    struct Case {
        const char* kind;
        const char* pair;
        const char* first;
        const char* second;
    };
    // Where the genre comes first, the cut is at the first dot, as a platform may have dots of its
    // own: action.Nimbus 2.0. Where a genre or audience comes last, it is at the last dot:
    // deep.space.action gives deep.space and action, Nimbus 2.0.adults gives Nimbus 2.0 and
    // adults.
    const Case cases[] = {
        { "genreAndPlatform", "action.Nimbus 2.0", "action", "Nimbus 2.0" },
        { "genreAndAspect", "action.polish", "action", "polish" },
        { "themeAndGenre", "deep.space.action", "deep.space", "action" },
        { "keyFeatureAndGenre", "open_world.action", "open_world", "action" },
        { "themeAndTargetAudience", "space.kids", "space", "kids" },
        { "platformAndTargetAudience", "Nimbus 2.0.adults", "Nimbus 2.0", "adults" },
        { "keyFeatures", "open_world.rich_story", "open_world", "rich_story" },
    };
    for (const Case& c : cases) {
        const auto [first, second] = AnalysisController::SplitPair(c.kind, c.pair);
        EXPECT_EQ(first, c.first) << c.pair;
        EXPECT_EQ(second, c.second) << c.pair;
    }
}

TEST_F(AnalysisTest, TheResultsPanelClosesOnItsControlOrWhenTheStaffTakesUpWork)
{
    int closed = 0;
    analysis->ResultsClosed().connect([&closed] { ++closed; });
    Game game = SpaceAction();
    analysis->AnalyseGame(game);
    FinishAnalysis();
    EXPECT_EQ(analysis->ResultsTitle(), "Orbit Courier");
    // The test plays the panel's part here: closing has an effect only after the results were
    // marked as shown.
    analysis->MarkResultsShown();
    AnalysisController::CloseAnalysisResults();
    EXPECT_FALSE(analysis->ResultsShown());
    EXPECT_EQ(closed, 1);
    AnalysisController::CloseAnalysisResults();
    EXPECT_EQ(closed, 1) << "a closed panel does not close again";

    analysis->MarkResultsShown();
    // Nothing is called on the analysis here; it has to learn from the company's side that a new
    // process has begun.
    CompanyDataController::AddDevelopmentProcess("research", true, "a", "b", "icon.research", 5, true);
    EXPECT_FALSE(analysis->ResultsShown());
    EXPECT_EQ(closed, 2);
}

TEST_F(AnalysisTest, AStoredPairingOfAnUnknownKindIsSkipped)
{
    AnalysisController::SaveData stored;
    // The state is set by hand without a process at the company, so the very next day finishes the
    // analysis.
    stored.hasActiveAnalysis = true;
    stored.currentAnalysisGameTitle = "Orbit Courier";
    // The unknown kind is put first, so the test also shows that skipping it does not stop the
    // pairing behind it.
    stored.currentAnalysis.Set("rumours", "space.action");
    stored.currentAnalysis.Set("themeAndGenre", "space.action");
    analysis->SetData(stored);
    analysis->DailyUpdate();
    ASSERT_EQ(finished.size(), 1U);
    ASSERT_EQ(finished[0].second.size(), 1U);
    EXPECT_TRUE(AnalysisController::CheckThemeAndGenre("space", "action"));
    EXPECT_FALSE(AnalysisController::HasActiveAnalysis());
}

TEST(AnalysisDays, FifteenDaysShortenedByTheStaffSpeed)
{
    // Speeds below 1 do not lengthen the analysis. Above 1 the quotient is cut to whole days with
    // a floor of 3: 15 / 3.75 is exactly 4, 15 / 3.76 is about 3.99 and gives 3, and 15 / 40 would
    // be 0 but stays at 3.
    const std::pair<float, int> cases[]
        = { { 0.0F, 15 }, { 0.5F, 15 }, { 1.0F, 15 }, { 2.0F, 7 }, { 3.75F, 4 }, { 3.76F, 3 }, { 40.0F, 3 } };
    for (const auto& [speed, days] : cases)
        EXPECT_EQ(AnalysisController::AnalysisDays(speed), days) << speed;
}

} // namespace
} // namespace brannoch::testing
