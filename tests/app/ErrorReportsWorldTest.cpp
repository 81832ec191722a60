/*
 * Founds a company, loads it, then damages its stored record and loads again, watching what gets
 * reported. The good load must leave its events and properties in the analytics file. The failed
 * one must leave an event, a crash report and a single mail. A fake mail client collects the
 * messages, so nothing is sent.
 */
#include "app/world/GameWorld.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/services/AnalyticsController.h"
#include "core/services/CrashlyticsTools.h"
#include "core/utility/BackgroundTasks.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"
#include "support/FakeMailClient.h"

#include <memory>

namespace brannoch {
namespace {

/// A company founded the way the menu founds one, played by the real game scene, with its reports in the test's hands.
class ErrorReportsWorld : public testing::SaveFolderFixture {
protected:
    // Crash reporting is reset before it starts, so the test begins without the reports of an
    // earlier one.
    ErrorReportsWorld()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
        CrashlyticsTools::ResetForTests();
        CrashlyticsTools::Start();
        auto client = std::make_unique<testing::FakeMailClient>();
        // The plain pointer is taken before the move, since `client` is empty afterwards. The
        // destructor uses it before it installs a null client.
        mail = client.get();
        MailClient::Install(std::move(client));
    }
    ~ErrorReportsWorld() override
    {
        world.reset();
        // Background work ends before the mail is drained, so that no late task adds a call behind
        // the loop. The loop answers the front call as failed until none is left, which relies on
        // Answer taking that call off the list.
        BackgroundTasks::WaitAll();
        while (!mail->calls.empty())
            mail->Answer(0, false);
        MailClient::Install(nullptr);
        CrashlyticsTools::ResetForTests();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    std::string Events() const { return ReadRaw(AnalyticsController::EventFile()); }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
    testing::FakeMailClient* mail = nullptr;
};

TEST_F(ErrorReportsWorld, ANewCompanyAndItsLoadAreCountedAndAFailedLoadIsReportedEveryWay)
{
    CompanyCreationController::NewCompany company;
    company.name = "Lanternfish Works";
    company.sandbox = true;
    ASSERT_TRUE(CompanyCreationController::CreateSave(company));
    world = std::make_unique<GameWorld>();
    ASSERT_TRUE(world->Load());
    // The file is read once into a string, so the checks below look at the same text and can print
    // it on failure.
    const std::string events = Events();
    EXPECT_TRUE(Has(events, R"(event company_created {"difficulty":"Default","sandbox":"true"})")) << events;
    EXPECT_TRUE(Has(events, R"(event game_load {"is_new_game":"true"})")) << events;
    EXPECT_TRUE(Has(events, R"(property sandbox_mode "true")")) << events;
    EXPECT_TRUE(Has(events, R"(property games_released_count "0")")) << events;
    EXPECT_TRUE(Has(events, R"(property tutorial_completed "false")")) << events;
    // The first world must be gone before the record is damaged and a second world loads it.
    world.reset();

    // A company record that cannot be read fails the load: a crash report, an event and one mailed report.
    SavesController::SetFile(CompanyDataController::FileKey, "{ not a record");
    world = std::make_unique<GameWorld>();
    EXPECT_FALSE(world->Load());
    EXPECT_TRUE(Has(Events(), "event save_load_error {\"error_type\":")) << Events();
    EXPECT_TRUE(Has(ReadRaw(CrashlyticsTools::ReportFile()), "non-fatal: ")) << "no crash report";
    // The background work has to finish first; the frames after it let its results reach the mail
    // client.
    BackgroundTasks::WaitAll();
    RunFrames();
    ASSERT_EQ(mail->calls.size(), 1u);
    EXPECT_EQ(mail->calls[0].message.subject, "Brannoch save loading error");
    EXPECT_TRUE(Has(mail->calls[0].message.body, "Error type: save_load\nSave ID: 0\n"));
}

} // namespace
} // namespace brannoch
