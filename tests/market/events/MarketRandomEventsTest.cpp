/*
 * Forces market events by key and checks what they do to money, fans, popularity, hype, rivals and
 * the crisis timer. For the table, a row's prepare step builds the studio, the parameterised test
 * reloads it, opens the dialog, clicks the row's choice and runs the row's check, then saves,
 * loads and runs the same check again. The row lambdas capture nothing, so they reach the studio
 * through static controllers and a static pointer to the running fixture. Date and hype are set by
 * editing saved files while the scene is closed. Separate tests follow for refusals, the timer and
 * the rivals.
 */
#include "market/events/EventFixture.h"

#include "core/company/CompanyDataController.h"
#include "core/data/Game.h"
#include "core/text/StringUtility.h"
#include "market/companies/CompaniesController.h"
#include "market/marketing/MarketingController.h"
#include "market/sales/SalesController.h"
#include "studio/offices/OfficesController.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace brannoch {
namespace {

/// What the studio looked like when the dialog opened, and the dialog's first text.
struct MarketBefore {
    // Taken after the prepared studio was saved and loaded, so the money moved by the prepare step
    // does not count as the event's effect.
    std::int64_t balance = 0;
    std::int64_t fans = 0;
    /// Of the first released game, when there is one.
    std::int32_t popularity = 0;
    // A response may replace the dialog's text after the click, and the reload drops the dialog,
    // so the amounts the event drew are compared with this copy both times.
    std::string text;
};

/// One row of the table: the studio an event needs, the choice clicked (none for a plain event), and the effect,
/// checked after the click and again after a save and a load.
struct MarketEventCase {
    // Doubles as the suffix of the generated test's name, so it must be unique in the table and
    // hold only letters, digits or underscores.
    const char* name;
    const char* key;
    // Zero-based index of the button; a negative value skips the click and the checks on choices.
    int choice;
    std::function<void()> prepare;
    // Runs twice with the same snapshot, so it may only read the studio: a change made here would
    // show up in the second run.
    std::function<void(const MarketBefore&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const MarketEventCase& row, std::ostream* out)
{
    *out << row.name;
}

std::int64_t Balance()
{
    return FinancesController::Balance();
}

std::int64_t Fans()
{
    return FinancesController::Fans();
}

// Reads the game at index 0, so a caller must know that at least one game was released.
std::int32_t Popularity()
{
    return CompanyDataController::GetGame(0).popularity;
}

// A plain, case-sensitive search, so an amount must be written with the same thousands separators
// and dollar sign as the dialog shows.
bool Says(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

/// `count` released games, the first ones on sale at this popularity.
void Release(int count, int onSale = 0, std::int32_t popularity = 50)
{
    // The loop index also addresses the game in the company's list, so this expects a studio
    // without games; with some already there, the popularity would go to an older one.
    for (int i = 0; i < count; ++i) {
        Game game;
        game.title = "Saltmarsh " + std::to_string(i + 1);
        game.gameSize = "Small";
        game.engine = -1;
        game.rating = 6;
        game.price = 5;
        game.releaseDate = TimeController::GetDateString();
        CompanyDataController::AddGame(game);
        if (i < onSale) {
            // AddSaleGame takes no argument, so it is called while the game just added is still
            // the newest. The popularity is written after it, so that the row's value is the one
            // that stays.
            SalesController::Instance().AddSaleGame();
            CompanyDataController::GetGameForUpdate(i).popularity = popularity;
        }
    }
}

void SetFans(std::int64_t fans)
{
    FinancesController::SetFans(fans);
}

/// A change of money that is one of `amounts`, told in the text.
void ExpectGainOneOf(const MarketBefore& before, std::initializer_list<std::int64_t> amounts)
{
    // Signed: a lost stake gives a negative number, which is why the lists of allowed amounts
    // contain one.
    const std::int64_t gain = Balance() - before.balance;
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), gain), amounts.end()) << gain;
}

/// The studio's date is moved while the game is away, as if that many days had passed.
class MarketEventsFixture : public testing::EventFixture {
public:
    // Lets the captureless lambdas of the table call fixture methods. GoogleTest builds a new
    // fixture for each test, so this points to the running one from its constructor to its
    // destructor.
    static inline MarketEventsFixture* current = nullptr;

    // The base constructor has already founded the company and entered the scene, so the pointer
    // never leads to a studio without a world.
    MarketEventsFixture() { current = this; }
    ~MarketEventsFixture() override { current = nullptr; }

    void SetDate(int totalDays, int year)
    {
        // Saving first keeps what the test has prepared so far and gives the edit below current
        // data to start from.
        SavesController::Save();
        // The scene must be gone before the file is edited and must load after it, because the new
        // date reaches the game only through a load.
        world.reset();
        Tweener::Instance().KillAll();
        // Without a stored file the default parses to an empty object, and the assignments below
        // then create their keys.
        nlohmann::ordered_json time = nlohmann::ordered_json::parse(SavesController::GetFile("time_data", "{}"));
        // Day count and year are written independently and nothing here reconciles them, so a
        // caller picks a pair that suits the event's condition.
        time["totalDays"] = totalDays;
        time["year"] = year;
        time["month"] = 6;
        SavesController::SetFile("time_data", time.dump());
        Enter();
    }
    /// The current project was announced and has this hype, as if the player had done it before the last save.
    void Announce(std::int32_t hype)
    {
        // Same order as for the date: save, leave, edit the stored file, enter. Other fields of
        // the marketing data pass through unchanged.
        SavesController::Save();
        world.reset();
        Tweener::Instance().KillAll();
        nlohmann::ordered_json marketing
            = nlohmann::ordered_json::parse(SavesController::GetFile(MarketingController::FileKey, "{}"));
        // The flag and the hype are set together, since the hype is meant to belong to a project
        // that was already announced.
        marketing["currentProjectAnnouncementMade"] = true;
        marketing["currentProjectHype"] = hype;
        SavesController::SetFile(MarketingController::FileKey, marketing.dump());
        Enter();
    }
};

// Replaces the world, so references taken from the old scheduler or dialog are invalid afterwards.
// Whatever was prepared before the call is carried over by the save inside it.
void Days(int totalDays, int year = 1997)
{
    MarketEventsFixture::current->SetDate(totalDays, year);
}

const std::vector<MarketEventCase>& Cases()
{
    using testing::EventFixture;
    // Built once, on the first call, and returned by reference. The prepare steps do not run here
    // but later, inside the test that owns the row.
    static const std::vector<MarketEventCase> cases {
        { "StrangeFileSold", "strange_file", 0,
            [] {
                // The date moves before the games are released, because Release stamps each game
                // with the current date.
                Days(501);
                Release(5);
                EventFixture::SetBalance(600'000);
            },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance + 500'000) << "the reward follows the balance at the load";
            } },
        { "StrangeFileKept", "strange_file", 1,
            [] {
                Days(501);
                Release(5);
            },
            [](const MarketBefore& before) { EXPECT_EQ(Balance(), before.balance); } },
        { "OfficeFire", "officer_fire", -1,
            [] {
                OfficesController::Instance().UpdateOffice(4);
                EventFixture::SetBalance(3'000'000);
            },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance - 250'000) << "a tenth of the office's 2,500,000";
                EXPECT_TRUE(Says(before.text, "250,000$")) << before.text;
            } },
        { "OfficeFireUnaffordable", "officer_fire", -1,
            [] {
                OfficesController::Instance().UpdateOffice(1);
                EventFixture::SetBalance(50'000);
            },
            [](const MarketBefore& before) {
                // The balance of 50,000 is below the 100,000 of damage. The event still opens and
                // names the sum, yet the money must stay as it was.
                EXPECT_EQ(Balance(), 50'000) << "nothing is charged";
                EXPECT_TRUE(Says(before.text, "100,000$")) << "the damage at its floor: " << before.text;
            } },
        { "EcologicalCatastrophe", "ecological_catastrophe", -1,
            [] {
                Days(501);
                EventFixture::SetBalance(2'000'000);
            },
            [](const MarketBefore& before) {
                // The loss is drawn at random and may be zero, so the check gives its limits: from
                // 0 to a tenth of 2,000,000, in whole thousands. The amount is looked up in the
                // text only when something was lost.
                const std::int64_t loss = before.balance - Balance();
                EXPECT_GE(loss, 0);
                EXPECT_LE(loss, 200'000) << "a tenth of the balance at most";
                EXPECT_EQ(loss % 1000, 0);
                if (loss > 0) {
                    EXPECT_TRUE(Says(before.text, StringUtility::ToFormattedString(loss) + "$")) << before.text;
                }
            } },
        { "TaxDeduction", "tax_deduction", -1,
            [] {
                Days(366);
                Release(4);
            },
            [](const MarketBefore& before) {
                // The amount is random, so the row checks range, step and text instead of one
                // value. In the second run the same snapshot text forces the reloaded balance to
                // show the very amount announced before the save.
                const std::int64_t gain = Balance() - before.balance;
                EXPECT_GE(gain, 50'000);
                EXPECT_LE(gain, 500'000);
                EXPECT_EQ(gain % 10'000, 0);
                EXPECT_TRUE(Says(before.text, StringUtility::ToFormattedString(gain) + "$")) << before.text;
            } },
        { "CharitySmall", "charity", 0,
            [] {
                EventFixture::SetBalance(20'000'000);
                Release(1, 1, 50);
                SetFans(1000);
            },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance - 500'000);
                EXPECT_EQ(Fans(), before.fans + 5000);
                // The smallest gift adds 3 points, 50 to 53, and the middle one 6, 50 to 56. The
                // row for the largest starts at 95 so that its bonus runs into the limit of 100.
                EXPECT_EQ(Popularity(), 53);
            } },
        { "CharityMiddle", "charity", 1,
            [] {
                EventFixture::SetBalance(20'000'000);
                Release(1, 1, 50);
            },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance - 2'500'000);
                EXPECT_EQ(Fans(), before.fans + 10'000);
                EXPECT_EQ(Popularity(), 56);
            } },
        { "CharityLarge", "charity", 2,
            [] {
                EventFixture::SetBalance(20'000'000);
                Release(1, 1, 95);
            },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance - 10'000'000);
                EXPECT_EQ(Fans(), before.fans + 25'000);
                EXPECT_EQ(Popularity(), 100) << "clamped";
            } },
        { "CharityHypesTheAnnouncedProject", "charity", 1,
            [] {
                EventFixture::SetBalance(20'000'000);
                // With no released game, the gift shows in the hype of the announced project: the
                // middle gift adds 6 here too, 30 to 36.
                MarketEventsFixture::current->Announce(30);
            },
            [](const MarketBefore&) { EXPECT_EQ(MarketingController::GetCurrentProjectHype(), 36); } },
        { "CharityHypeIsClamped", "charity", 2,
            [] {
                EventFixture::SetBalance(20'000'000);
                MarketEventsFixture::current->Announce(95);
            },
            [](const MarketBefore&) { EXPECT_EQ(MarketingController::GetCurrentProjectHype(), 100); } },
        { "CharityDeclined", "charity", 3, [] { EventFixture::SetBalance(20'000'000); },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance);
                EXPECT_EQ(Fans(), before.fans);
            } },
        { "InvestorEarly", "big_investor", -1,
            [] {
                // Three releases are needed, as the test of the conditions shows the investor
                // refusing a studio with two.
                Release(3);
                EventFixture::SetBalance(500'000);
            },
            [](const MarketBefore& before) { EXPECT_EQ(Balance(), before.balance + 100'000); } },
        { "InvestorLater", "big_investor", -1,
            [] {
                Days(600);
                Release(3);
                EventFixture::SetBalance(7'000'000);
            },
            [](const MarketBefore& before) { EXPECT_EQ(Balance(), before.balance + 1'000'000); } },
        { "CertificationTaken", "ecological_certification", 0,
            [] {
                Days(1001);
                EventFixture::SetBalance(6'000'000);
            },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance - 5'000'000);
                EXPECT_EQ(Fans(), before.fans + 25'000);
            } },
        { "CertificationDeclined", "ecological_certification", 1,
            [] {
                Days(1001);
                EventFixture::SetBalance(6'000'000);
            },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance);
                EXPECT_EQ(Fans(), before.fans);
            } },
        { "StartupSmall", "startup_investement", 0, [] { EventFixture::SetBalance(30'000'000); },
            [](const MarketBefore& before) {
                // The choice stakes 1,000,000, and the result is either that stake lost or one,
                // two or three times it gained. The other sizes follow the same pattern with
                // 5,000,000 and 25,000,000.
                ExpectGainOneOf(before, { -1'000'000, 1'000'000, 2'000'000, 3'000'000 });
            } },
        { "StartupMiddle", "startup_investement", 1, [] { EventFixture::SetBalance(30'000'000); },
            [](const MarketBefore& before) {
                ExpectGainOneOf(before, { -5'000'000, 5'000'000, 10'000'000, 15'000'000 });
            } },
        { "StartupLarge", "startup_investement", 2, [] { EventFixture::SetBalance(30'000'000); },
            [](const MarketBefore& before) {
                ExpectGainOneOf(before, { -25'000'000, 25'000'000, 50'000'000, 75'000'000 });
            } },
        { "StartupDeclined", "startup_investement", 3, [] { EventFixture::SetBalance(30'000'000); },
            [](const MarketBefore& before) { EXPECT_EQ(Balance(), before.balance); } },
        { "SocialMediaSmallGame", "social_media", -1,
            [] {
                Days(1900, 2000);
                Release(1, 1, 8);
            },
            [](const MarketBefore& before) {
                // Starting from 8, the boost is held to 8, so the result is 16 whatever larger
                // boost was drawn.
                EXPECT_EQ(Popularity(), 16) << "the boost never exceeds what the game has";
                EXPECT_TRUE(Says(before.text, "Saltmarsh 1")) << before.text;
            } },
        { "SocialMediaHitGame", "social_media", -1,
            [] {
                Days(1900, 2000);
                Release(1, 1, 95);
            },
            [](const MarketBefore&) {
                // From 95 the accepted results are 105 to 120 in steps of five, which means a
                // boost of 10, 15, 20 or 25 that is not cut at 100.
                EXPECT_GE(Popularity(), 105) << "above 100 until the weekly step";
                EXPECT_LE(Popularity(), 120);
                EXPECT_EQ(Popularity() % 5, 0);
            } },
        { "EconomicCrisis", "economic_crisis", -1, [] { Days(500); },
            [](const MarketBefore&) {
                // Read through the static instance, since the lambda cannot reach the fixture's
                // scheduler. No day passes between the two runs, so the timer's range holds for
                // both.
                const RandomEventsController::SaveData& data = RandomEventsController::Instance().Data();
                EXPECT_GE(data.timer, 180);
                EXPECT_LE(data.timer, 349);
                EXPECT_EQ(data.timerActionKey, "economic_crisis_ended");
                EXPECT_GE(SalesController::CrisisMultiplier(), 0.75f);
                EXPECT_LT(SalesController::CrisisMultiplier(), 0.8f);
            } },
        { "DataLeak", "data_leak", -1,
            [] {
                EventFixture::SetBalance(2'000'000);
                EventFixture::StaffOf(4);
                SetFans(2000);
            },
            [](const MarketBefore& before) {
                // A fifth of 2,000,000 is 400,000, so the loss can be 100,000, 200,000, 300,000 or
                // 400,000.
                const std::int64_t loss = before.balance - Balance();
                EXPECT_GE(loss, 100'000);
                EXPECT_LE(loss, 400'000) << "a fifth of the balance at most";
                EXPECT_EQ(loss % 100'000, 0);
                EXPECT_EQ(Fans(), 1000) << "the smallest fan loss";
                EXPECT_TRUE(Says(before.text, "1,000")) << before.text;
            } },
        { "ScandalCovered", "financial_scandal", 0,
            [] {
                EventFixture::SetBalance(2'000'000);
                EventFixture::StaffOf(4);
                SetFans(30'000);
                Release(1, 1, 50);
            },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance - 1'000'000);
                // Paying 1,000,000 limits the damage to 10,000 fans and leaves popularity alone;
                // ignoring the scandal, in the next row, costs 25,000 fans and 10 points.
                EXPECT_EQ(Fans(), 20'000);
                EXPECT_EQ(Popularity(), 50);
            } },
        { "ScandalIgnored", "financial_scandal", 1,
            [] {
                EventFixture::SetBalance(2'000'000);
                EventFixture::StaffOf(4);
                SetFans(30'000);
                Release(1, 1, 50);
            },
            [](const MarketBefore& before) {
                EXPECT_EQ(Balance(), before.balance);
                EXPECT_EQ(Fans(), 5000);
                EXPECT_EQ(Popularity(), 40);
            } },
        { "ScandalIgnoredByAFewFans", "financial_scandal", 1,
            [] {
                EventFixture::SetBalance(2'000'000);
                EventFixture::StaffOf(4);
                SetFans(7000);
                Release(1, 1, 6);
            },
            [](const MarketBefore&) {
                // The full loss of 25,000 fans and 10 points would give -18,000 and -4 here, so
                // this row shows the lower limits: 0 fans and a popularity of 1.
                EXPECT_EQ(Fans(), 0);
                EXPECT_EQ(Popularity(), 1) << "a game keeps a little popularity";
            } },
        { "GovernmentGrant", "government_grant", -1,
            [] {
                Release(5);
                EventFixture::SetBalance(700'000);
            },
            [](const MarketBefore& before) { EXPECT_EQ(Balance(), before.balance + 250'000); } },
    };
    return cases;
}

// Adds the row parameter to the shared fixture, which stays free of it so that the single tests
// below can use the same fixture with TEST_F.
class MarketEventsTable : public MarketEventsFixture, public ::testing::WithParamInterface<MarketEventCase> { };

// Both checks get one snapshot, taken before the event. The second therefore fails if the load
// loses the effect and also if it applies the effect again.
TEST_P(MarketEventsTable, TheChoiceHasItsEffectAndItLastsThroughASaveAndALoad)
{
    const MarketEventCase& row = GetParam();
    row.prepare();
    SaveAndLoad(); // the amounts fixed at load follow this studio
    // Popularity reads game 0, so it is asked for only when a game exists. The text stays empty
    // until the event has opened the dialog.
    MarketBefore before { Balance(), Fans(), CompanyDataController::GetGamesNumber() > 0 ? Popularity() : 0, {} };
    ASSERT_TRUE(Invoke(row.key));
    ASSERT_TRUE(Dialog().Showing());
    EXPECT_EQ(Dialog().Key(), row.key);
    before.text = Dialog().Text();
    EXPECT_FALSE(before.text.empty());
    // A brace left in the text means that a placeholder was not filled in.
    EXPECT_EQ(before.text.find('{'), std::string::npos) << before.text;
    EXPECT_NE(before.text.find(" "), std::string::npos) << "a sentence from the table, not a key: " << before.text;
    if (row.choice >= 0) {
        ASSERT_GT(Dialog().Choices().size(), static_cast<std::size_t>(row.choice));
        for (const std::string& choice : Dialog().Choices())
            EXPECT_EQ(choice.find('{'), std::string::npos) << choice;
        Choose(row.choice);
        EXPECT_TRUE(Dialog().ChoicesLocked()) << "the choice was accepted";
        // An accepted choice with an empty response closes the dialog at once, so a response is
        // expected only while it still shows.
        if (Dialog().Showing()) {
            EXPECT_TRUE(Dialog().ResponseShown());
            EXPECT_EQ(Dialog().Text().find('{'), std::string::npos) << Dialog().Text();
        }
    }
    row.check(before);
    CloseDialog();
    SaveAndLoad();
    row.check(before);
}

// Each row becomes a test named after it, so a single event can be run or filtered by name.
INSTANTIATE_TEST_SUITE_P(
    Each, MarketEventsTable, ::testing::ValuesIn(Cases()), [](const auto& info) { return info.param.name; });

class MarketRandomEventsTest : public MarketEventsFixture {
protected:
    // Two different revenue entries let a test see that an event changes the last one and leaves
    // the earlier one alone.
    static brannoch::Company Rival(const std::string& key, std::int64_t price)
    {
        brannoch::Company company;
        company.key = key;
        company.title = key;
        company.companyPrice = price;
        company.revenue = { 1'000'000, 2'000'000 };
        return company;
    }
    static void SetRivals()
    {
        // Replaces the whole list, so each call restores the original prices. One rival is tiny
        // and one huge, which makes a fixed loss weigh very differently on them.
        CompaniesController::Instance().SetCompanies({ Rival("tern", 150'000), Rival("gull", 800'000'000) }, {});
    }
};

TEST_F(MarketRandomEventsTest, TheConditionsAskForTheRightStudio)
{
    SetBalance(999'999);
    EXPECT_FALSE(Invoke("charity"));
    EXPECT_FALSE(Invoke("startup_investement"));
    EXPECT_FALSE(Invoke("financial_scandal")) << "too poor and too few";
    EXPECT_FALSE(Invoke("economic_crisis")) << "too early";
    EXPECT_FALSE(Invoke("social_media")) << "nothing on sale before 2000";
    Release(2);
    EXPECT_FALSE(Invoke("big_investor")) << "two released games";
    // The games released above survive this reload. Scheduler() is called again after it because
    // the earlier controller went away with its world.
    Days(500);
    // The crisis keeps its own end in this timer, so a running one blocks it. Setting it back to
    // zero, with nothing else changed, lets the event through.
    Scheduler().Data().timer = 3;
    EXPECT_FALSE(Invoke("economic_crisis")) << "a timer runs";
    Scheduler().Data().timer = 0;
    EXPECT_TRUE(Invoke("economic_crisis"));
    EXPECT_FALSE(Dialog().Text().empty());
}

TEST_F(MarketRandomEventsTest, ADonationTheBalanceCannotCoverIsRefusedAndTheDialogStaysOpen)
{
    // Enough for the gift of 2,500,000 but not for the one of 10,000,000.
    SetBalance(9'000'000);
    ASSERT_TRUE(Invoke("charity"));
    ASSERT_EQ(Dialog().Choices().size(), 4u);
    EXPECT_EQ(Dialog().Choices()[2], "Donate 10,000,000$");
    Choose(2);
    EXPECT_TRUE(Dialog().Showing());
    EXPECT_FALSE(Dialog().ChoicesLocked()) << "another choice may be made";
    EXPECT_EQ(Balance(), 9'000'000);
    // Clicked directly, as the delay before the choices work has already passed. The middle gift
    // leaves 9,000,000 - 2,500,000 = 6,500,000.
    Dialog().ClickDilemmaButton(1);
    EXPECT_EQ(Balance(), 6'500'000);
}

TEST_F(MarketRandomEventsTest, TheCrisisEndsWhenItsTimerRunsOutAlsoAfterALoad)
{
    Days(500);
    ASSERT_TRUE(Invoke("economic_crisis"));
    CloseDialog();
    EXPECT_LT(SalesController::CrisisMultiplier(), 0.8f);
    // Shortened before the save, so the countdown that follows runs on the loaded value: the first
    // day leaves 1 and the second reaches 0 and ends the crisis.
    Scheduler().Data().timer = 2;
    SaveAndLoad();
    EXPECT_LT(SalesController::CrisisMultiplier(), 0.8f) << "the crisis is stored with the sales";
    PlayDays(1);
    EXPECT_FALSE(Dialog().Showing());
    PlayDays(1);
    EXPECT_EQ(SalesController::CrisisMultiplier(), 1);
    ASSERT_TRUE(Dialog().Showing());
    EXPECT_EQ(Dialog().Text(), RandomEventsController::GetString("economic_crisis_ended"));
    EXPECT_TRUE(Dialog().Choices().empty());
    EXPECT_EQ(Scheduler().Data().timer, 0);
}

TEST_F(MarketRandomEventsTest, ACrisisShrinksTheRivals)
{
    Days(500);
    SetRivals();
    ASSERT_TRUE(Invoke("economic_crisis"));
    const brannoch::Company& gull = *CompaniesController::GetCompany("gull");
    // c^0.4 for c in [0.75, 0.8) lies between 0.8913 and 0.9147, c^0.8 between 0.7944 and 0.8367.
    EXPECT_GT(gull.companyPrice, 713'000'000);
    // For the price of 800,000,000 the factors give about 713,040,000 to 731,760,000; for the last
    // revenue of 2,000,000 they give about 1,588,800 to 1,673,400. The limits are rounded
    // outwards.
    EXPECT_LT(gull.companyPrice, 731'800'000);
    EXPECT_EQ(gull.revenue.front(), 1'000'000);
    EXPECT_GT(gull.revenue.back(), 1'588'000);
    EXPECT_LT(gull.revenue.back(), 1'674'000);
}

TEST_F(MarketRandomEventsTest, TheDisasterCanLeaveASmallRivalWorthLessThanNothing)
{
    Days(501);
    // The loss is random, so seeds are tried until one exceeds what the small rival is worth.
    // Money and rivals are reset on each pass, which keeps the sums independent of earlier ones.
    for (int seed = 1; seed < 40; ++seed) {
        SetBalance(2'000'000);
        SetRivals();
        // Seeded right before the event, so its draws depend on this seed alone and not on numbers
        // used up by earlier passes.
        GameRandom::Initialize(seed);
        ASSERT_TRUE(Invoke("ecological_catastrophe"));
        CloseDialog();
        const std::int64_t loss = 2'000'000 - Balance();
        if (loss == 0)
            continue; // spared this time
        // The price first drops by one percent, 150,000 to 148,500, and then by the player's own
        // loss. With a loss of 200,000 the rival ends at -51,500, as nothing stops it at zero.
        EXPECT_EQ(CompaniesController::GetCompany("tern")->companyPrice, 148'500 - loss);
        EXPECT_EQ(CompaniesController::GetCompany("gull")->companyPrice, 792'000'000 - loss);
        EXPECT_EQ(CompaniesController::GetCompany("gull")->revenue.back(), 1'900'000);
        if (loss > 148'500)
            return;
    }
    FAIL() << "no disaster large enough in 40 seeds";
}

} // namespace
} // namespace brannoch
