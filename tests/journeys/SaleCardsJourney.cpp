/*
 * Feeds the sale cards by hand: products are added to the company's data and the sales signals are
 * emitted directly, so no product has to be developed or sold first. The tests then let frames
 * pass and read the cards' texts, places and buttons. The order matters: the data is changed
 * before the signal, and time is advanced before the reading, because the cards pop up, count and
 * glide over several frames. The last test uses the same cards to push the song toast aside.
 */
#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "development/analysis/AnalysisController.h"
#include "interface/audio/CurrentSongPanel.h"
#include "interface/hud/UIController.h"
#include "market/sales/SalesController.h"

#include <QSignalSpy>
#include <algorithm>

namespace brannoch::testing {

/// The sale cards in the HUD's right column: they come as products go on sale, take their day's figures, glide
/// into the day's order and leave with a notification.
class SaleCardsJourney : public HudJourney {
protected:
    // Adds a game and returns its id, which is its place at the end of the list: with two games
    // there already the new one gets 2. The last entry of revenue is the current day, which the
    // tests raise through back(), so the list must not be empty.
    static std::int32_t Release(const std::string& title, std::int32_t bugs, std::vector<std::int64_t> revenue)
    {
        Game game;
        game.title = title;
        game.themes = { "space" };
        game.genres = { "action" };
        game.platforms = { "pc" };
        game.bugs = bugs;
        game.popularity = 60;
        game.revenue = std::move(revenue);
        CompanyDataController::AddGame(game);
        return CompanyDataController::GetGamesNumber() - 1;
    }
    // The signal names the product by kind and id, with no title or figures, so the product must
    // be in the company's data before.
    static void PutOnSale(bool isConsole, std::int32_t id)
    {
        SalesController::ON_SALE_CARD_ADDED().emit(SalesController::SaleCard { isConsole, id }, true);
    }
    QList<QQuickItem*> Cards() { return FindAll("saleCard"); }
    static QString TitleOf(QQuickItem* card) { return FindIn(card, "saleCardTitle")->property("text").toString(); }
    // Searches the item and then its visual children depth first and returns the first match, or
    // null. Starting from one card keeps the search inside it, since the cards' parts share their
    // names.
    static QQuickItem* FindIn(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = FindIn(child, name))
                return found;
        }
        return nullptr;
    }
};

TEST_F(SaleCardsJourney, AGameOnSaleShowsItsRevenueAndItsButtonsStartTheAnalysisAndThePatch)
{
    EXPECT_TRUE(Cards().isEmpty()) << "nothing on sale, no card";
    const std::int32_t id = Release("Orbit Courier", 3, { 120'000, 480'500 });
    PutOnSale(false, id);
    Advance(0.8);
    ASSERT_EQ(Cards().size(), 1);
    QQuickItem* card = Cards().front();
    EXPECT_DOUBLE_EQ(card->scale(), 1) << "it has popped up";
    EXPECT_EQ(TitleOf(card), "Orbit Courier");
    // All days together, then the latest: 120,000 + 480,500 = 600,500, and 480,500.
    EXPECT_EQ(FindIn(card, "saleCardRevenue")->property("text").toString(), "+600,500$ / +480,500$");

    // The day's figures count up.
    Game& game = CompanyDataController::GetGameForUpdate(id);
    game.revenue.back() += 99'500;
    SalesController::ON_GAME_REVENUE_UPDATED().emit(game, id);
    Advance(0.8);
    EXPECT_EQ(FindIn(Cards().front(), "saleCardRevenue")->property("text").toString(), "+700,000$ / +580,000$");

    ClickAt(CentreOf(FindIn(Cards().front(), "saleCardAnalysis")));
    Advance(0.5);
    EXPECT_TRUE(CompanyDataController::GetGame(id).analysisMade);
    EXPECT_TRUE(AnalysisController::Instance().HasActiveAnalysis());
    EXPECT_FALSE(FindIn(Cards().front(), "saleCardPatch")->isEnabled()) << "the staff is busy with the analysis";
    EXPECT_EQ(CompanyDataController::GetGame(id).bugs, 3);
}

TEST_F(SaleCardsJourney, ADaysFiguresThatComeWhileTheLastDaysStillCountTakeOverTheCount)
{
    const std::int32_t id = Release("Orbit Courier", 0, { 100'000 });
    PutOnSale(false, id);
    Advance(0.8);
    ASSERT_EQ(Cards().size(), 1);
    QQuickItem* revenue = FindIn(Cards().front(), "saleCardRevenue");
    Game& game = CompanyDataController::GetGameForUpdate(id);
    game.revenue.back() += 50'000;
    SalesController::ON_GAME_REVENUE_UPDATED().emit(game, id);
    Advance(0.4); // at fast speed the next day comes before this count has ended
    game.revenue.back() += 30'000;
    SalesController::ON_GAME_REVENUE_UPDATED().emit(game, id);

    // Only the new count writes the text: once a frame at most, and it ends on the new day's figures.
    QSignalSpy changes(revenue, SIGNAL(textChanged(QString)));
    qsizetype seen = 0;
    qsizetype mostInAFrame = 0;
    // The condition is never true, so AdvanceUntil runs for the whole 0.8 and calls it on the way.
    // One count gives totals of 1, 2, 3 and a most of 1; two counts at once would give 2, 4, 6 and
    // a most of 2.
    AdvanceUntil(
        [&] {
            mostInAFrame = std::max(mostInAFrame, changes.count() - seen);
            seen = changes.count();
            return false;
        },
        0.8);
    // Equality also proves that the text changed at all; a frozen text would leave 0.
    EXPECT_EQ(mostInAFrame, 1);
    EXPECT_EQ(revenue->property("text").toString(), "+180,000$ / +180,000$");
}

TEST_F(SaleCardsJourney, CardsGlideIntoTheDaysOrderAndLeaveWithANotification)
{
    const std::int32_t first = Release("Lantern Keep", 0, { 1000 });
    const std::int32_t second = Release("Hollow Crown", 0, { 9000 });
    PlayerConsole console;
    console.title = "Vela Comet";
    console.revenue = { 4000 };
    CompanyDataController::AddConsole(console); // made in no copies: its stock bar stands empty
    PutOnSale(false, first);
    PutOnSale(false, second);
    // Consoles and games are numbered apart, so the flag is needed to tell console 0 from game 0.
    PutOnSale(true, 0);
    Advance(0.8);
    ASSERT_EQ(Cards().size(), 3);
    // Looks the card up by title at each call; -1 means there is no such card. Both returns are
    // double, as a lambda without a stated return type requires.
    const auto yOf = [&](const QString& title) {
        for (QQuickItem* card : Cards()) {
            if (TitleOf(card) == title)
                return card->y();
        }
        return -1.0;
    };
    // Cards start in the order of arrival, although the second game earns more.
    EXPECT_LT(yOf("Lantern Keep"), yOf("Hollow Crown"));

    // The new order goes from the highest revenue to the lowest: 9000, 4000, 1000.
    SalesController::ON_SALE_CARDS_ORDERED().emit({ { false, second }, { true, 0 }, { false, first } }, 0.1f);
    Advance(1);
    EXPECT_LT(yOf("Hollow Crown"), yOf("Vela Comet"));
    EXPECT_LT(yOf("Vela Comet"), yOf("Lantern Keep"));

    SalesController::ON_SALE_CARD_REMOVED().emit({ false, second });
    EXPECT_TRUE(AdvanceUntil([&] { return Cards().size() == 2; }, 2)) << "the card shrinks away";
    EXPECT_TRUE(AdvanceUntil([&] { return Shown("notificationText"); }, 3));
    EXPECT_TRUE(Get("notificationText")->property("text").toString().contains("Hollow Crown"));
}

TEST_F(SaleCardsJourney, ACardScrolledIntoSightShowsTheDaysFigures)
{
    // More cards than the window holds: the column scrolls, and the last cards stand out of sight.
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 12; ++i) {
        ids.push_back(Release("Harbour Tale " + std::to_string(i + 1), 0, { 1000 }));
        PutOnSale(false, ids.back());
    }
    Advance(1);
    ASSERT_EQ(Cards().size(), 12);
    QQuickItem* scroll = Get("saleCardsScroll");
    const auto contentY = [&] { return scroll->property("contentY").toDouble(); };
    ASSERT_TRUE(scroll->property("interactive").toBool()) << "the column must run past the window for this";
    const auto last = [&] {
        for (QQuickItem* card : Cards()) {
            if (TitleOf(card) == "Harbour Tale 12")
                return card;
        }
        return static_cast<QQuickItem*>(nullptr);
    };
    ASSERT_NE(last(), nullptr);
    // Places are in the content's coordinates, so the visible part ends at contentY plus the
    // height.
    ASSERT_GT(last()->y(), contentY() + scroll->height()) << "the last card is out of sight";

    Game& game = CompanyDataController::GetGameForUpdate(ids.back());
    game.revenue.back() += 2'500;
    SalesController::ON_GAME_REVENUE_UPDATED().emit(game, ids.back());
    Advance(0.8);
    // The content's height less the window's is the furthest scroll, which brings the last card
    // into view.
    scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
    Advance(0.3);
    EXPECT_EQ(FindIn(last(), "saleCardRevenue")->property("text").toString(), "+3,500$ / +3,500$");
}

TEST_F(SaleCardsJourney, TheSongToastStandsBesideTheColumnWhereTheColumnReachesDownToIt)
{
    ASSERT_NE(CurrentSongPanel::Instance(), nullptr);
    const auto rectOf = [&](const QString& name) {
        QQuickItem* item = Get(name);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const auto columnRect = [&] { return rectOf("saleCardsScroll"); };
    const auto toastRect = [&] { return rectOf("songToast"); };

    // One card leaves the lower corner free: the toast keeps to the right edge under the column.
    PutOnSale(false, Release("Lantern Keep", 0, { 1000 }));
    Advance(0.8);
    CurrentSongPanel::Instance()->Animate("Harbour Lights by Ada Vell");
    Advance(0.7);
    EXPECT_GT(toastRect().left(), columnRect().left()) << "the toast stands in the corner";
    EXPECT_FALSE(toastRect().intersects(columnRect()));
    Advance(4);

    // Enough cards reach down into its place at any size: it stands to the left of them, over the desk's hint.
    for (int i = 0; i < 6; ++i)
        PutOnSale(false, Release("Hollow Crown " + std::to_string(i), 0, { 9000 }));
    Advance(0.8);
    CurrentSongPanel::Instance()->Animate("Paper Boats by Nell Carrow");
    Advance(0.7);
    // Guards the checks below: they prove something only if the column reaches down to the toast's
    // height.
    ASSERT_GE(columnRect().bottom(), toastRect().top());
    EXPECT_LT(toastRect().right(), columnRect().left()) << "the toast does not cover the last cards";
    EXPECT_LT(toastRect().bottom(), rectOf("desktopHint").top()) << "nor the hint at the foot of the desk";
}

} // namespace brannoch::testing
