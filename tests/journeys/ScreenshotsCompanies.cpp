/*
 * Fills the market with six made-up rivals and walks through the companies app, saving a picture
 * at the levels it reaches. The rivals are built in a local list, finished there and handed to the
 * companies controller before the app opens. The walk then goes down from the list into a card and
 * its pages and closes them again, so every page opened must be closed before the next row is
 * pressed.
 */
#include "journeys/DesktopJourney.h"

#include "chronicle/news/News.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "interface/desktop/AppsManager.h"
#include "journeys/ScreenshotJourney.h"
#include "market/companies/CompaniesController.h"
#include "market/names/GameReleasesController.h"

#include <QVariantMap>

namespace brannoch::testing {
namespace {

/// Pictures of the companies app's levels, into the folder BRANNOCH_SCREENSHOTS names.
class CompaniesScreenshots : public ScreenshotJourney<> {
protected:
    // Waits before shooting, on top of the 0.8 that Press has already spent, so a picture taken
    // after a press comes 1.8 after the click. The qualified call reaches the base version; a
    // plain one would recurse.
    void Shoot(const QString& name)
    {
        Advance(1);
        ScreenshotJourney::Shoot(name);
    }
    void Back() { Press("pageClose"); }
    void Press(const QString& name)
    {
        Click(name);
        Advance(0.8);
    }
};

TEST_F(CompaniesScreenshots, CompaniesApp)
{
    ASSERT_TRUE(EnterNewGame(1));
    std::vector<Company> rivals;
    const std::vector<std::pair<std::string, std::string>> names { { "ardent_works", "Ardent Works" },
        { "bluefen", "Bluefen Studios" }, { "bricktide", "Bricktide Interactive" }, { "emberline", "Emberline" },
        { "glasshouse", "Glasshouse Games" }, { "hollow_pine", "Hollow Pine Software" } };
    // Needs 64 bits: three billion is beyond a signed 32-bit integer, and the price history below
    // multiplies it by nine before dividing.
    std::int64_t price = 3'000'000'000;
    for (const auto& [key, title] : names) {
        Company company;
        company.key = key;
        company.title = title;
        company.logo = "company." + key;
        company.companyPrice = price;
        company.fans = price / 30;
        // Twelve steadily rising months. For the first rival they run from 50,000,000 in steps of
        // 7,500,000 up to 132,500,000.
        for (int month = 0; month < 12; ++month)
            company.revenue.push_back(price / 60 + price / 400 * month);
        company.priceHistory = { price * 9 / 10, price };
        rivals.push_back(company);
        // Quartering spreads the rivals widely: from 3,000,000,000 down to 2,929,687 for the
        // sixth, which the 12,000,000 added later more than covers.
        price /= 4;
    }
    // Calling front() on an empty list is undefined, so without platforms the first rival simply
    // gets no consoles.
    if (!DataManager::GetPlatforms().empty())
        rivals.front().consoles = { DataManager::GetPlatforms().front().key };
    // Runs before the released games are read below, as their keys become the first rival's games.
    GameReleasesController::Instance().QuarterUpdate();
    for (const CompanyGame& game : GameReleasesController::Instance().ReleasedGames())
        rivals.front().games.push_back(game.key);
    rivals.at(3).bought = true;
    CompaniesController::Instance().SetCompanies(rivals, {});
    News::AddNew("companies_new", "company_established_title", "company_established_description",
        "company.ardent_works", { "Ardent Works" }, { "ardent_works" });
    FinancesController::AddMoney(12'000'000, FinancesController::IncomeType::Game);
    ASSERT_TRUE(AppsManager::OpenApp("Companies"));
    Shoot("companies-list");

    Press("companiesRow0");
    Shoot("companies-rival-card");
    // The platforms and games pages are optional: if a button is absent, its picture is left out
    // and the walk goes on from the card.
    if (Find("companyPlatformsButton")) {
        Press("companyPlatformsButton");
        Shoot("companies-platforms");
        Back();
    }
    if (Find("companyGamesButton")) {
        Press("companyGamesButton");
        Shoot("companies-games");
        Back();
    }
    Press("companyNewsButton");
    Shoot("companies-news");
    // Two closes are needed, one for the news page and one for the rival's card, to get back to
    // the list and its rows.
    Back();
    Back();

    Press("companiesRow5");
    Press("companyBuyButton");
    Shoot("companies-purchase");
    Back();
    Back();

    Press("companiesPlayerSummary");
    Shoot("companies-player-card");
    Press("companyRebrandingButton");
    Press("companyRebrandingButton");
    Shoot("companies-rebranding");
    Press("rebrandingChooseLogo");
    Shoot("companies-rebranding-logos");
}

} // namespace
} // namespace brannoch::testing
