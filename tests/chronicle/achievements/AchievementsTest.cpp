/*
 * Checks the achievements tracker and the leaderboards inside a loaded game world, with a fake
 * game service in place of a real one. A test changes the studio through its controllers and plays
 * a day, because the daily sample is what carries the figures into the tracker's values and from
 * there into progress and reports. The load samples too, and merges two settings kept outside the
 * slot's own achievement data: the best shared progress and the progress already reported. Reports
 * wait in the fake until a test answers them, so acceptance, refusal and late answers can each be
 * tried.
 */
#include "chronicle/achievements/Achievements.h"

#include "app/world/CompaniesAppLink.h"
#include "chronicle/ChronicleFixture.h"
#include "chronicle/leaderboards/LeaderboardsController.h"
#include "chronicle/statistics/StatisticsController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/saves/RecordJson.h"
#include "core/text/LanguageController.h"
#include "market/awards/AwardsController.h"
#include "market/companies/CompaniesController.h"
#include "market/companiesapp/CompanyPurchase.h"
#include "platform/time/FrameClock.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"
#include "studio/upgrades/Upgrades.h"
#include "support/FakeGameService.h"

#include <algorithm>
#include <set>

namespace brannoch {
namespace {

// Installs the fake service before any world exists, so a load already reports to it. Tests that
// need reports set signedIn before they call Enter.
class AchievementsTest : public testing::ChronicleFixture {
protected:
    AchievementsTest()
    {
        auto owned = std::make_unique<testing::FakeGameService>();
        // The ownership moves to GameService in the next step, and this plain pointer is kept to
        // steer and read the fake. It is valid only until the destructor installs null.
        service = owned.get();
        GameService::Install(std::move(owned));
    }
    ~AchievementsTest() override
    {
        // The base class would release the world only after this destructor, when the service is
        // already gone, so it is released here first.
        world.reset();
        GameService::Install(nullptr);
    }

    static Achievements& Tracker() { return Achievements::Instance(); }
    static float Progress(const std::string& key) { return Tracker().Progress(key); }
    // Makes a finished game with the three figures the tests vary. The genre and theme are already
    // those of a game about making games, which one test relies on.
    static Game Released(const std::string& title, float rating, std::int64_t copies)
    {
        Game game;
        game.title = title;
        game.rating = rating;
        game.copiesSold = copies;
        game.releaseDate = "01.06.1995";
        game.genres = { "simulation" };
        game.themes = { "game_development" };
        return game;
    }
    // Reads a setting directly from the saves rather than from the tracker, so a test sees what
    // was really written. A setting never written is read as an empty object.
    static FloatDictionary ReadSetting(const char* key)
    {
        FloatDictionary map;
        RecordJson::Read(RecordJson::Parse(SavesController::GetStringSetting(key, "{}")), map, key);
        return map;
    }
    static void WriteSetting(const char* key, const FloatDictionary& map)
    {
        SavesController::SetStringSetting(key, RecordJson::Write(map).dump());
    }
    testing::FakeGameService* service = nullptr;
};

TEST_F(AchievementsTest, TheSceneContentHasTheFixedKeysAndTheStudioProgressLeavesItselfOut)
{
    const std::vector<Achievement> definitions = Achievements::SceneDefinitions();
    EXPECT_GE(definitions.size(), 40u);
    std::set<std::string> keys;
    std::set<std::string> tracked;
    std::set<Achievement::Category> categories;
    for (const Achievement& definition : definitions) {
        // The insertion reports false for a key already present, so a duplicate key fails here
        // under its own name. Progress and reports are looked up by key, and two definitions with
        // one key would share them.
        EXPECT_TRUE(keys.insert(definition.key).second) << definition.key;
        tracked.insert(definition.dataKey);
        categories.insert(definition.category);
        if (definition.dataKey == "game_progress") {
            // The studio's progress has the achievements' share as one of its terms. An
            // achievement that tracks it must be shared or hidden, and so left out of that share,
            // or it would feed its own target.
            EXPECT_TRUE(definition.isShared || definition.isHidden) << definition.key;
        }
        // The text lookup uses the title key up to its first dot; a title key without a dot is
        // looked up whole.
        EXPECT_TRUE(LanguageController::HasString(definition.titleKey.substr(0, definition.titleKey.find('.'))))
            << definition.key;
    }
    for (const char* key : Achievements::LoadedTargets)
        EXPECT_TRUE(keys.count(key)) << key;
    for (const char* value :
        { "games_number", "employees_number", "character_level", "companies_bought", "office_level", "engines_number",
            "themes_number", "technologies_researched", "consoles_number", "marketing_effectiveness", "balance",
            "revenue", "annual_revenue", "copies_sold", "max_copies_sold", "fans", "max_rating", "game_progress",
            "korveld_games", "brannoch", "best_indie_game", "game_of_the_year" })
        EXPECT_TRUE(tracked.count(value)) << value;
    EXPECT_EQ(categories.size(), 4u);
    // A staff or office target beyond the largest office could never be collected.
    const std::vector<Office> offices = OfficesController::SceneOffices();
    // Takes the office with the largest capacity, comparing by that member alone, and keeps its
    // number of seats.
    const auto seats = std::ranges::max(offices, {}, &Office::capacity).capacity;
    for (const Achievement& definition : definitions) {
        if (definition.dataKey == "employees_number") {
            EXPECT_LE(definition.longAndIntValue, seats) << definition.key;
        }
        if (definition.dataKey == "office_level") {
            // Office levels count from zero, so with five offices the highest reachable level is 4
            // and a target of 5 would be out of reach.
            EXPECT_LT(definition.longAndIntValue, static_cast<std::int64_t>(offices.size())) << definition.key;
        }
    }
    // The categories stand together, in the order of the app.
    EXPECT_TRUE(std::is_sorted(definitions.begin(), definitions.end(),
        [](const Achievement& a, const Achievement& b) { return a.category < b.category; }));
}

TEST_F(AchievementsTest, TheDailySampleFollowsTheStudioAndKeepsItsBest)
{
    Enter();
    // This refers to the tracker's live data, so the checks further down see each new day's sample
    // without fetching it again.
    const Achievements::SaveData& data = Tracker().Data();
    // The load step set the four targets from the game data.
    EXPECT_EQ(Tracker().Find("buy_all_companies")->longAndIntValue,
        static_cast<std::int64_t>(CompaniesController::GetCompanies().size()));
    EXPECT_EQ(Tracker().Find("max_office_level")->longAndIntValue, OfficesController::GetMaxOfficeLevel());
    EXPECT_EQ(Tracker().Find("unlock_all_themes")->longAndIntValue,
        static_cast<std::int64_t>(DataManager::GetThemesNumber()));
    EXPECT_EQ(Tracker().Find("research_all_technologies")->longAndIntValue, Researches::GetTechnologiesNumber());

    FinancesController::AddMoney(4'000'000, FinancesController::IncomeType::Investments);
    FinancesController::SetFans(25'000);
    CompanyDataController::AddGame(Released("Kettle Quest", 8.5f, 70'000));
    PlayDays(1);
    // The balance is read after the day has passed, so it includes whatever that day earned or
    // cost and can be compared with the sampled figure.
    const std::int64_t rich = FinancesController::Balance();
    struct Case {
        const char* key;
        std::int64_t expected;
    };
    // The fallback of -1 keeps a missing key from passing. This matters most below, where the
    // office level and the bought companies are expected to be 0.
    for (const Case& entry : { Case { "balance", rich }, Case { "fans", 25'000 }, Case { "max_copies_sold", 70'000 } })
        EXPECT_EQ(data.longValues.Get(entry.key, -1), entry.expected) << entry.key;
    for (const Case& entry : { Case { "games_number", 1 }, Case { "employees_number", 1 },
             Case { "character_level", 1 }, Case { "office_level", 0 }, Case { "companies_bought", 0 } })
        EXPECT_EQ(data.intValues.Get(entry.key, -1), entry.expected) << entry.key;
    EXPECT_FLOAT_EQ(data.floatValues.Get("max_rating", 0), 8.5f);
    EXPECT_GT(data.intValues.Get("themes_number", 0), 0);
    EXPECT_TRUE(data.longValues.Contains("revenue"));
    EXPECT_TRUE(data.floatValues.Contains("game_progress"));

    // Spending and a weaker game leave the best figures; only a new release samples the rating.
    FinancesController::RemoveMoney(3'000'000, FinancesController::ExpenseType::Charity);
    // Raises the rating of a game that is already out. The sample must still say 8.5, since no
    // release happened on that day.
    CompanyDataController::GetGameForUpdate(0).rating = 9.5f;
    PlayDays(1);
    EXPECT_EQ(data.longValues.Get("balance", 0), rich);
    EXPECT_FLOAT_EQ(data.floatValues.Get("max_rating", 0), 8.5f);
    CompanyDataController::AddGame(Released("Kettle Quest 2", 6.0f, 10));
    PlayDays(1);
    EXPECT_FLOAT_EQ(data.floatValues.Get("max_rating", 0), 8.5f);
    EXPECT_EQ(data.longValues.Get("max_copies_sold", 0), 70'000);
    EXPECT_GE(Progress("balance.1"), 1.0f);
    // Progress is the best balance divided by the target of ten million: a balance of 4'000'000
    // would give 0.4. It uses the kept best, so the three million given away do not lower it.
    EXPECT_FLOAT_EQ(Progress("balance.2"), static_cast<float>(rich) / 10'000'000.0f);

    // A figure that moves again after quiet days moves its achievements again.
    PlayDays(3);
    FinancesController::AddMoney(20'000'000, FinancesController::IncomeType::Investments);
    PlayDays(1);
    EXPECT_GE(Progress("balance.2"), 1.0f);
}

TEST_F(AchievementsTest, AStudioThatBuysEveryRivalThroughThePurchasePanelCollectsTheEmpireAndTheMarket)
{
    Enter();
    // The keys are copied first, so that no purchase is made while the company list is being
    // iterated.
    std::vector<std::string> rivals;
    for (const brannoch::Company& company : CompaniesController::GetCompanies())
        rivals.push_back(company.key);
    ASSERT_GE(rivals.size(), 12u);
    for (const std::string& key : rivals) {
        CompanyPurchase purchase(world->CompaniesApp());
        purchase.Open(key);
        // A chance of 1 makes the acceptance certain, and the money added next is exactly the
        // offer, so neither luck nor the balance can stop a purchase.
        purchase.SetChance(1);
        FinancesController::AddMoney(purchase.Offer(), FinancesController::IncomeType::Investments);
        ASSERT_EQ(purchase.MakeOffer(), CompanyPurchase::Outcome::Accepted) << key;
        // Index 10 is the eleventh purchase. With at least twelve rivals one is still left, so the
        // third stage is complete while the empire must not be.
        if (key == rivals[10]) {
            PlayDays(1);
            EXPECT_GE(Progress("companies_bought.3"), 1.0f);
            EXPECT_LT(Progress("media_empire"), 1.0f);
        }
    }
    PlayDays(1);
    EXPECT_EQ(Tracker().Data().intValues.Get("companies_bought", 0), static_cast<std::int32_t>(rivals.size()));
    for (const char* key : { "media_empire", "buy_all_companies" })
        EXPECT_GE(Progress(key), 1.0f) << key;
}

TEST_F(AchievementsTest, ACollectedAchievementIsReportedOnceUntilTheServiceTakesIt)
{
    service->signedIn = true;
    Enter();
    // Answers what the load itself reported, so that the calls counted afterwards come from the
    // day played next.
    service->AnswerAll(true);
    FinancesController::AddMoney(1'500'000, FinancesController::IncomeType::Investments);
    PlayDays(1);
    ASSERT_EQ(service->Waiting("balance.1"), 1);
    const auto report = std::find_if(service->reports.begin(), service->reports.end(),
        [](const testing::FakeGameService::Call& call) { return call.id == "balance.1"; });
    // The service is told percent, so a progress of 1 is sent as 100.
    EXPECT_DOUBLE_EQ(report->value, 100.0);

    // Refused: the progress stays ahead of what the service took, and the next load reports it again.
    service->AnswerAll(false);
    EXPECT_LT(Tracker().ReportedProgress().Get("balance.1", 0), 1.0f);
    SaveAndReenter();
    EXPECT_EQ(service->Waiting("balance.1"), 1);
    service->AnswerAll(true);
    EXPECT_FLOAT_EQ(Tracker().ReportedProgress().Get("balance.1", 0), 1.0f);
    // Once the service has accepted it, neither further days nor a new load may send the
    // achievement again, and the stored setting must remember that across worlds.
    PlayDays(2);
    SaveAndReenter();
    EXPECT_EQ(service->Waiting("balance.1"), 0);
    EXPECT_FLOAT_EQ(ReadSetting(Achievements::ReportedSettingKey).Get("balance.1", 0), 1.0f);
}

TEST_F(AchievementsTest, AnOldAnswerDoesNotLowerWhatTheServiceHasTaken)
{
    service->signedIn = true;
    Enter();
    service->AnswerAll(true);
    FinancesController::AddMoney(1'000'000, FinancesController::IncomeType::Investments);
    PlayDays(1);
    // The two days leave two reports for balance.2. Its target is ten million, so the progress
    // grows by about 0.1 and then by about 0.4.
    FinancesController::AddMoney(4'000'000, FinancesController::IncomeType::Investments);
    PlayDays(1);
    std::vector<testing::FakeGameService::Call> calls = std::move(service->reports);
    // A moved-from vector is valid but its contents are unspecified, so it is cleared before the
    // fake uses it again.
    service->reports.clear();
    // The later, larger report is answered first.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        it->done(true);
    // The smaller report is confirmed last, so simply storing the latest answer would lower the
    // value; the larger of the two has to stay.
    EXPECT_FLOAT_EQ(Tracker().ReportedProgress().Get("balance.2", 0), Progress("balance.2"));
}

TEST_F(AchievementsTest, ASecretIsKeptHalfwayWithoutAReportAndReportedWholeWhenCollected)
{
    service->signedIn = true;
    Enter();
    service->AnswerAll(true);
    CompanyDataController::AddGame(Released("Slow Burner", 7.0f, 3'000'000));
    PlayDays(1);
    // Three million copies bring this secret to 0.5. A partly filled secret is kept in the
    // progress but not sent, as the service would otherwise show it before it is collected.
    EXPECT_FLOAT_EQ(Progress("cult_hit"), 0.5f);
    EXPECT_EQ(service->Waiting("cult_hit"), 0);
    // Sales are changed on the released game itself; the next daily sample picks up the new figure
    // and completes the secret at six million copies.
    CompanyDataController::GetGameForUpdate(0).copiesSold = 6'000'000;
    PlayDays(1);
    const auto report = std::find_if(service->reports.begin(), service->reports.end(),
        [](const testing::FakeGameService::Call& call) { return call.id == "cult_hit"; });
    // Stops the test when nothing was found, because the next line dereferences the iterator.
    ASSERT_NE(report, service->reports.end());
    EXPECT_DOUBLE_EQ(report->value, 100.0);
}

TEST_F(AchievementsTest, SharedProgressComesFromOtherSavesAndOnlyForSharedAchievements)
{
    FloatDictionary best;
    // Both keys are stored as collected elsewhere, but only game_progress.1 is shared. The other
    // one has to start from zero in this save.
    best.Set("game_progress.1", 1.0f);
    best.Set("games_number.1", 1.0f);
    WriteSetting(Achievements::SharedSettingKey, best);
    Enter();
    EXPECT_FLOAT_EQ(Progress("game_progress.1"), 1.0f);
    EXPECT_FLOAT_EQ(Progress("games_number.1"), 0.0f);
    // Nothing new to tell: a collected achievement is not evaluated again.
    EXPECT_EQ(service->Waiting("game_progress.1"), 0);

    // Saving raises the setting to this save's progress and keeps what other saves collected.
    FinancesController::AddMoney(1'500'000, FinancesController::IncomeType::Investments);
    PlayDays(1);
    SavesController::Save();
    const FloatDictionary written = ReadSetting(Achievements::SharedSettingKey);
    // This save has released no game, so the stored 1 can only survive if saving keeps the larger
    // value for each key instead of overwriting the setting.
    EXPECT_FLOAT_EQ(written.Get("games_number.1", 0), 1.0f);
    EXPECT_FLOAT_EQ(written.Get("balance.1", 0), 1.0f);
}

TEST_F(AchievementsTest, AnUnreadableSettingCountsAsNoneAndIsWrittenAfresh)
{
    // The text lacks its closing brace and does not parse. The load must go on as if the setting
    // were absent, and not throw.
    SavesController::SetStringSetting(Achievements::SharedSettingKey, "{\"keys\":[\"game_progress.1\"]");
    Enter();
    EXPECT_LT(Progress("game_progress.1"), 1.0f);
    SavesController::Save();
    // With nothing readable to merge, the setting written by the save equals this save's own
    // progress exactly.
    EXPECT_EQ(ReadSetting(Achievements::SharedSettingKey), Tracker().Data().achievementsProgress);
}

TEST_F(AchievementsTest, ReportsKeptUnderEarlierServiceIdsCountAsReportedForWhatIsCollected)
{
    FloatDictionary legacy;
    // An entry whose id is not the achievement's key. Its presence shows that reports were made
    // before, so a collected achievement counts as reported although its own key is missing.
    legacy.Set("CgkI_old_identifier", 1.0f);
    WriteSetting(Achievements::ReportedSettingKey, legacy);
    FloatDictionary best;
    best.Set("game_progress.1", 1.0f);
    WriteSetting(Achievements::SharedSettingKey, best);
    service->signedIn = true;
    Enter();
    const FloatDictionary& reported = Tracker().ReportedProgress();
    EXPECT_FLOAT_EQ(reported.Get("game_progress.1", 0), 1.0f);
    // The old entry is kept beside the new one rather than dropped while loading.
    EXPECT_TRUE(reported.Contains("CgkI_old_identifier"));
    EXPECT_EQ(service->Waiting("game_progress.1"), 0);
}

TEST_F(AchievementsTest, ASandboxSaveCollectsNothingButStillMergesAndWritesTheSettings)
{
    FloatDictionary best;
    best.Set("game_progress.1", 1.0f);
    WriteSetting(Achievements::SharedSettingKey, best);
    service->signedIn = true;
    // The sandbox is switched on before the load and again after it, so that it holds both while
    // the world loads and during the days played.
    SavesController::SetSandboxEnabled(true);
    Enter();
    SavesController::SetSandboxEnabled(true);
    EXPECT_FALSE(Achievements::IsUnlocked());
    // A copy, not a reference: compared with itself, the live data would match whatever the days
    // had changed.
    const Achievements::SaveData before = Tracker().Data();
    FinancesController::AddMoney(50'000'000, FinancesController::IncomeType::Sandbox);
    PlayDays(3);
    EXPECT_EQ(Tracker().Data(), before);
    EXPECT_TRUE(service->reports.empty());
    // The shared progress was merged by the load, which the sandbox does not prevent; only the
    // collecting stops.
    EXPECT_FLOAT_EQ(Progress("game_progress.1"), 1.0f);
    SavesController::Save();
    EXPECT_FLOAT_EQ(ReadSetting(Achievements::SharedSettingKey).Get("game_progress.1", 0), 1.0f);
    EXPECT_TRUE(SavesController::HasFile(Achievements::FileKey));
    std::string reported;
    EXPECT_TRUE(SavesController::TryGetStringSetting(Achievements::ReportedSettingKey, reported));
    SavesController::SetSandboxEnabled(false);
}

TEST_F(AchievementsTest, AwardsCountOnlyOnTheAwardsDay)
{
    Enter();
    Game winner = Released("Lantern Bay", 9.0f, 1000);
    // The game carries its award from the moment of release, so the day after it tests that the
    // award alone is not enough.
    winner.awards = { "game_of_the_year.1995" };
    CompanyDataController::AddGame(winner);
    PlayDays(1);
    EXPECT_FALSE(Tracker().Data().boolValues.Get("game_of_the_year", false));
    // Play on to the first awards day of the next January.
    for (int day = 0; day < 800; ++day) {
        // The limit of 800 days ends the search if no awards day ever comes, and the assertion
        // after the loop then fails. On each day before it the award must still be uncounted.
        PlayDays(1);
        if (AwardsController::IsAwardDay(TimeController::TotalDays(), TimeController::Day(), TimeController::Month()))
            break;
        ASSERT_FALSE(Tracker().Data().boolValues.Get("game_of_the_year", false)) << TimeController::GetDateString();
    }
    ASSERT_TRUE(
        AwardsController::IsAwardDay(TimeController::TotalDays(), TimeController::Day(), TimeController::Month()));
    EXPECT_TRUE(Tracker().Data().boolValues.Get("game_of_the_year", false));
    EXPECT_GE(Progress("game_of_the_year"), 1.0f);
    // Only the award the game holds is counted, not every award the tracker knows.
    EXPECT_FALSE(Tracker().Data().boolValues.Get("best_indie_game", false));
}

TEST_F(AchievementsTest, TheOldNameOnTheDoorFollowsTheNameButStaysCollected)
{
    Enter();
    // The leading, trailing and doubled spaces must not keep the name from matching.
    CompanyDataController::ApplyCompanyRebranding(" Korveld  Games ", 0, CompanyDataController::GetCompanyLogoKey(),
        CompanyDataController::GetCompanyLogoGradientData());
    PlayDays(1);
    EXPECT_TRUE(Tracker().Data().boolValues.Get("korveld_games", false));
    EXPECT_GE(Progress("korveld_games"), 1.0f);
    CompanyDataController::ApplyCompanyRebranding("Tidewrack Games", 0, CompanyDataController::GetCompanyLogoKey(),
        CompanyDataController::GetCompanyLogoGradientData());
    PlayDays(1);
    // The fallback of true makes a missing key fail, so the sample must really have written false.
    // The value follows the current name, while the achievement's progress never goes back.
    EXPECT_FALSE(Tracker().Data().boolValues.Get("korveld_games", true));
    EXPECT_GE(Progress("korveld_games"), 1.0f);
}

TEST_F(AchievementsTest, AGameAboutMakingGamesIsFoundOnReleaseAndAtLoad)
{
    Game game = Released("Game Dev Vantor", 6.0f, 100);
    game.graphicsTechnology = "2d_level_3";
    EXPECT_TRUE(Achievements::CheckGameIsBrannoch(game));
    // Each change breaks exactly one condition: title, graphics technology, genre or theme. A
    // match that ignored any of them would accept one of these games.
    for (const auto& change : std::vector<std::function<void(Game&)>> { [](Game& g) { g.title = "Game Dev"; },
             [](Game& g) { g.graphicsTechnology = "2d_level_2"; }, [](Game& g) { g.genres = { "action" }; },
             [](Game& g) { g.themes = { "space" }; } }) {
        Game other = game;
        change(other);
        EXPECT_FALSE(Achievements::CheckGameIsBrannoch(other)) << other.title;
    }
    Enter();
    CompanyDataController::AddGame(game);
    PlayDays(1);
    EXPECT_GE(Progress("brannoch"), 1.0f);
    SaveAndReenter();
    EXPECT_TRUE(Tracker().Data().boolValues.Get("brannoch", false));
}

TEST_F(AchievementsTest, ValuesAndProgressSurviveSaveAndLoad)
{
    Enter();
    FinancesController::AddMoney(1'500'000, FinancesController::IncomeType::Investments);
    CompanyDataController::AddGame(Released("Kettle Quest", 8.0f, 5000));
    PlayDays(1);
    // The tracker's data is copied, since re-entering replaces the world and loads the data again.
    const Achievements::SaveData before = Tracker().Data();
    SaveAndReenter();
    // The day's sample counted what it collected in the studio's progress, so the load's sample finds nothing new.
    for (const auto& [key, progress] : before.achievementsProgress)
        EXPECT_FLOAT_EQ(Tracker().Progress(key), progress) << key;
    // The two fallbacks differ on purpose: if the key were missing both before and after, 0 would
    // be compared with -1 and the test would fail.
    EXPECT_FLOAT_EQ(Tracker().Data().floatValues.Get("game_progress", 0), before.floatValues.Get("game_progress", -1));
    EXPECT_EQ(Tracker().Data().longValues.Get("balance", 0), before.longValues.Get("balance", 0));
    EXPECT_FLOAT_EQ(Tracker().Data().floatValues.Get("max_rating", 0), 8.0f);
}

TEST_F(AchievementsTest, ALoadThatLowersTheProgressLetsTheDayRaiseItAgain)
{
    Enter();
    CompanyDataController::AddGame(Released("Kettle Quest", 8.0f, 5000));
    PlayDays(1);
    ASSERT_GE(Progress("games_number.1"), 1.0f);
    // A slot that has collected nothing yet, loaded into the same achievements: what was collected is forgotten.
    SavesController::SetFile(Achievements::FileKey, RecordJson::ToText(Achievements::SaveData {}));
    // Loading into the tracker that already holds progress must first drop the old progress and
    // then sample, which finds one released game and collects the first stage again.
    Tracker().LoadData();
    EXPECT_GE(Progress("games_number.1"), 1.0f) << "the load's sampling counts the company's game again";
}

TEST_F(AchievementsTest, TheOverallShareLeavesSharedAndSecretAchievementsOut)
{
    Enter();
    const std::vector<Achievement>& definitions = Tracker().Definitions();
    // Counts the definitions that make up the share, so the expected value below follows the
    // content when achievements are added.
    const auto counted = std::count_if(definitions.begin(), definitions.end(),
        [](const Achievement& definition) { return !definition.isShared && !definition.isHidden; });
    FloatDictionary best;
    for (const Achievement& definition : definitions) {
        // Every shared or hidden achievement is stored as fully collected, so a share that wrongly
        // included even one of them would not be zero after the load.
        if (definition.isShared || definition.isHidden)
            best.Set(definition.key, 1.0f);
    }
    WriteSetting(Achievements::SharedSettingKey, best);
    SaveAndReenter();
    EXPECT_FLOAT_EQ(Achievements::GetAchievementsProgress(), 0.0f);
    CompanyDataController::ApplyCompanyRebranding("Korveld Games", 0, CompanyDataController::GetCompanyLogoKey(),
        CompanyDataController::GetCompanyLogoGradientData());
    CompanyDataController::AddGame(Released("Small Start", 5.0f, 10));
    PlayDays(1);
    ASSERT_GE(Progress("korveld_games"), 1.0f);
    ASSERT_GE(Progress("games_number.1"), 1.0f);
    // Two achievements were collected on this day, but the one for the name is left out, so a
    // single one remains. With 40 counted, the share would be 1 / 40 = 0.025.
    EXPECT_FLOAT_EQ(Achievements::GetAchievementsProgress(), 1.0f / static_cast<float>(counted));
    // The studio's progress holds the share as one of its terms.
    EXPECT_NEAR(StatisticsController::GetGameProgress(),
        25.0f * static_cast<float>(Researches::GetTechnologiesResearchedPercentage())
            + 20.0f * Upgrades::Instance().GetSpecialResearchesProgress() + 15.0f / static_cast<float>(counted),
        1e-4);
}

TEST_F(AchievementsTest, AMissingFixedAchievementFailsTheLoad)
{
    std::vector<Achievement> definitions = Achievements::SceneDefinitions();
    std::erase_if(definitions, [](const Achievement& definition) { return definition.key == "max_office_level"; });
    // A separate tracker gets the shortened list, so the shared instance is untouched, and its
    // load is called directly without a world.
    Achievements tracker(std::move(definitions));
    // The load sets targets for fixed keys from the game data. Without one of these definitions it
    // must throw, and the next check shows that no progress was filled in before that.
    EXPECT_THROW(tracker.LoadData(), std::runtime_error);
    EXPECT_TRUE(tracker.Data().achievementsProgress.Empty());
}

TEST_F(AchievementsTest, LeaderboardsPostTheirValuesAtMostEveryTwoMinutes)
{
    Enter();
    // Signed out, the call posts nothing. It must also not start the delay, or the first call
    // after signing in would be held back.
    LeaderboardsController::ReportHighScores();
    EXPECT_TRUE(service->scores.empty());
    service->signedIn = true;
    LeaderboardsController::ReportHighScores();
    ASSERT_EQ(service->scores.size(), 3u);
    EXPECT_EQ(service->scores[0].id, "brannoch.balance");
    EXPECT_DOUBLE_EQ(service->scores[0].value, static_cast<double>(FinancesController::Balance()));
    service->AnswerAll(true);
    // The value is recorded as reported once the service has accepted it, and is later the mark a
    // new balance has to beat.
    EXPECT_EQ(
        LeaderboardsController::Instance().ReportedValues().Get("brannoch.balance", 0), FinancesController::Balance());
    EXPECT_FLOAT_EQ(LeaderboardsController::Instance().Delay(), LeaderboardsController::ReportDelay);
    // Game days do not run the delay down; it follows the frame clock, which is advanced by hand
    // below.
    PlayDays(3);
    EXPECT_TRUE(service->scores.empty());
    FrameClock::Instance().Advance(0.25);
    FrameClock::Instance().Advance(0.25);
    EXPECT_LT(LeaderboardsController::Instance().Delay(), LeaderboardsController::ReportDelay);
    // The button posts at once, but a balance below the one the service took stays out.
    FinancesController::RemoveMoney(10'000, FinancesController::ExpenseType::Charity);
    LeaderboardsController::ReportHighScores();
    // Three scores were posted before. The balance has dropped by 10'000 below its reported value,
    // so only the other two go out.
    ASSERT_EQ(service->scores.size(), 2u);
    EXPECT_EQ(service->scores[0].id, "brannoch.total_earned");
    // Never in a sandbox save.
    service->AnswerAll(true);
    SavesController::SetSandboxEnabled(true);
    LeaderboardsController::ReportHighScores();
    EXPECT_TRUE(service->scores.empty());
    SavesController::SetSandboxEnabled(false);
}

} // namespace
} // namespace brannoch
