/*
 * Runs the game with its program services switched on but nothing configured, and reads back what
 * they recorded: keys from the crash service and lines from the analytics event file. One company
 * is created, the program is restarted and the same slot is loaded again, so the log must tell a
 * new game from a continued one.
 */
#include "journeys/Journey.h"

#include "core/saves/SavesController.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "core/scenes/ScenesController.h"
#include "core/services/AnalyticsController.h"
#include "core/services/CrashlyticsTools.h"
#include "core/services/RemoteConfigController.h"
#include "platform/mail/MailClient.h"

#include <fstream>
#include <iterator>

namespace brannoch::testing {

namespace {
// Reads the whole file afresh on each call, so a copy taken earlier does not see later events. A
// file that cannot be opened gives an empty string.
std::string Events()
{
    std::ifstream in(AnalyticsController::EventFile());
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}
bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
} // namespace

class ServicesJourney : public Journey {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp, so the flag stands before the
    // game starts.
    ServicesJourney() { programServices = true; }
};

TEST_F(ServicesJourney, WithNothingConfiguredAGameIsRecordedOnlyInLocalLogsAcrossARestart)
{
    ASSERT_TRUE(CrashlyticsTools::Initialized());
    EXPECT_FALSE(MailClient::Current().Configured()) << "mail needs its settings";
    ASSERT_NE(RemoteConfigController::Instance(), nullptr);
    EXPECT_TRUE(RemoteConfigController::Instance()->DataFetched()) << "without an address the defaults count";

    ASSERT_TRUE(EnterNewGame());
    EXPECT_EQ(CrashlyticsTools::CustomKey("language"), "en");
    EXPECT_EQ(CrashlyticsTools::CustomKey("year"), "1995");
    EXPECT_EQ(CrashlyticsTools::CustomKey("save_version"), SavesController::SaveVersion());
    EXPECT_EQ(CrashlyticsTools::CustomKey("custom_data_files"), "False");
    std::string events = Events();
    EXPECT_TRUE(Has(events, R"(event company_created {"difficulty":"Default","sandbox":"false"})")) << events;
    EXPECT_TRUE(Has(events, R"(event game_load {"is_new_game":"true"})")) << events;
    EXPECT_TRUE(Has(events, R"(property tutorial_completed "true")")) << events;

    // The same company again after the program started anew.
    ScenesController::LoadMainMenu();
    // The menu alone is not enough: the scene overlay must be gone too, so the restart does not
    // fall into a transition.
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Restart();
    ASSERT_EQ(SavesController::GetSaveId(), 0);
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return DataLoadingOrderController::DataLoaded(); }, 20));
    events = Events();
    // The first load wrote "true", so only the second one can satisfy this.
    EXPECT_TRUE(Has(events, R"(event game_load {"is_new_game":"false"})")) << events;
}

} // namespace brannoch::testing
