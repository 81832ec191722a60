#include "journeys/Journey.h"

#include "core/saves/SavesController.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"

#include <string>
#include <vector>

namespace brannoch::testing {

/// A player who goes back and forth between the menu and the game quickly: an app open, a save, a key pressed, and
/// off to the menu before anything had time to settle, then straight back into play.
class SceneTripsJourney : public Journey {
protected:
    bool Overlay() const { return ScenesController::Instance().GetOverlay().active; }
    bool InGame() const { return Find("gameScene") != nullptr && !Overlay() && TimeController::Exists(); }
    bool InMenu() const { return Find("playButton") != nullptr && !Find("gameScene") && !Overlay(); }
};

TEST_F(SceneTripsJourney, QuickTripsBetweenTheMenuAndTheGameLeaveNothingOfTheOldScene)
{
    ASSERT_TRUE(EnterNewGame(0.2));
    const std::vector<std::string> apps { "Shop", "News", "Researches", "Employees", "Marketing", "Creation",
        "Companies", "Upgrades", "History" };
    for (int trip = 0; trip < 6; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip));
        // Every third trip leaves while the scene is still coming in, a few frames after its world loaded.
        if (trip % 3 != 2) {
            TimeController::Instance().ClickTimeButton(TimeController::SpeedFast);
            AppsManager::OpenApp(apps[static_cast<std::size_t>(trip) % apps.size()]);
            Advance(0.05 * (trip % 4));
        }
        if (trip % 2 == 0) {
            EXPECT_TRUE(SavesController::SaveGuarded("trip"));
        }
        if (trip % 3 == 0)
            Key(Qt::Key_Escape);
        ScenesController::LoadMainMenu();
        // Half of the trips save again while the change runs.
        if (trip % 2 == 1) {
            Advance(0.2);
            EXPECT_TRUE(SavesController::SaveGuarded("trip"));
        }
        ASSERT_TRUE(AdvanceUntil([&] { return InMenu(); }, 20));
        Advance(0.02 * (trip % 5));
        Click("playButton");
        if (trip % 3 == 1) {
            ASSERT_TRUE(AdvanceUntil([&] { return DataLoadingOrderController::DataLoaded(); }, 30));
            Advance((trip % 4) / 60.0);
        } else {
            ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 30));
            ASSERT_TRUE(DataLoadingOrderController::DataLoaded());
            Advance(0.05 * (trip % 3));
        }
    }
}

} // namespace brannoch::testing
