#include "journeys/HudJourney.h"

#include "chronicle/actions/RecentActionsController.h"
#include "chronicle/news/News.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "interface/hud/UIController.h"

namespace brannoch::testing {

class ChronicleJourney : public HudJourney {
protected:
    QString TextOf(const QString& name) { return Get(name)->property("text").toString(); }
};

TEST_F(ChronicleJourney, ANewsNotificationOpensTheItemItAnnounced)
{
    TimeController::Instance().ClickTimeButton(TimeController::SpeedNormal);
    News::AddNew("catastrophe", "economic_crisis_started_title", "economic_crisis_started_text", "icon.dollar");
    News::AddNew("crisis_ended", "economic_crisis_ended_title", "economic_crisis_ended_text");
    Advance(0.7);
    ASSERT_NE(Find("notificationBubble"), nullptr);
    EXPECT_TRUE(Markup("notificationText").contains("An economic crisis begins"));
    Click("notificationBubble");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("newsReaderTitle") != nullptr; }, 3));
    EXPECT_EQ(TextOf("newsReaderTitle"), "An economic crisis begins") << "the first item, though a later one came";
    EXPECT_TRUE(TextOf("newsReaderText").startsWith("Banks are failing"));
    EXPECT_EQ(TextOf("newsReaderDate").toStdString(), TimeController::GetDateString());
    EXPECT_TRUE(TimeController::IsPaused()) << "reading holds the clock";

    Click("newsReaderClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("newsReaderTitle") == nullptr; }, 3));
    EXPECT_FALSE(TimeController::IsPaused());
    ASSERT_TRUE(AdvanceUntil([&] { return Markup("notificationText").contains("crisis is over"); }, 6));
    Click("notificationBubble");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("newsReaderTitle") != nullptr; }, 3));
    EXPECT_EQ(TextOf("newsReaderTitle"), "The economic crisis is over");
}

TEST_F(ChronicleJourney, TheAssistantGreetsWithTheFiveNewestDeeds)
{
    using Type = RecentActionsController::ActionType;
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
    Advance(6);
    const QList<QQuickItem*> rows = FindAll("welcomeBackRowText");
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.front()->property("text").toString(), "The economic crisis is over") << "newest first";
    EXPECT_EQ(rows.back()->property("text").toString(), "Harbour Lights");
    const QString greeting = Get("welcomeBackGreeting")->property("markup").toString();
    EXPECT_TRUE(greeting.startsWith("Hello, ")) << greeting.toStdString();

    Click("welcomeBackOff");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("welcomeBackGround") == nullptr; }, 3));
    EXPECT_FALSE(SavesController::GetBoolSetting(RecentActionsController::ShowSettingKey, true));
    EXPECT_FALSE(TimeController::IsPaused());
}

} // namespace brannoch::testing
