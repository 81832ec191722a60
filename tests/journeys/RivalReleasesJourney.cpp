/*
 * Runs the clock over the end of the first quarter and follows the rival games released there into
 * the news and through a load. The list is empty up to the last day, filled when the month turns,
 * and copied at that point. That copy is then the measure for the titles in the news item and for
 * the list after the trip to the main menu and back.
 */
#include "journeys/HudJourney.h"

#include "chronicle/news/News.h"
#include "core/data/CompanyGame.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "market/names/GameReleasesController.h"

#include <deque>
#include <set>

namespace brannoch::testing {

class RivalReleasesJourney : public HudJourney {
protected:
    QString TextOf(const QString& name) { return Get(name)->property("text").toString(); }
};

TEST_F(RivalReleasesJourney, TheFirstQuarterEndsWithItsReleasesInTheNewsAndTheyStayAfterALoad)
{
    // The first quarter passes quickly up to its last day; the clock then runs as the player lets it.
    while (TimeController::Month() != 3 || TimeController::Day() != 31)
        TimeController::Instance().Tick();
    EXPECT_TRUE(GameReleasesController::Instance().ReleasedGames().empty());
    Click("speedFast");
    ASSERT_TRUE(AdvanceUntil([&] { return TimeController::Month() == 4; }, 10));
    const std::deque<CompanyGame> released = GameReleasesController::Instance().ReleasedGames();
    ASSERT_GE(released.size(), 5u) << "a thin quarter is filled to five games";

    // The bubble is clicked once it carries this headline, so that the click opens the releases
    // and not some other news.
    ASSERT_TRUE(AdvanceUntil([&] { return Markup("notificationText").contains("Game releases of 1995 Q1"); }, 30));
    Click("notificationBubble");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("newsItemTitle") != nullptr; }, 3));
    EXPECT_EQ(TextOf("newsItemTitle"), "Game releases of 1995 Q1");
    EXPECT_TRUE(TextOf("newsItemText").contains("came out in 1995 Q1"));
    // The best five of the quarter, each with its rating.
    std::set<QString> names;
    for (const CompanyGame& game : released)
        names.insert(QString::fromStdString(game.title));
    for (int index = 0; index < 5; ++index) {
        // The title stands before the first separator: "Some Title  |  7.5" gives "Some Title". A
        // label without the separator comes back whole.
        const QString label = Get(QStringLiteral("newsProduct%1").arg(index))->property("markup").toString();
        EXPECT_TRUE(names.count(label.section("  |  ", 0, 0))) << label.toStdString();
    }
    EXPECT_EQ(Find("newsProduct5"), nullptr);
    Click("pageClose");
    Advance(0.8);
    Click("pageClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("newsItemTitle") == nullptr && Find("newsList") == nullptr; }, 3));

    ScenesController::LoadMainMenu();
    // Waits for the overlay too, as the menu can exist while the transition still runs over it.
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    EXPECT_EQ(GameReleasesController::Instance().ReleasedGames(), released);
    ASSERT_NE(GameReleasesController::GetGame(released.front().key), nullptr);
    EXPECT_EQ(GameReleasesController::GetGame(released.front().key)->title, released.front().title);
}

} // namespace brannoch::testing
