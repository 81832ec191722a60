/*
 * Reports five deeds, asks for the assistant's greeting and follows it from its delayed arrival to
 * being switched off. The greeting pauses the clock while it is up, and its off button must both
 * store the setting and let time run again.
 */
#include "journeys/HudJourney.h"

#include "chronicle/actions/RecentActionsController.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "interface/hud/UIController.h"

namespace brannoch::testing {

class ChronicleJourney : public HudJourney {
protected:
    QString TextOf(const QString& name) { return Get(name)->property("text").toString(); }
};

TEST_F(ChronicleJourney, TheAssistantGreetsWithTheFiveNewestDeeds)
{
    using Type = RecentActionsController::ActionType;
    // The clock is set running first, so that the pause found later is the greeting's own and its
    // end can be seen after closing.
    TimeController::Instance().ClickTimeButton(TimeController::SpeedNormal);
    RecentActionsController::ReportAction(Type::GameRelease, { "Harbour Lights" });
    RecentActionsController::ReportAction(Type::OfficeUpgrade, { "1", "2", "12" });
    RecentActionsController::ReportAction(Type::EngineCreation, { "Lumen" });
    RecentActionsController::ReportAction(Type::CompanyBought, { "owlbarrow" });
    RecentActionsController::ReportAction(Type::RandomEvent, { "economic_crisis_ended_title" });
    RecentActionsController::Instance().ShowRecentActions();
    Advance(0.5);
    EXPECT_EQ(Find("welcomeBackGround"), nullptr) << "it waits a second";
    ASSERT_TRUE(AdvanceUntil([&] { return Find("welcomeBackGround") != nullptr; }, 2));
    EXPECT_TRUE(TimeController::IsPaused());
    // Leaves the greeting time to bring in its rows before they are counted.
    Advance(6);
    const QList<QQuickItem*> rows = FindAll("welcomeBackRowText");
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.front()->property("text").toString(), "The economic crisis is over") << "newest first";
    EXPECT_EQ(rows.back()->property("text").toString(), "Harbour Lights");
    const QString greeting = Get("welcomeBackGreeting")->property("markup").toString();
    // Only the opening words are compared; what follows them is left open.
    EXPECT_TRUE(greeting.startsWith("Hello, ")) << greeting.toStdString();

    Click("welcomeBackOff");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("welcomeBackGround") == nullptr; }, 3));
    // The fallback passed is true, so false can only come from a value that the click really
    // stored.
    EXPECT_FALSE(SavesController::GetBoolSetting(RecentActionsController::ShowSettingKey, true));
    EXPECT_FALSE(TimeController::IsPaused());
}

} // namespace brannoch::testing
