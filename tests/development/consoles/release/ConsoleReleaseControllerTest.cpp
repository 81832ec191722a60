/*
 * Takes a finished console project through the release ceremony and checks what every page
 * computes, pays and stores. ReleaseConsole asks for the scene and Opened works out the aspects;
 * the copies and the price come next, the confirm pays and rates, and closing the rating hands the
 * console over to the company. Pages answer false when called out of turn, so the tests follow
 * that order. The test class is also the set of services the ceremony calls, and it writes those
 * calls into a journal whose order can be compared.
 */
#include "development/consoles/release/ConsoleReleaseController.h"

#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "development/consoles/rating/ConsoleRatingFixture.h"
#include "development/consoles/release/ConsoleReleaseServices.h"
#include "studio/employees/EmployeesController.h"

#include <fmt/format.h>

namespace brannoch::testing {
namespace {

using Page = ConsoleReleaseController::Page;
using Ceremony = ConsoleReleaseController;

TEST(ConsoleReleaseRules, CopiesAreTheThousandsAShareOfTheBalancePaysForAndNeverNegative)
{
    struct Case {
        std::int64_t balance;
        float slider;
        std::int32_t cost;
        std::int64_t copies;
    };
    // Half of 1,000,000 pays for 2500 copies at 200, cut to 2000 because copies come in whole
    // thousands; 150,000 would pay for 750 and so buys none. The slider is held to 0 to 100, and a
    // cost of 0 gives no copies instead of a division by zero. The last case must stay exact, and
    // multiplying its balance by 100 first would overflow 64 bits.
    for (const Case& c : { Case { 1'000'000, 50, 200, 2000 }, { 1'000'000, 50.9f, 200, 2000 },
             { 1'000'000, 100, 200, 5000 }, { 1'000'000, 0, 200, 0 }, { 150'000, 100, 200, 0 }, { 0, 100, 200, 0 },
             { -5'000'000, 100, 200, 0 }, { 1'000'000, 150, 200, 5000 }, { 1'000'000, -20, 200, 0 },
             { 1'000'000, 50, 0, 0 }, { 4'000'000'000'000'000'000, 100, 1, 4'000'000'000'000'000'000 } })
        EXPECT_EQ(Ceremony::CopiesFor(c.balance, c.slider, c.cost), c.copies)
            << c.balance << " at " << c.slider << "% for " << c.cost;
}

TEST(ConsoleReleaseRules, ThePriceIsAMultipleOfTheCostAndTheStarsFollowTheRating)
{
    EXPECT_EQ(Ceremony::PriceFor(200, 1), 200);
    // As a float 1.4 lies slightly below its value, so the product in double precision is about
    // 279.999995. Cutting that would give 279, while the price has to be 280.
    EXPECT_EQ(Ceremony::PriceFor(200, 1.4f), 280);
    // The price is cut to whole dollars: 499.5 becomes 499.
    EXPECT_EQ(Ceremony::PriceFor(333, 1.5f), 499);
    EXPECT_EQ(Ceremony::PriceFor(200, 0.2f), 200) << "never below the cost";

    const std::array<float, 10> fills = Ceremony::StarFills(7.5f);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(fills[i], 1) << i;
    EXPECT_FLOAT_EQ(fills[7], 0.5f);
    EXPECT_FLOAT_EQ(fills[8], 0);
    // A half-filled star has to run as well, so the number of animated stars is rounded up.
    EXPECT_EQ(Ceremony::AnimatedStars(7.5f), 8);
    EXPECT_EQ(Ceremony::AnimatedStars(7), 7);
    EXPECT_EQ(Ceremony::StarFills(10), (std::array<float, 10> { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }));

    // A best of 0 must not be divided by, and it counts as a full bonus. Against a best of 1 the
    // gain would be far more than 100%, yet the badge stops there.
    EXPECT_EQ(PointsAgainstBest::BestBonus(500, 0), "+100%");
    EXPECT_EQ(PointsAgainstBest::BestBonus(500, 1), "+100%");
    EXPECT_EQ(PointsAgainstBest::BestBonus(750, 500), "+50%");
}

/// A studio whose console project is finished, released through the ceremony with a journal of what it asked of
/// the scene.
class ConsoleReleaseTest : public ConsoleRatingFixture, public ConsoleReleaseServices {
protected:
    ConsoleReleaseTest()
        : release(*this)
    {
        SetBalance(1'000'000);
        Employee character;
        character.name = "Mira Quell";
        character.level = 2.4f;
        EmployeesController::HireEmployee(character);
    }

    // Books the difference to the current balance, so it works from any starting point: going from
    // 1,000,000 to -40,000 removes 1,040,000.
    static void SetBalance(std::int64_t balance)
    {
        const std::int64_t change = balance - FinancesController::Balance();
        if (change > 0)
            FinancesController::AddMoney(change, FinancesController::IncomeType::Sandbox);
        else
            FinancesController::RemoveMoney(-change, FinancesController::ExpenseType::Sandbox, true);
    }
    // The progress is set after the project is added, because the ceremony reads it from the
    // stored project. The default of 100 means ready for release.
    void StartProject(PlayerConsole console, float progress = 100)
    {
        CompanyDataController::AddConsoleProject(std::move(console), 10);
        CompanyDataController::GetConsoleProjectInfo().progress = progress;
    }
    // Plays the pages up to the rating with its star animation over. An ASSERT in here ends this
    // helper and not the test that called it, so after a refused page the caller's own checks
    // still run.
    void PlayToRating(float copies = 50, float price = 1.4f)
    {
        ASSERT_TRUE(release.ReleaseConsole());
        release.Opened();
        ASSERT_TRUE(release.ProgressContinueClick(copies, price));
        ASSERT_TRUE(release.CopiesConfirmClick());
        release.RatingAnimationsEnded();
    }

    // ConsoleReleaseServices
    void AddSaleConsole() override
    {
        // Writes the index of the newest console, so "sale 0" shows that the console was already
        // in the company's list when its sale was started.
        journal.push_back(fmt::format("sale {}", CompanyDataController::GetConsolesNumber() - 1));
    }
    void CloseConsoleCard() override { journal.emplace_back("card"); }
    void ReleaseOnPlatformMarket() override
    {
        journal.push_back("market " + CompanyDataController::GetConsolesList().back().title);
    }
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override
    {
        // The state of the save lock is noted at the moment of the call, which lets the hand-over
        // test see that the report comes before the unlocking.
        journal.push_back(
            fmt::format("{} {} {}", type, parameters.at(0), SavesController::SaveLocked() ? "locked" : "free"));
    }

    EmployeesController employees;
    std::vector<std::string> journal;
    // Declared last, so it is built after the employees and the journal its services use, and
    // destroyed before them.
    Ceremony release;
};

TEST_F(ConsoleReleaseTest, OnlyAFinishedConsoleOpensTheCeremonyAndOnlyOnce)
{
    int asked = 0;
    release.onOpenRequested.connect([&] { ++asked; });
    EXPECT_FALSE(release.ReleaseConsole()) << "no project";
    StartProject(MakeConsole(), 99.5f);
    EXPECT_FALSE(release.ReleaseConsole()) << "still being built";
    CompanyDataController::GetConsoleProjectInfo().progress = 100;
    EXPECT_TRUE(release.ReleaseConsole());
    EXPECT_FALSE(release.ReleaseConsole()) << "a second tap while the ceremony waits";
    EXPECT_EQ(asked, 1);
    // The opening was requested but Opened has not run yet, so no page accepts a click.
    EXPECT_FALSE(release.CopiesConfirmClick()) << "pages act only in their turn";
    release.Opened();
    EXPECT_EQ(release.CurrentPage(), Page::Aspects);
    EXPECT_TRUE(SavesController::SaveLocked());
    EXPECT_GT(release.CurrentConsole().productionCost, 0) << "the cost is known before the rating";
}

TEST_F(ConsoleReleaseTest, AFirstConsoleBeatsTheEmptyBestAndTheCharacterLearns)
{
    StartProject(MakeConsole());
    release.ReleaseConsole();
    release.Opened();
    const Ceremony::AspectsResult& aspects = release.Aspects();
    // With no console released the best is 0, so the shares are full and the bonus is the +100%
    // that BestBonus gives for an empty best.
    EXPECT_FLOAT_EQ(aspects.technologyShare, 1);
    EXPECT_FLOAT_EQ(aspects.designShare, 1);
    EXPECT_EQ(aspects.technologyBonus, "+100%");
    EXPECT_EQ(aspects.designBonus, "+100%");
    ASSERT_TRUE(aspects.hasCharacter);
    EXPECT_EQ(aspects.characterName, "Mira Quell");
    EXPECT_FLOAT_EQ(aspects.character.start, 2.4f);
    EXPECT_GT(aspects.character.end, 2.4f);
    EXPECT_FLOAT_EQ(EmployeesController::GetEmployee(0)->level, aspects.character.end) << "the level is set at once";
}

TEST_F(ConsoleReleaseTest, AConsoleEqualToTheBestFillsItsBarWithoutABadge)
{
    // Heron sets the best at 500 for technology and design. Osprey equals the first, which fills
    // the bar but earns no badge, and reaches 300 / 500 = 0.6 on the second.
    Released(MakeConsole("Heron"), 6, "01.01.1995");
    PlayerConsole next = MakeConsole("Osprey");
    next.design = 300;
    StartProject(next);
    release.ReleaseConsole();
    release.Opened();
    EXPECT_FLOAT_EQ(release.Aspects().technologyShare, 1);
    EXPECT_FALSE(release.Aspects().technologyBest);
    EXPECT_TRUE(release.Aspects().technologyBonus.empty());
    EXPECT_FLOAT_EQ(release.Aspects().designShare, 0.6f);
}

TEST_F(ConsoleReleaseTest, CopiesAndPriceExistWhenNoSliderMoved)
{
    StartProject(MakeConsole());
    release.ReleaseConsole();
    release.Opened();
    ASSERT_TRUE(release.ProgressContinueClick(Ceremony::DefaultCopiesSlider, Ceremony::DefaultPriceSlider));
    const std::int32_t cost = release.CurrentConsole().productionCost;
    EXPECT_EQ(release.Copies(), Ceremony::CopiesFor(1'000'000, 50, cost));
    EXPECT_EQ(release.CurrentConsole().price, Ceremony::PriceFor(cost, 1.4f));
    // A multiple of 1 sells at cost, so the text has to show a margin of +0$.
    release.PriceSliderChanged(1);
    EXPECT_EQ(release.CurrentConsole().price, cost);
    EXPECT_NE(release.PriceText().find("(+0$/"), std::string::npos) << release.PriceText();
}

TEST_F(ConsoleReleaseTest, TheConfirmPaysTheCopiesAndFixesTheRating)
{
    PlayerConsole console = MakeConsole();
    // Starts with development costs already booked, which shows that the confirm adds the cost of
    // the copies to profit and expenses instead of overwriting them.
    console.profit = -300'000;
    console.expenses = 300'000;
    StartProject(console);
    PlayToRating(50, 1.4f);
    const PlayerConsole& rated = release.CurrentConsole();
    const std::int64_t cost = rated.copiesProduced * rated.productionCost;
    EXPECT_GT(rated.copiesProduced, 0);
    // The slider at 50 allows half of the balance at most; cutting to whole thousands may leave
    // part of that half unspent.
    EXPECT_LE(cost, 500'000);
    EXPECT_EQ(FinancesController::Balance(), 1'000'000 - cost);
    EXPECT_EQ(rated.profit, -300'000 - cost);
    EXPECT_EQ(rated.expenses, 300'000 + cost);

    const Ceremony::RatingResult& rating = release.Rating();
    const float mean
        = static_cast<float>(rating.scores[0] + rating.scores[1] + rating.scores[2] + rating.scores[3]) / 4.0f;
    EXPECT_FLOAT_EQ(rating.rating, mean);
    EXPECT_FLOAT_EQ(rated.rating, rating.rating) << "the mean of the scores, not the formula's rating";
    EXPECT_EQ(rated.ratingAnalysis, ConsoleRatingController::GetRatingAnalysisString());
    EXPECT_EQ(Ceremony::RatingAnalysisRows(0).size(), 10u);
    EXPECT_EQ(Ceremony::RatingAnalysisRows(1).size(), 11u);
}

TEST_F(ConsoleReleaseTest, ABalanceBelowZeroBuysNoCopiesAndBooksNoProfit)
{
    // None of the three balances pays for a thousand copies, so nothing may be booked, and the
    // debt of 40,000 must not turn into negative copies that would earn money.
    for (const std::int64_t balance : { std::int64_t { -40'000 }, std::int64_t { 0 }, std::int64_t { 100 } }) {
        SetBalance(balance);
        ASSERT_EQ(FinancesController::Balance(), balance);
        StartProject(MakeConsole(fmt::format("Tern{}", balance)));
        PlayToRating(100, 1.4f);
        EXPECT_EQ(release.CurrentConsole().copiesProduced, 0) << balance;
        EXPECT_EQ(release.CurrentConsole().profit, 0) << balance;
        EXPECT_EQ(release.CurrentConsole().expenses, 0) << balance;
        EXPECT_EQ(FinancesController::Balance(), balance) << "nothing paid, nothing earned";
        // The hand-over ends the project and closes the ceremony, which the next round of the loop
        // needs to start its own.
        ASSERT_TRUE(release.CloseRatingClick());
    }
}

TEST_F(ConsoleReleaseTest, TheAnalysisOpensOnlyOnceTheStarsHaveRun)
{
    StartProject(MakeConsole());
    release.ReleaseConsole();
    release.Opened();
    release.ProgressContinueClick(50, 1.4f);
    release.CopiesConfirmClick();
    // While the stars still run, the analysis and the closing are both refused.
    EXPECT_FALSE(release.OpenRatingAnalysis());
    EXPECT_FALSE(release.CloseRatingClick());
    release.RatingAnimationsEnded();
    EXPECT_TRUE(release.OpenRatingAnalysis());
    EXPECT_FALSE(release.CloseRatingClick()) << "the analysis closes first";
    EXPECT_TRUE(release.CloseRatingAnalysis());
    EXPECT_TRUE(release.CloseRatingClick());
}

TEST_F(ConsoleReleaseTest, TheHandOverRunsInItsOrderAndUnlocksWithASave)
{
    StartProject(MakeConsole("Kestrel"));
    bool closed = false;
    release.onCloseRequested.connect([&] { closed = true; });
    PlayToRating();
    ASSERT_TRUE(release.CloseRatingClick());
    // The sale, the card and the market come before the report, and the report still finds the
    // saves locked. The lock is gone once the click returns.
    EXPECT_EQ(
        journal, (std::vector<std::string> { "sale 0", "card", "market Kestrel", "ConsoleRelease Kestrel locked" }));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_FALSE(CompanyDataController::HasConsoleProject());
    ASSERT_EQ(CompanyDataController::GetConsolesNumber(), 1);
    // The stored console must carry the day of the hand-over and the copies chosen in the
    // ceremony, not the values the project began with.
    const PlayerConsole& stored = CompanyDataController::GetConsole(0);
    EXPECT_EQ(stored.releaseDate, TimeController::GetDateString());
    EXPECT_EQ(stored.copiesProduced, release.Copies());
    EXPECT_EQ(release.CurrentPage(), Page::Closed);
}

} // namespace
} // namespace brannoch::testing
