/*
 * Checks the Researches component: what it reads from the record, how levels, points and themes
 * change, when technologies are revealed, and which condition rows a coming technology shows. A
 * test stores a record if it needs one, sets the day, and then calls Load with its own small
 * table; the load sorts the technologies into unavailable, available and researched. Later steps
 * go through the returned component, while the state is mostly read through static calls. The
 * points wallet and the reveals also report through signals, which the tests record in order.
 */
#include "studio/research/ResearchFixture.h"

#include "core/saves/SavesController.h"
#include "studio/research/ResearchConditionRows.h"

namespace brannoch::testing {
namespace {

using ResearchesTest = ResearchFixture;

TEST_F(ResearchesTest, ANewCompanyHasNothingResearchedAndCountsOnlyDefaultLevels)
{
    Load({ Technology("level_editor", 20, 15'000, 14), Levelled("engine_coding", 1, 3) });
    EXPECT_EQ(Researches::GetResearchPoints(), 0);
    EXPECT_FALSE(Researches::CheckTechnologyResearched("level_editor"));
    EXPECT_EQ(Researches::GetTechnologyLevel("engine_coding"), 1) << "a level it has before any research";
    EXPECT_FALSE(Researches::CheckTechnologyResearched("engine_coding")) << "level and researched differ";
    // The count adds up levels and unlocked themes and then subtracts StartingThemes. Here the
    // default level of engine_coding gives the 1, and with no theme unlocked in the empty record
    // the result may lie below zero.
    EXPECT_EQ(Researches::GetTechnologiesResearchedNumber(), 1 - Researches::StartingThemes);
    // Three ways to ask for an unknown key: the level reads 0, TryGetTechnology returns false, and
    // GetTechnology throws.
    EXPECT_EQ(Researches::GetTechnologyLevel("no_such_key"), 0);
    const ResearchTechnology* found = nullptr;
    EXPECT_FALSE(Researches::TryGetTechnology("no_such_key", found));
    EXPECT_THROW(Researches::GetTechnology("no_such_key"), std::out_of_range);
}

TEST_F(ResearchesTest, AMultiLevelTechnologyIsResearchedOnlyAtItsLastLevel)
{
    Researches::SaveDataStruct stored;
    // Both technologies end at level 3. Level 2 leaves coding available with one step to go, while
    // graphics counts as researched, so the next ResearchNextLevel moves coding from one list to
    // the other.
    stored.researchedTechnologiesLevels.Set("engine_coding", 2);
    stored.researchedTechnologiesLevels.Set("engine_graphics", 3);
    Store(stored);
    Researches& research = Load({ Levelled("engine_coding", 1, 3), Levelled("engine_graphics", 1, 3) });
    EXPECT_TRUE(Researches::CheckTechnologyAvailable("engine_coding"));
    EXPECT_FALSE(Researches::CheckTechnologyResearched("engine_coding"));
    EXPECT_TRUE(Researches::CheckTechnologyResearched("engine_graphics"));
    ASSERT_EQ(research.ResearchedTechnologies().size(), 1u);
    EXPECT_EQ(research.ResearchedTechnologies()[0]->key, "engine_graphics");

    research.ResearchNextLevel("engine_coding");
    EXPECT_TRUE(Researches::CheckTechnologyResearched("engine_coding"));
    EXPECT_FALSE(Researches::CheckTechnologyAvailable("engine_coding"));
    EXPECT_EQ(research.ResearchedTechnologies().size(), 2u);
}

TEST_F(ResearchesTest, OldEngineLevelsBecomeOneLevelPerAspectOnce)
{
    Researches::SaveDataStruct stored;
    // Coding has an unbroken chain of level keys, 2 and 3, and becomes level 3. Graphics has the
    // level-3 key without the level-2 one, so it falls back to level 1 and its old key stays in
    // the record.
    stored.researchedTechnologies
        = { "level_editor", "engine_coding_level_2", "engine_coding_level_3", "engine_graphics_level_3" };
    Store(stored);
    // The migration has to be registered and marked by PerformMigrations before Load, since it is
    // the load that carries it out and clears the pending mark. 1.0.5 lies between the two
    // versions given, so it becomes due.
    SavesController::Migrations().RegisterMigration("1.0.5", Researches::EngineMigration);
    SavesController::Migrations().PerformMigrations("1.0.4", "1.2.0");
    Load({ Technology("level_editor", 20, 15'000, 14), Levelled("engine_coding", 1, 4) });

    EXPECT_EQ(Researches::GetTechnologyLevel("engine_coding"), 3);
    // Neither graphics nor usability is in the loaded table, so these levels come from the
    // migrated record and not from a default level.
    EXPECT_EQ(Researches::GetTechnologyLevel("engine_graphics"), 1) << "without its level-2 key, level 1";
    EXPECT_EQ(Researches::GetTechnologyLevel("engine_usability"), 1);
    EXPECT_FALSE(Researches::CheckTechnologyResearched("engine_coding_level_2"));
    EXPECT_FALSE(Researches::CheckTechnologyResearched("engine_coding_level_3"));
    EXPECT_TRUE(Researches::CheckTechnologyResearched("engine_graphics_level_3")) << "no chain from level 2";
    EXPECT_TRUE(Researches::CheckTechnologyResearched("level_editor"));
    EXPECT_FALSE(SavesController::Migrations().IsPending(Researches::EngineMigration));
}

TEST_F(ResearchesTest, TheDailyRevealWaitsForAFreeStaffAndNamesThreeAtMost)
{
    std::vector<ResearchTechnology> table;
    for (const char* key : { "a", "b", "c", "d", "e" })
        table.push_back(Technology(key, 1, 1, 1, { "game_days_passed.60" }));
    Researches& research = Load(std::move(table));
    std::vector<Researches::Reveal> reveals;
    Researches::onTechnologiesRevealed().connect([&](const Researches::Reveal& reveal) { reveals.push_back(reveal); });
    // On day 1 the sixty-day condition is unmet, so the update has nothing to reveal.
    research.DailyUpdate();
    EXPECT_TRUE(reveals.empty());

    days = 60;
    // The conditions are met from day 60 on, but the busy staff holds the reveal back. The
    // technologies stay unavailable meanwhile and are not lost: the first update after the process
    // ends reveals them.
    CompanyDataController::AddDevelopmentProcess("researching", true, "researching", "done", "icon", 3, false);
    research.DailyUpdate();
    EXPECT_TRUE(reveals.empty()) << "nothing is revealed while the staff is busy";
    EXPECT_EQ(research.UnavailableTechnologies().size(), 5u);

    while (!CompanyDataController::CheckTeamFree())
        CompanyDataController::DevelopmentProcessDailyUpdate();
    research.DailyUpdate();
    ASSERT_EQ(reveals.size(), 1u);
    // One signal carries all five keys; the limit of three applies to the description text alone,
    // which then ends in dots. Exactly three names get no dots.
    EXPECT_EQ(reveals[0].keys, (std::vector<std::string> { "a", "b", "c", "d", "e" }));
    EXPECT_EQ(reveals[0].description.substr(reveals[0].description.size() - 3), "...");
    EXPECT_EQ(research.AvailableTechnologies().size(), 5u);
    research.DailyUpdate();
    EXPECT_EQ(reveals.size(), 1u) << "each technology is revealed once";

    EXPECT_EQ(Researches::RevealDescription({ "A", "B", "C" }), "A, B, C");
    EXPECT_EQ(Researches::RevealDescription({ "A", "B", "C", "D" }), "A, B, C...");
}

TEST_F(ResearchesTest, TheWalletMayGoNegativeByAddingButNeverByRemoving)
{
    Load({});
    std::vector<std::int32_t> changes;
    Researches::onResearchPointsChanged().connect([&](std::int32_t points) { changes.push_back(points); });
    // The wallet runs 5, then -3 after adding -8, then 10, then 0. The two refused removals change
    // nothing and send no signal, which is why the recorded list has four entries for six calls.
    EXPECT_EQ(Researches::AddResearchPoints(5), 5);
    EXPECT_FALSE(Researches::RemoveResearchPoints(6));
    EXPECT_EQ(Researches::AddResearchPoints(-8), -3);
    EXPECT_FALSE(Researches::RemoveResearchPoints(-4)) << "removing a negative amount would add";
    EXPECT_EQ(Researches::AddResearchPoints(13), 10);
    EXPECT_TRUE(Researches::RemoveResearchPoints(10));
    EXPECT_EQ(changes, (std::vector<std::int32_t> { 5, -3, 10, 0 }));
    // The wallet is at 0 here, so this fills it exactly to the largest value, and one more point
    // is held at that limit.
    Researches::AddResearchPoints(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Researches::AddResearchPoints(1), std::numeric_limits<std::int32_t>::max()) << "held, not wrapped";
}

TEST_F(ResearchesTest, TheRecordReadsBackAsItWasWritten)
{
    Researches::SaveDataStruct stored;
    stored.researchPoints = -7;
    stored.researchedTechnologies = { "level_editor" };
    stored.researchedTechnologiesLevels.Set("level_editor", 1);
    stored.researchedTechnologiesLevels.Set("engine_coding", 2);
    stored.unlockedThemes = { "space", "pirates" };
    // More than 32 bits can hold, so the value has to stay 64 bits wide through reading and
    // writing.
    stored.technologiesValue = 5'000'000'000;
    Store(stored);
    Load({ Technology("level_editor", 20, 15'000, 14), Levelled("engine_coding", 1, 3) });
    SavesController::Save();
    std::string written;
    ASSERT_TRUE(SavesController::TryGetFile(Researches::FileKey, written));
    // Comparing the whole text also shows that loading and saving add nothing to this record, not
    // even for the negative wallet or the theme keys.
    EXPECT_EQ(written, RecordJson::ToText(stored));
    // Index 1 is the place right after the opening brace, so this field comes first.
    EXPECT_EQ(written.find("\"researchPoints\""), 1u) << "the fields in their stored order";
}

TEST_F(ResearchesTest, TheResearchedCountFollowsEveryLevelThemeAndSandboxStep)
{
    Researches& research
        = Load({ Technology("a", 1, 1, 1), Technology("b", 1, 1, 1), Levelled("engine_coding", 1, 3) });
    const std::int32_t start = Researches::GetTechnologiesResearchedNumber();
    EXPECT_EQ(start, 1 - Researches::StartingThemes);
    research.ResearchNextLevel("engine_coding");
    EXPECT_EQ(Researches::GetTechnologiesResearchedNumber(), start + 1);
    research.ResearchNextLevel("a");
    EXPECT_EQ(Researches::GetTechnologiesResearchedNumber(), start + 2);
    research.UnlockTheme("a_theme");
    research.UnlockTheme("a_theme");
    EXPECT_EQ(Researches::GetTechnologiesResearchedNumber(), start + 3) << "a theme counts once";
    research.ResearchAllTechnologies();
    // Two more than before: "b" gains its one level and engine_coding goes from 2 to 3. "a" is
    // already researched and does not count again, and no themes are unlocked by this call.
    EXPECT_EQ(Researches::GetTechnologiesResearchedNumber(), start + 5);
    // Nothing was saved in between, so the new component starts from the empty record. The
    // `research` reference above is no longer valid, and the last check goes through the static
    // call.
    Load({ Technology("a", 1, 1, 1) });
    EXPECT_EQ(Researches::GetTechnologiesResearchedNumber(), -Researches::StartingThemes) << "a new load counts afresh";
}

TEST_F(ResearchesTest, TheSandboxResearchesEverythingAndUnlockAllOnlyReveals)
{
    Researches& research
        = Load({ Technology("a", 1, 1, 1, { "game_days_passed.60" }), Levelled("engine_coding", 1, 3) });
    // On day 1 the condition of "a" is unmet. Unlocking moves it to the available ones without
    // researching it, so its points and level stay open until the next call.
    research.UnlockAllTechnologies();
    EXPECT_TRUE(research.UnavailableTechnologies().empty());
    EXPECT_FALSE(Researches::CheckTechnologyResearched("a"));
    research.ResearchAllTechnologies();
    EXPECT_TRUE(Researches::CheckTechnologyResearched("a"));
    // A levelled technology is taken straight to its last level, otherwise it would still be
    // listed as available.
    EXPECT_EQ(Researches::GetTechnologyLevel("engine_coding"), 3);
    EXPECT_TRUE(research.AvailableTechnologies().empty());
    EXPECT_EQ(research.ResearchedTechnologies().size(), 2u);
}

} // namespace
} // namespace brannoch::testing

namespace brannoch::testing {
namespace {

// The alias and the unnamed namespace from above are still in force here, as a reopened unnamed
// namespace is the same one within a source file.
TEST_F(ResearchesTest, AComingTechnologyShowsARowForEachConditionStillUnmet)
{
    // Set before Load, because the load checks the conditions against the current day.
    days = 20;
    Researches& research = Load({ Technology("team_workflow", 10, 10'000, 10,
                                      { "employees_number.3", "game_days_passed.10", "character_level.2" }),
        Technology("engine_work", 10, 10'000, 10, { "technology_researched.level_editor" }) });
    ASSERT_EQ(research.UnavailableTechnologies().size(), 2u);
    const ResearchTechnology& workflow = *research.UnavailableTechnologies()[0];
    EXPECT_TRUE(workflow.CheckCanDisplayUnavaialble());
    const auto rows = ResearchConditionRows::Rows(workflow);
    ASSERT_EQ(rows.size(), 2u) << "the days have passed already";
    // Rows keep the order of the conditions and skip those already met: one employee of three,
    // then character level 1 of 2. The ten days passed by day 20, so the middle condition leaves
    // no row.
    EXPECT_EQ(rows[0].icon, "icon.employees");
    EXPECT_EQ(rows[0].current, 1);
    EXPECT_EQ(rows[0].required, 3);
    EXPECT_FLOAT_EQ(rows[0].Progress(), 1.0f / 3);
    EXPECT_EQ(rows[1].required, 2);
    EXPECT_FALSE(research.UnavailableTechnologies()[1]->CheckCanDisplayUnavaialble())
        << "a research condition is not shown as a row";
    EXPECT_TRUE(ResearchConditionRows::Rows(*research.UnavailableTechnologies()[1]).empty());
}

TEST_F(ResearchesTest, ADaysConditionShowsTheDateOnWhichTheDaysHavePassed)
{
    days = 20;
    Researches& research = Load({ Technology("own_engine", 15, 25'000, 7, { "game_days_passed.90" }) });
    ASSERT_EQ(research.UnavailableTechnologies().size(), 1u);
    const auto rows = ResearchConditionRows::Rows(*research.UnavailableTechnologies()[0]);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].current, 20);
    EXPECT_EQ(rows[0].required, 90);
    // January, February and March of 1995 have 31, 28 and 31 days, 90 together, so the date is the
    // first of April. It depends on the required days and not on the current day 20.
    EXPECT_EQ(rows[0].text, "01.04.1995") << "ninety days after the first of January 1995";
}

} // namespace
} // namespace brannoch::testing
