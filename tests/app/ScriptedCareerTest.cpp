/*
 * Plays whole careers through a scripted player and checks what they leave behind in the
 * controllers and in the save slot. Each test founds a company, lets the player run days or years,
 * and then reads the results from static controllers rather than from a world of its own. Because
 * the random numbers, the balance values and the tweens live in that shared state, they are reset
 * around each test and also between careers inside one test. Saving, leaving and entering again
 * must reproduce the same slot files, and equal seeds must reproduce equal days.
 */
#include "player/ScriptedPlayer.h"

#include "app/world/GameWorld.h"
#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "platform/time/Tweener.h"

namespace brannoch {
namespace {

/// A save folder and the scene changer, so that the player founds and plays its company as the menu would.
class ScriptedCareerTest : public testing::SaveFolderFixture {
protected:
    ScriptedCareerTest()
        : scenes(loader, &saving)
    {
        // The random and balance state outlives a single test, so a career starts from the same
        // point whichever test ran before it.
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~ScriptedCareerTest() override
    {
        // This body runs before the members are destroyed, so the tweens end while the scene
        // changer and its loader still exist.
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    // Maps file name to contents for one slot, skipping subfolders. The map sorts by name, so the
    // unspecified order of a directory listing cannot affect a comparison.
    std::map<std::string, std::string> SlotFiles(int slot) const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Slot(slot))) {
            if (!entry.is_regular_file())
                continue;
            const std::string name = entry.path().filename().string();
            files[name] = name == DataManager::SlotThemesFile ? ReadRaw(entry.path()) : Plain(entry.path());
        }
        return files;
    }

    // The scene changer is built from the loader and the saving log, so both are declared before
    // it: they are constructed first and destroyed last.
    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
};

TEST_F(ScriptedCareerTest, TwoYearsOfPlayReleaseAndSellGamesAndSurviveASaveAndALoad)
{
    ScriptedPlayer player(1995);
    ASSERT_TRUE(player.FoundCompany("Quarry Lights"));
    const std::int64_t startBalance = FinancesController::Balance();
    player.PlayYears(2);
    const ScriptedPlayer::Career career = player.GetCareer();
    EXPECT_FALSE(career.bankrupt);
    EXPECT_EQ(TimeController::Year(), TimeController::StartYear() + 2);
    EXPECT_GE(career.gamesReleased, 2) << "a small game takes months, not years";
    EXPECT_EQ(CompanyDataController::GetGamesNumber(), career.gamesReleased);
    EXPECT_NE(FinancesController::Balance(), startBalance);
    std::int64_t copies = 0;
    for (int index = 0; index < CompanyDataController::GetGamesNumber(); ++index) {
        // The rating is required of each game, but the sales only of the sum, so one game that
        // sold nothing does not fail the test.
        EXPECT_GT(CompanyDataController::GetGame(index).rating, 0) << index;
        copies += CompanyDataController::GetGame(index).copiesSold;
    }
    EXPECT_GT(copies, 0) << "the released games sold";

    // The slot is written before the player leaves, and its files are read only after that, so the
    // snapshot shows the slot as the next entry finds it.
    SavesController::Save();
    player.Leave();
    const auto first = SlotFiles(0);
    ASSERT_TRUE(player.Reenter());
    EXPECT_EQ(CompanyDataController::GetGamesNumber(), career.gamesReleased);
    SavesController::Save();
    player.Leave();
    const auto second = SlotFiles(0);
    // A file missing from the second save makes at() throw, and the size check below catches a
    // file that only the second save has.
    for (const auto& [name, text] : first)
        EXPECT_EQ(second.at(name), text) << name;
    EXPECT_EQ(second.size(), first.size());
}

/// What a day of a career came to, as a line to compare.
std::string DayLine()
{
    // A day without a current project gives four numbers and a day with one gives eight, so a
    // project that starts or ends on a different day also shows as a difference.
    std::string line = std::to_string(TimeController::TotalDays()) + " " + std::to_string(FinancesController::Balance())
        + " " + std::to_string(FinancesController::Fans()) + " "
        + std::to_string(CompanyDataController::GetGamesNumber());
    if (const GameProject* project = CompanyDataController::GetCurrentProject()) {
        line += " " + std::to_string(project->stage) + " " + std::to_string(project->stageProgress) + " "
            + std::to_string(project->game.design) + " " + std::to_string(project->game.technology);
    }
    return line;
}

TEST_F(ScriptedCareerTest, TheSameSeedPlaysTheSameCareerAgainInTheSameProgram)
{
    // The second career starts after the first has left its scene, as a player's second company would.
    int released = 0;
    const auto play = [&released] {
        std::vector<std::string> days;
        ScriptedPlayer player(2024);
        // A failed founding returns an empty list, which the size check of 150 days then reports.
        if (!player.FoundCompany("Quarry Lights"))
            return days;
        for (int day = 0; day < 150; ++day) {
            player.PlayDay();
            days.push_back(DayLine());
        }
        released = CompanyDataController::GetGamesNumber();
        return days;
    };
    const std::vector<std::string> first = play();
    EXPECT_GE(released, 1) << "the career got as far as a release and its reviews";
    // Repeats the fixture's resets, since the first career has used up random numbers and may have
    // left tweens running.
    Tweener::Instance().KillAll();
    GameRandom::Reset();
    BalanceValuesController::Reset();
    const std::vector<std::string> second = play();
    ASSERT_EQ(first.size(), 150U);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t day = 0; day < first.size(); ++day)
        ASSERT_EQ(second[day], first[day]) << "day " << day;
}

TEST_F(ScriptedCareerTest, EveryStrategyPlaysAYearOfReleasesWithRatingsInRange)
{
    using Strategy = ScriptedPlayer::Strategy;
    for (const Strategy strategy : { Strategy::Careful, Strategy::Random, Strategy::Worst }) {
        SCOPED_TRACE(static_cast<int>(strategy));
        ScriptedPlayer player(7, strategy);
        // The strategy's number goes into the name, so the three companies founded in this one
        // save folder have different names.
        ASSERT_TRUE(player.FoundCompany("Quarry Lights " + std::to_string(static_cast<int>(strategy))));
        player.PlayYears(1);
        const ScriptedPlayer::Career& career = player.GetCareer();
        EXPECT_GE(career.gamesReleased, 1);
        EXPECT_EQ(career.ratings.size(), static_cast<std::size_t>(career.gamesReleased));
        for (const float rating : career.ratings) {
            EXPECT_GE(rating, 1);
            EXPECT_LE(rating, 10);
        }
        // The player leaves its scene before the shared state is reset for the next strategy.
        player.Leave();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
}

} // namespace
} // namespace brannoch
