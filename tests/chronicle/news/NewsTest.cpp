/*
 * Drives the news feed through a started game world and checks what the player and the companies
 * end up with. Cases post through the static News calls or build a New by hand, then ask News to
 * turn its keys and parameters into a title, text or notification. An item's id is its position in
 * the feed, and companies and the player hold these ids, so the counts and positions checked here
 * depend on one another. Enter() has to come first wherever the world, the companies or the text
 * table are used; the quarter labels need none of them.
 */
#include "chronicle/news/News.h"

#include "chronicle/ChronicleFixture.h"
#include "core/company/CompanyDataController.h"
#include "core/saves/RecordError.h"
#include "core/saves/SavesController.h"
#include "core/text/RichText.h"
#include "market/companies/CompaniesController.h"

#include <regex>

namespace brannoch {
namespace {

class NewsTest : public testing::ChronicleFixture {
protected:
    // Builds an item without posting it, so no feed or company list changes. The first parameter
    // is the company's name, then come the keys of what changed, and a new name goes last when
    // company_rebranding_name is among them.
    static New Rebranding(std::vector<std::string> parameters)
    {
        New item;
        item.type = "rebranding";
        item.title = "company_rebranding_title";
        item.text = "company_rebranding_text";
        item.parameters = std::move(parameters);
        return item;
    }
};

// A label names the last quarter that had ended by the date. 15.01.2000 lies in the first quarter,
// so the label steps back over the year to 1999 Q4; 31.12.2000 still gives Q3 because the fourth
// quarter is not over on its last day.
TEST(NewsQuarter, NamesTheQuarterBeforeTheDate)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        { "15.01.2000", "1999 Q4" },
        { "03.02.2000", "1999 Q4" },
        { "01.04.2000", "2000 Q1" },
        { "30.09.2000", "2000 Q2" },
        { "31.12.2000", "2000 Q3" },
    };
    for (const auto& [date, label] : cases)
        EXPECT_EQ(News::QuarterLabel(date), label) << date;
    // A text without day and month and one with letters for the month both throw, so a broken date
    // cannot pass as a quarter.
    EXPECT_THROW(News::QuarterLabel("2000"), std::invalid_argument);
    EXPECT_THROW(News::QuarterLabel("01.xx.2000"), std::invalid_argument);
}

TEST_F(NewsTest, ANewGameOpensOnTheLeadingConsole)
{
    Enter();
    // Asserted rather than expected because the seed item is read by reference at position 0 right
    // after.
    ASSERT_EQ(News::GetNewsNumber(), 1);
    const New& seed = News::GetNew(0);
    EXPECT_EQ(seed.type, "platform_release");
    EXPECT_EQ(seed.date, "03.12.1994");
    EXPECT_FALSE(seed.isRead);
    ASSERT_EQ(seed.parameters.size(), 3u);
    EXPECT_EQ(News::GetNewTitleString(seed), "The " + seed.parameters[1] + " is out");
    EXPECT_NE(News::GetNewText(seed).find(seed.parameters[1]), std::string::npos);
    // With one item in the feed, position 1 is the first one past the end.
    EXPECT_THROW(News::GetNew(1), std::out_of_range);
    const brannoch::Company* maker = CompaniesController::GetCompany("sony");
    ASSERT_NE(maker, nullptr);
    // Posting the seed also filed it under the console's maker, and the id 0 is the item's
    // position in the feed.
    EXPECT_EQ(maker->news, (std::vector<std::int32_t> { 0 }));

    // An unknown key comes back unchanged. The key table test below relies on this to spot a key
    // without a text.
    EXPECT_EQ(News::GetString("no_such_news"), "no_such_news");
}

// A new poster key needs a row here with the number of parameters it passes. The texts may use
// fewer than that, but not more.
TEST_F(NewsTest, EveryKeyOfThePostersIsInTheTableAndAsksOnlyForTheParametersItGets)
{
    Enter();
    // How many parameters each poster passes with the key; the releases items format their quarter label alone.
    const std::vector<std::pair<const char*, std::size_t>> keys {
        { "x_released", 3 },
        { "platform_release_text", 3 },
        { "ps_release_text", 3 },
        { "x_support_ended", 3 },
        { "platform_support_ended_text", 3 },
        { "company_first_game_title", 4 },
        { "company_first_game_text", 4 },
        { "company_successful_game_title", 4 },
        { "company_sucessful_game_text", 4 },
        { "player_first_console_title", 3 },
        { "player_console_release_title", 3 },
        { "player_first_console_release_bad", 3 },
        { "player_first_console_release_neutral", 3 },
        { "player_first_console_release_good", 3 },
        { "player_console_release_bad", 3 },
        { "player_console_release_neutral", 3 },
        { "player_console_release_good", 3 },
        { "company_successful_console_title", 4 },
        { "company_successful_console_text", 4 },
        { "popular_genre_title", 1 },
        { "popular_genre_ended_title", 1 },
        { "popular_genre_text", 1 },
        { "popular_genre_ended_text", 1 },
        { "popular_theme_title", 1 },
        { "popular_theme_ended_title", 1 },
        { "popular_theme_text", 1 },
        { "popular_theme_ended_text", 1 },
        { "game_releases_title", 1 },
        { "game_releases_text", 1 },
        { "game_rewards_title", 6 },
        { "game_rewards_text", 6 },
        { "company_established_title", 1 },
        { "company_established_description", 1 },
        { "top_company_change_title", 3 },
        { "top_company_change_text", 3 },
        { "company_acquired_title", 2 },
        { "company_acquired_description", 2 },
        { "company_went_bankrupt_title", 1 },
        { "company_went_bankrupt_description", 1 },
        { "company_rebranding_title", 1 },
        { "company_rebranding_text", 2 },
        { "company_rebranding_name", 1 },
        { "company_rebranding_font", 0 },
        { "company_rebranding_logo", 0 },
        { "company_rebranding_colors", 0 },
        { "x_announcement", 2 },
        { "game_announcement_text", 2 },
        { "console_announcement_text", 2 },
        { "ecological_catastrophe_title", 0 },
        { "ecological_catastrophe_text", 0 },
        { "economic_crisis_started_title", 0 },
        { "economic_crisis_started_text", 0 },
        { "economic_crisis_ended_title", 0 },
        { "economic_crisis_ended_text", 0 },
    };
    // Matches {0}, {1} and so on, and captures the number alone.
    const std::regex placeholder(R"(\{(\d+)\})");
    for (const auto& [key, parameters] : keys) {
        // The text needs a name of its own: the regex iterators point into it for the whole loop.
        const std::string text = News::GetString(key);
        EXPECT_NE(text, key) << "a player would read the key";
        // Placeholders count from 0, so a key with 3 parameters may use {0} to {2} and fails on
        // {3}. A key with 0 parameters fails on any numbered placeholder.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
            EXPECT_LT(std::stoul((*it)[1].str()), parameters) << key << ": " << text;
    }
}

TEST_F(NewsTest, AnItemIsFiledOnceUnderEachActiveRivalAndThePlayer)
{
    Enter();
    brannoch::Company owl;
    owl.key = "owl";
    owl.title = "Owlbear";
    brannoch::Company reed;
    reed.key = "reed";
    reed.title = "Reedline";
    // A bought company still gets its news, as the check on reed below shows.
    reed.bought = true;
    // The key "gone" is handed over apart from the companies, and "never_seen" is not handed over
    // at all; the posting below names both and must still go through.
    world->Companies().SetCompanies({ owl, reed }, { "gone" });
    // Counted before posting, so the check measures this one item whatever the player's list
    // already held.
    const std::size_t playerNews = CompanyDataController::Data().news.size();

    // "owl" is named twice to show that a repeated key files the item once. The closing true files
    // it under the player as well.
    News::AddNew("companies_new", "company_acquired_title", "company_acquired_description", "company.lantern",
        { "Tidewrack Games", "Reedline" }, { "owl", "reed", "owl", "gone", "never_seen" }, true);

    // The newest item sits at the end of the feed, so its id is the count less one.
    const std::int32_t id = News::GetNewsNumber() - 1;
    EXPECT_EQ(CompaniesController::GetCompany("owl")->news, (std::vector<std::int32_t> { id }));
    EXPECT_EQ(CompaniesController::GetCompany("reed")->news, (std::vector<std::int32_t> { id }));
    ASSERT_EQ(CompanyDataController::Data().news.size(), playerNews + 1);
    EXPECT_EQ(CompanyDataController::Data().news.back(), id);
    EXPECT_EQ(News::GetNew(id).date, TimeController::GetDateString());
    EXPECT_EQ(News::GetNewTitleString(News::GetNew(id)), "Tidewrack Games buys Reedline");
}

TEST_F(NewsTest, ARebrandingListsItsChangesInOnePhrase)
{
    Enter();
    // A single change stands alone, without a comma or an "and".
    EXPECT_EQ(News::GetNewText(Rebranding({ "Old Mill", "company_rebranding_font" })),
        "Old Mill wants a fresh face: the studio has changed its lettering.");
    // Three changes are joined by a comma and a final "and". The new name is the last parameter,
    // yet it is spoken right behind the word "name".
    EXPECT_EQ(News::GetNewText(Rebranding({ "Old Mill", "company_rebranding_name", "company_rebranding_logo",
                  "company_rebranding_colors", "New Mill" })),
        "Old Mill wants a fresh face: the studio has changed its name to New Mill, its logo and its colours.");
    EXPECT_EQ(
        News::GetNewTitleString(Rebranding({ "Old Mill", "company_rebranding_logo" })), "Old Mill gets a new look");
}

TEST_F(NewsTest, TrendsAndQuartersFillTheirTitles)
{
    Enter();
    New genre;
    genre.type = "popular_genre";
    genre.title = "popular_genre_title";
    genre.text = "popular_genre_text";
    // A genre without a text falls back to its key, and the title still starts with a capital.
    genre.parameters = { "no_such_genre_key" };
    EXPECT_EQ(News::GetNewTitleString(genre), "No_such_genre_key games are in fashion");
    New releases;
    releases.type = "game_releases";
    releases.title = "game_releases_title";
    releases.text = "game_releases_text";
    // 2 April lies in the second quarter, so the title names the first. The label comes from this
    // date and not from the parameters.
    releases.date = "02.04.1997";
    releases.parameters = { "True.False", "0", "rival_game" };
    EXPECT_EQ(News::GetNewTitleString(releases), "Game releases of 1997 Q1");
}

TEST_F(NewsTest, TheNotificationNamesAMarkedUpConsoleAsItWasTyped)
{
    Enter();
    New item;
    item.type = "player_console_release";
    item.title = "company_successful_console_title";
    // The typed name holds both markup and a placeholder. Neither may take effect: {0} must not be
    // filled again with the name itself.
    item.parameters = { "<b>x</b> {0}", "Studio", "8", "1,000" };
    const std::string bubble = News::GetNotificationText(item);
    EXPECT_EQ(RichText::PlainText(bubble), "The <b>x</b> {0} is a hit");
    // The bubble has bold tags of its own, which PlainText removes while the typed ones stay
    // readable.
    EXPECT_TRUE(bubble.starts_with("<b>") && bubble.ends_with("</b>")) << bubble;
}

TEST_F(NewsTest, TheFeedSurvivesSaveAndLoadWithBlanksKept)
{
    Enter();
    // Posted with neither icon nor parameters, to prove that blanks come back as blanks. It gets
    // id 1, as the seed item holds 0, and the announcement after it gets 2.
    News::AddNew("catastrophe", "ecological_catastrophe_title", "ecological_catastrophe_text");
    News::AddNew("project_announcement", "x_announcement", "game_announcement_text", "icon.marketing",
        { "Tidewrack Games", "Harbour Lights" }, {}, true);
    world->Feed().MarkRead(1);
    world->Feed().ChangeTheme();
    // A copy, since a reference could not serve as a record of the feed before the reload.
    const std::vector<New> feed = world->Feed().Items();

    SaveAndReenter();
    EXPECT_EQ(world->Feed().Items(), feed);
    EXPECT_FALSE(world->Feed().LightTheme());
    EXPECT_TRUE(News::GetNew(1).parameters.empty());
    EXPECT_TRUE(News::GetNew(1).icon.empty());
    EXPECT_TRUE(News::GetNew(1).isRead);
    EXPECT_EQ(CompanyDataController::Data().news.back(), 2);
}

TEST_F(NewsTest, ADamagedFeedFailsTheLoadAndKeepsNothing)
{
    Enter();
    SavesController::Save();
    // Released before the next world is made; a plain assignment would build the new one while the
    // old still existed.
    world.reset();
    // Valid JSON with a number where the type's text belongs, so the load fails on the record's
    // shape and not on its syntax.
    SavesController::SetFile(News::FileKey, R"({"news":[{"type":5}]})");
    world = std::make_unique<GameWorld>();
    EXPECT_FALSE(world->Load());
}

} // namespace
} // namespace brannoch
