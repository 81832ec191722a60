/*
 * Runs a loading order made of small named steps and checks what Load promises: the steps run in
 * the given order, success is announced once, and a failing step stops the rest and leaves a text
 * to show. The order's status, its event and the random generator are reached through static
 * calls, so the fixture resets or disconnects this shared state around each test.
 */
#include "core/scenes/DataLoadingOrderController.h"

#include "core/random/GameRandom.h"
#include "core/saves/RecordError.h"
#include "core/saves/SavesController.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace brannoch {
namespace {

class LoadOrderFixture : public ::testing::Test {
protected:
    LoadOrderFixture()
    {
        // With the generator reset and a blank save in place, no seed exists yet, so a test that
        // finds the generator initialized knows that the order did it.
        GameRandom::Reset();
        saves.ReplaceSettings(SavesController::CreateSave(), true);
        saves.ReplaceSave(SavesController::CreateSave(), {});
        events = DataLoadingOrderController::ON_DATA_LOADED_EVENT().connect([this] { ++raised; });
    }
    ~LoadOrderFixture() override
    {
        // The event is reached through a static call and can outlive this object, whose address
        // the slot captured; without this, a later order would count into a destroyed fixture.
        events.disconnect();
        GameRandom::Reset();
    }

    /// Steps that note their name; the one named `failing` throws instead.
    std::vector<DataLoadingOrderController::Step> Steps(const std::string& failing = {})
    {
        std::vector<DataLoadingOrderController::Step> steps;
        for (const char* name : { "tunable values", "finances", "clock", "company record", "market" }) {
            // The step runs after this function has returned, so it holds its own copy of failing,
            // while name points to a string literal. The throw comes before push_back, so a failed
            // step is missing from ran.
            steps.push_back({ name, [this, name, failing] {
                                 if (name == failing)
                                     throw RecordError("The record is not valid JSON");
                                 ran.push_back(name);
                             } });
        }
        return steps;
    }

    SavesController saves;
    std::vector<std::string> ran;
    int raised = 0;
    sigc::connection events;
};

TEST_F(LoadOrderFixture, RunsEveryStepInOrderAndAnnouncesOnce)
{
    std::vector<bool> newGames;
    bool released = false;
    SavesController::SetLastLoadWasNewGame(true);
    DataLoadingOrderController::Reports reports;
    reports.gameLoaded = [&](bool newGame) { newGames.push_back(newGame); };
    // The callback notes DataLoaded at the moment it runs, which shows that the data already
    // counts as loaded when the save service is let go.
    DataLoadingOrderController order(Steps(), reports, [&] { released = DataLoadingOrderController::DataLoaded(); });

    EXPECT_FALSE(DataLoadingOrderController::DataLoaded());
    EXPECT_TRUE(order.Load());
    EXPECT_TRUE(order.Load()) << "the order runs once";
    EXPECT_EQ(ran, (std::vector<std::string> { "tunable values", "finances", "clock", "company record", "market" }));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(released) << "the save service is let go once the whole order ran";
    EXPECT_TRUE(DataLoadingOrderController::DataLoaded());
    EXPECT_TRUE(GameRandom::Initialized()) << "a slot without a seed gets one from the game state";
    EXPECT_EQ(newGames, std::vector<bool> { true });
    EXPECT_FALSE(SavesController::LastLoadWasNewGame()) << "reported once, then cleared";
}

TEST_F(LoadOrderFixture, AFailedStepStopsTheOrderAndShowsWhatWentWrong)
{
    std::vector<std::string> reported;
    bool released = false;
    DataLoadingOrderController::Reports reports;
    reports.exception = [&](const std::string& message) { reported.push_back("crash: " + message); };
    reports.loadError = [&](const std::string& type) { reported.push_back("analytics: " + type); };
    reports.gameLoaded = [&](bool) { reported.push_back("loaded"); };
    // The fourth of five steps fails, so three names stay in ran and "market" is not reached.
    DataLoadingOrderController order(Steps("company record"), reports, [&] { released = true; });
    int failures = 0;
    order.onFailed.connect([&] { ++failures; });

    EXPECT_FALSE(order.Load());
    EXPECT_EQ(ran, (std::vector<std::string> { "tunable values", "finances", "clock" }))
        << "the steps before it keep what they loaded, the later ones do not run";
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(released);
    EXPECT_FALSE(DataLoadingOrderController::DataLoaded());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(order.FailedStep(), "company record");
    // The crash report gets the type and the message, the analytics report the type alone, in this
    // order; "loaded" must be absent.
    EXPECT_EQ(reported,
        (std::vector<std::string> {
            "crash: brannoch::RecordError: The record is not valid JSON", "analytics: brannoch::RecordError" }));
    const std::string& text = order.FailureText();
    EXPECT_NE(text.find("Save version: "), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(", game version: ") + BRANNOCH_VERSION), std::string::npos) << text;
    EXPECT_NE(text.find("The record is not valid JSON"), std::string::npos) << text;
}

TEST_F(LoadOrderFixture, AReportThatFailsStillShowsThePanel)
{
    DataLoadingOrderController::Reports reports;
    // An exception from the report itself must stay inside Load, or the failure text would not
    // reach the player.
    reports.exception = [](const std::string&) { throw std::runtime_error("no network"); };
    DataLoadingOrderController order(Steps("finances"), reports);
    EXPECT_FALSE(order.Load());
    EXPECT_TRUE(order.Failed());
    EXPECT_FALSE(order.FailureText().empty());
}

TEST_F(LoadOrderFixture, OnlyOneOrderLivesAtATime)
{
    {
        DataLoadingOrderController order(Steps());
        EXPECT_TRUE(DataLoadingOrderController::Exists());
        EXPECT_THROW(DataLoadingOrderController { Steps() }, std::logic_error);
        // A finished load turns DataLoaded true, so the false below comes from the end of this
        // scope.
        order.Load();
    }
    EXPECT_FALSE(DataLoadingOrderController::Exists());
    EXPECT_FALSE(DataLoadingOrderController::DataLoaded()) << "a scene that is gone has no data";
}

} // namespace
} // namespace brannoch
