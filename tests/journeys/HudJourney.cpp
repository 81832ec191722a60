/*
 * Plays the game scene's HUD as a player would and checks what it shows against the company,
 * finance and time controllers. A test changes the state through a controller or a QML object,
 * advances virtual time so that transitions can run, then looks items up by object name and reads
 * their markup. The expected sums rest on the new company's opening balance of 1,000,000. Screens
 * that pause the game are also checked through the pause and the count of panel layers.
 */
#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/finances/FinancesController.h"
#include "core/time/TimeController.h"
#include "interface/hud/UIController.h"

namespace brannoch::testing {

TEST_F(HudJourney, FiguresFollowTheBooksAndTheBubbleOpensWhatItIsAbout)
{
    EXPECT_TRUE(Markup("hudBalance").endsWith("1,000,000")) << Markup("hudBalance").toStdString();
    FinancesController::AddMoney(234567, FinancesController::IncomeType::DevelopmentTools);
    // The HUD cuts the figure to whole thousands: 1,000,000 + 234,567 is 1,234,567 and shows as
    // 1,234,000, where rounding would give 1,235,000.
    EXPECT_TRUE(Markup("hudBalance").endsWith("1,234,000")) << Markup("hudBalance").toStdString();

    int opened = 0;
    UIController::Instance().ShowNotification(
        "Research", "A new technology is ready", "icon.research", [&] { ++opened; });
    Advance(0.7);
    ASSERT_NE(Find("notificationBubble"), nullptr);
    EXPECT_TRUE(Markup("notificationText").contains("A new technology is ready"));
    Click("notificationBubble");
    EXPECT_EQ(opened, 1);
    Advance(3);
    EXPECT_EQ(Find("notificationBubble"), nullptr) << "the bubble fades after its lifetime";
}

TEST_F(HudJourney, FullScreenScreensWaitTheirTurnAndHoldTheGameOnce)
{
    TimeController::Instance().ClickTimeButton(TimeController::SpeedNormal);
    QObject* first = MakeOverlayScreen("firstScreen");
    QObject* second = MakeOverlayScreen("secondScreen");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The handle is the overlay panel declared inside the screen's root item, so its parent is the
    // root, which counts the openings.
    const auto openings = [](QObject* handle) { return handle->parent()->property("openings").toInt(); };
    QMetaObject::invokeMethod(first, "show");
    QMetaObject::invokeMethod(second, "show");
    Advance(0.6);
    EXPECT_NE(Find("firstScreen"), nullptr);
    EXPECT_EQ(Find("secondScreen"), nullptr);
    EXPECT_EQ(Find("hudEveryday"), nullptr) << "the everyday HUD steps aside";
    EXPECT_TRUE(TimeController::IsPaused());
    // Both screens have been asked to show, but the waiting one adds no layer of its own.
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 1);
    EXPECT_EQ(openings(first), 1);
    EXPECT_EQ(openings(second), 0);

    QMetaObject::invokeMethod(first, "close");
    // The repeated close must not use up the second screen's turn or its pause: below, that screen
    // has opened once and the game is still paused.
    QMetaObject::invokeMethod(first, "close"); // a second click while it leaves
    Advance(0.8);
    EXPECT_EQ(Find("firstScreen"), nullptr);
    EXPECT_NE(Find("secondScreen"), nullptr);
    EXPECT_EQ(openings(second), 1);
    EXPECT_TRUE(TimeController::IsPaused());

    QMetaObject::invokeMethod(second, "close");
    Advance(0.8);
    EXPECT_EQ(Find("secondScreen"), nullptr);
    EXPECT_NE(Find("hudEveryday"), nullptr);
    EXPECT_FALSE(TimeController::IsPaused());
    // The pause does not overwrite the player's choice, so the speed picked at the start is back
    // once the last screen has gone.
    EXPECT_EQ(TimeController::Instance().SelectedSpeed(), TimeController::SpeedNormal);
}

TEST_F(HudJourney, SoldOutConsoleGetsMoreCopiesForHalfTheBalance)
{
    PlayerConsole console;
    console.title = "Orbit";
    console.productionCost = 70;
    console.copiesProduced = 50000;
    console.copiesSold = 50000;
    CompanyDataController::AddConsole(console);
    UIController::Instance().ShowConsoleAdditionalCopiesPanel(console);
    Advance(0.5);
    ASSERT_NE(Find("soldOutCard"), nullptr);
    EXPECT_TRUE(Markup("soldOutText").contains("Orbit"));
    EXPECT_TRUE(TimeController::IsPaused());
    EXPECT_FALSE(UIController::CheckScreenBlocked()) << "the question leaves the screen free";

    Click("soldOutProduce");
    Advance(0.5);
    // Half of 1,000,000 is 500,000, which pays for 7,142 copies at 70 each; the offer is cut to
    // whole thousands, so 7,000.
    EXPECT_TRUE(Markup("soldOutCopies").startsWith("7,000")) << Markup("soldOutCopies").toStdString();
    // Dragging the slider left spends less; back at half, it is the same offer again.
    Drag("soldOutSlider", QPointF(-150, 0));
    Advance(0.2);
    EXPECT_FALSE(Markup("soldOutCopies").startsWith("7,000")) << Markup("soldOutCopies").toStdString();
    Drag("soldOutSlider", QPointF(150, 0));
    Advance(0.2);
    ASSERT_TRUE(Markup("soldOutCopies").startsWith("7,000")) << Markup("soldOutCopies").toStdString();
    Click("soldOutConfirm");
    Advance(0.5);
    EXPECT_EQ(Find("soldOutCard"), nullptr);
    // 7,000 copies at 70 cost 490,000 and leave 510,000, so the unspent rest of the half stays in
    // the balance.
    EXPECT_EQ(FinancesController::Balance(), 1000000 - 7000 * 70);
    EXPECT_EQ(CompanyDataController::GetConsole("Orbit")->copiesProduced, 57000);
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 0);
}

TEST_F(HudJourney, MonthlyCostsPopBesideTheFigures)
{
    UIController::Instance().ShowExpense("monthly_expenses", 12000, false);
    Advance(0.7);
    ASSERT_NE(Find("hudExpenses"), nullptr);
    EXPECT_TRUE(Markup("hudExpenses").contains("-12,000$")) << Markup("hudExpenses").toStdString();
    Advance(3);
    EXPECT_EQ(Find("hudExpenses"), nullptr);
}

} // namespace brannoch::testing

namespace brannoch::testing {

TEST_F(HudJourney, FigureLabelsAnywhereFollowTheStudio)
{
    // The labels are laid over the running scene without hiding it. A failure to build them ends
    // the test here, as Markup would give an empty string for a missing label.
    ASSERT_NE(ShowQml("import Brannoch.Hud\n"
                      "Column { CompanyStateText { objectName: 'fansLabel'; type: CompanyStateValue.Fans }\n"
                      "  CompanyStateText { objectName: 'plainFans'; type: CompanyStateValue.Fans;"
                      "    formattingType: CompanyStateValue.NoFormatting; formatString: '{0} fans' } }",
                  false),
        nullptr);
    FinancesController::SetFans(45678);
    Advance(0.1);
    // The default format cuts 45,678 down to hundreds. Without formatting the same count loses its
    // comma and is cut to tens, 45670, before it goes into the format string.
    EXPECT_EQ(Markup("fansLabel"), "45,600");
    EXPECT_EQ(Markup("plainFans"), "45670 fans");
}

} // namespace brannoch::testing
