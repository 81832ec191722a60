/*
 * Plays a new game up to its awards ceremony and saves a picture of the title card and of the
 * award reveals. Two releases are put straight into the company's data, game time is ticked until
 * the ceremony is pending, and only then does the test advance the screen and shoot. The pictures
 * depend on the waits between shots, since the reveals are animated.
 */
#include "journeys/Journey.h"

#include "core/company/CompanyDataController.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/time/TimeController.h"
#include "interface/logo/CustomImageController.h"
#include "market/awards/AwardsController.h"

#include <QDir>

namespace brannoch::testing {
namespace {

/// Pictures of the awards ceremony's title card and reveals, into the folder BRANNOCH_SCREENSHOTS names.
class AwardsScreenshots : public Journey {
protected:
    void SetUp() override
    {
        _folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
        // An empty value counts as unset. The skip macro returns from here, so neither the base
        // SetUp nor the test body runs.
        if (_folder.isEmpty())
            GTEST_SKIP() << "set BRANNOCH_SCREENSHOTS to a folder";
        QDir().mkpath(_folder);
        Journey::SetUp();
    }
    void Shoot(const QString& name) { Screenshot(_folder + "/" + name + ".png"); }
    static void Release(const std::string& title, const std::string& size, float rating, const std::string& theme)
    {
        Game game;
        game.title = title;
        game.gameSize = size;
        game.rating = rating;
        game.themes = { theme };
        game.logo = CustomImageController::GetDefaultGameLogo(theme);
        game.releaseDate = TimeController::GetDateString();
        CompanyDataController::AddGame(game);
    }

    QString _folder;
};

TEST_F(AwardsScreenshots, AwardsCeremony)
{
    ASSERT_TRUE(EnterNewGame());
    Release("Tiny Lighthouse", "Small", 8, "pirates");
    Release("Copper Comet", "Medium", 7, "space");
    const int year = TimeController::Year();
    // The bound covers the rest of this year and all of the next: started in year 1, the loop
    // gives up once the year reads 3, and the assertion below fails instead of the test hanging.
    while (!AwardsController::Instance().AfterEffectsPending() && TimeController::Year() <= year + 1)
        TimeController::Instance().Tick();
    ASSERT_TRUE(AwardsController::Instance().AfterEffectsPending());
    Advance(2.2);
    Shoot("awards-title-card");
    Advance(1.5); // the first category fades in
    Advance(2.0);
    Shoot("awards-reveal-midway");
    Advance(4.0);
    Shoot("awards-best-indie-game");
    // Continue leads from one category to the next, so these names must stay in the ceremony's
    // order or the pictures get the wrong labels.
    for (const char* name : { "awards-best-medium-game", "awards-game-of-the-year", "awards-platform-of-the-year",
             "awards-company-of-the-year" }) {
        Click("awardsContinue");
        Advance(8.5);
        Shoot(name);
    }
}

} // namespace
} // namespace brannoch::testing
