// The news app from the launcher and from a news notification: the list newest first, an item with the games of
// a quarter's releases, a game's card, and the way back one view at a time.
#include "journeys/DesktopJourney.h"
#include "journeys/HudJourney.h"

#include "chronicle/news/News.h"
#include "core/data/CompanyGame.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "market/names/GameReleasesController.h"

namespace brannoch::testing {
namespace {

// The base journey already stands in the game scene, so the tests can add news straight away and
// then work through the interface.
class NewsAppJourney : public HudJourney {
protected:
    QString TextOf(const QString& name) { return Get(name)->property("text").toString(); }
    /// On screen and done fading in, with everything around it.
    bool Up(const QString& name)
    {
        QQuickItem* item = Find(name);
        // A limit just under 1 accepts the end of a fade without asking for an exact value.
        return item != nullptr && item->opacity() > 0.99;
    }
    // Goes back one view for each call: from a game's card to the item, from there to the list,
    // and from the list out of the app.
    void Back()
    {
        Click("pageClose");
        Advance(0.8);
    }
};

TEST_F(NewsAppJourney, TheLauncherOpensTheListAndAnItemLeadsToAGamesCardAndBack)
{
    News::AddNew("catastrophe", "economic_crisis_started_title", "economic_crisis_started_text", "icon.dollar");
    GameReleasesController::Instance().QuarterUpdate();
    // News is indexed from the oldest and the rows from the newest, so the last index is row 0.
    // With three items, index 2 is row 0 and index 0 is row 2.
    const std::int32_t releases = News::GetNewsNumber() - 1;
    ASSERT_EQ(News::GetNew(releases).type, "game_releases");
    // The second parameter of a releases item leads to a game, which is expected below as the
    // first product on the page. The name refers to the controller's own game and is not a copy.
    const CompanyGame& best = *GameReleasesController::GetGame(News::GetNew(releases).parameters[1]);
    Advance(0.5);

    ClickAt({ 960, 500 });
    Advance(1.5);
    // The click in the scene brings up the launcher, whose taps are numbered by app, so the name
    // is first turned into its index.
    Click(QStringLiteral("ringTap%1").arg(AppIndex("News")));
    ASSERT_TRUE(AdvanceUntil([&] { return Up("newsList"); }, 3));
    Advance(0.5);
    EXPECT_EQ(Get("newsRow0")->findChild<QQuickItem*>("newsRowTitle")->property("text").toString().toStdString(),
        News::GetNewTitleString(News::GetNew(releases)))
        << "the newest first";
    EXPECT_EQ(Get("newsRow2")->findChild<QQuickItem*>("newsRowDate")->property("text").toString(), "03.12.1994");
    // The list starts in the light look, so the first toggle must turn it dark and the second
    // bring it back. The row's colour is kept in between for comparison.
    Click("newsThemeToggle");
    Advance(0.3);
    EXPECT_FALSE(News::Instance().LightTheme());
    const QColor dark = Get("newsRow1")->property("color").value<QColor>();
    Click("newsThemeToggle");
    Advance(0.3);
    EXPECT_TRUE(News::Instance().LightTheme());
    EXPECT_NE(Get("newsRow1")->property("color").value<QColor>(), dark) << "the dark look shades the rows";

    Click("newsRow0");
    // Both halves are needed: during the change the old view can still be on screen beside the new
    // one.
    ASSERT_TRUE(AdvanceUntil([&] { return Up("newsItem") && !Up("newsList"); }, 2));
    // Opening an item marks that one as read and leaves the oldest unread.
    EXPECT_TRUE(News::GetNew(releases).isRead);
    EXPECT_FALSE(News::GetNew(0).isRead);
    EXPECT_TRUE(TextOf("newsItemText").contains("1994 Q4"));
    // Counting the matches also catches a second copy of the row, which a lookup by name would not
    // reveal.
    ASSERT_EQ(FindAll("newsProduct0").size(), 1);
    // Compares just the beginning, as the markup may go on after the title.
    EXPECT_TRUE(Get("newsProduct0")->property("markup").toString().startsWith(QString::fromStdString(best.title)));

    Click("newsProduct0");
    ASSERT_TRUE(AdvanceUntil([&] { return Up("newsGameCard") && !Up("newsItem"); }, 2));
    EXPECT_TRUE(Get("newsGameTitle")->property("markup").toString().contains(QString::fromStdString(best.title)));
    EXPECT_EQ(FindAll("newsGameStar").size(), 10);
    EXPECT_TRUE(TextOf("newsGameRating").endsWith(" / 10"));
    EXPECT_EQ(TextOf("newsGameReleaseDate").toStdString(), "Release date: " + best.releaseDate);

    Back();
    EXPECT_TRUE(Up("newsItem"));
    Back();
    EXPECT_TRUE(Up("newsList"));
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return !AppsManager::AppOpened(); }, 2));
}

TEST_F(NewsAppJourney, ANotificationOpensTheAppOnTheItemItAnnounced)
{
    // The clock is set running first; otherwise the pause expected while reading, and its end
    // after closing, would prove nothing.
    TimeController::Instance().ClickTimeButton(TimeController::SpeedNormal);
    News::AddNew("catastrophe", "economic_crisis_started_title", "economic_crisis_started_text", "icon.dollar");
    // Added before the first has been shown, so the two have to queue: the bubble announces the
    // first and keeps the second for later.
    News::AddNew("crisis_ended", "economic_crisis_ended_title", "economic_crisis_ended_text");
    Advance(0.7);
    ASSERT_NE(Find("notificationBubble"), nullptr);
    EXPECT_TRUE(Markup("notificationText").contains("An economic crisis begins"));
    Click("notificationBubble");
    ASSERT_TRUE(AdvanceUntil([&] { return Up("newsItem"); }, 3));
    Advance(0.5);
    EXPECT_FALSE(Up("newsList"));
    EXPECT_EQ(TextOf("newsItemTitle"), "An economic crisis begins") << "the first item, though a later one came";
    EXPECT_TRUE(TextOf("newsItemText").startsWith("Banks are failing"));
    EXPECT_EQ(TextOf("newsItemDate").toStdString(), TimeController::GetDateString());
    // An item about a crisis has no games to list.
    EXPECT_EQ(FindAll("newsProduct0").size(), 0);
    EXPECT_TRUE(TimeController::IsPaused()) << "reading holds the clock";
    // The two items were added last, so the first of them is at the count less two: index 2 of
    // four.
    EXPECT_TRUE(News::GetNew(News::GetNewsNumber() - 2).isRead);

    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return Up("newsList"); }, 2)) << "back from a notification shows the list";
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return !AppsManager::AppOpened(); }, 2));
    EXPECT_FALSE(TimeController::IsPaused());
    // The second notification still comes once the app is closed and the clock runs, and it must
    // open its own item, not the one read before.
    ASSERT_TRUE(AdvanceUntil([&] { return Markup("notificationText").contains("crisis is over"); }, 6));
    Click("notificationBubble");
    ASSERT_TRUE(AdvanceUntil([&] { return Up("newsItem"); }, 3));
    EXPECT_EQ(TextOf("newsItemTitle"), "The economic crisis is over");
}

} // namespace
} // namespace brannoch::testing
