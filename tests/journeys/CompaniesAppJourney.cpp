// The companies app from the launcher: the ranking, a rival's card and its lists, a purchase and a sale, and the
// player's rebranding, kept across a save and a load.
#include "journeys/DesktopJourney.h"

#include "chronicle/news/News.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/scenes/ScenesController.h"
#include "interface/desktop/AppsManager.h"
#include "market/companies/CompaniesController.h"
#include "market/names/GameReleasesController.h"

#include <QVariantMap>

namespace brannoch::testing {
namespace {

// Fixture for the companies app. PlayInMarket replaces the market with two known rivals and fixes
// the balance, so the tests can expect exact prices; OpenFromLauncher has to come after it. Views
// inside the app stack up, and Back removes one level at a time.
class CompaniesAppJourney : public Journey {
protected:
    bool InGame() { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }
    // Unlike a plain Find, this waits for the fade to finish, so a click sent after it meets a
    // view that is fully in place.
    bool Shown(const QString& name)
    {
        QQuickItem* item = Find(name);
        return item && item->opacity() > 0.99;
    }
    QString Text(const QString& name) { return Get(name)->property("text").toString(); }

    // All figures follow from the price. For 1,000,000 that means 50,000 fans, twelve revenue
    // entries of 25,000 each, and a price history with the one current value.
    static Company Rival(const std::string& key, const std::string& title, std::int64_t price)
    {
        Company company;
        company.key = key;
        company.title = title;
        company.logo = "company." + key;
        company.country = "Lisbon, PT";
        company.companyPrice = price;
        company.fans = price / 20;
        company.revenue = std::vector<std::int64_t>(12, price / 40);
        company.priceHistory = { price };
        return company;
    }
    /// A market of two rivals: a giant with a platform and news, and a small studio the player can afford.
    void PlayInMarket()
    {
        ASSERT_TRUE(EnterNewGame(1));
        Company giant = Rival("ardent_works", "Ardent Works", 90'000'000'000);
        // The platform list may be empty, and front() on an empty vector is undefined, so the
        // giant gets a platform only if there is one. The games below are guarded in the same way.
        if (!DataManager::GetPlatforms().empty())
            giant.consoles = { DataManager::GetPlatforms().front().key };
        // The quarter's rival releases give the giant a game of its own.
        GameReleasesController::Instance().QuarterUpdate();
        const auto& released = GameReleasesController::Instance().ReleasedGames();
        if (!released.empty())
            giant.games = { released.back().key };
        // The whole market is replaced here, after the quarter's releases have run, so the giant
        // can be given a game that already exists.
        CompaniesController::Instance().SetCompanies({ giant, Rival("glasshouse", "Glasshouse", 1'000'000) }, {});
        // The item names the giant both in its text and by its key. Without it the news view would
        // have nothing to show.
        News::AddNew("companies_new", "company_established_title", "company_established_description",
            "company.ardent_works", { "Ardent Works" }, { "ardent_works" });
        // Adding the difference to the current balance brings it to exactly 5,000,000, whatever
        // the new game started with. The sums in the purchase test build on this.
        FinancesController::AddMoney(5'000'000 - FinancesController::Balance(), FinancesController::IncomeType::Game);
        Advance(0.5);
    }
    void OpenFromLauncher()
    {
        ClickAt({ 960, 500 });
        Advance(1.5);
        ASSERT_NE(Find("launcherRing"), nullptr);
        // The ring's items are named by position, so the index is looked up and not written down.
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Companies")));
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("companiesList"); }, 3));
        Advance(0.5);
    }
    /// The ranking's row of the company with that title.
    QString RowOf(const QString& title)
    {
        // Rows are ordered by the ranking, so the title finds the row. Just the first ten are
        // searched; if none matches, a failure is recorded and an empty name comes back, without
        // stopping the test.
        for (int i = 0; i < 10; ++i) {
            QQuickItem* row = Find(QStringLiteral("companiesRow%1").arg(i));
            if (row && row->property("modelData").toMap().value("title").toString() == title)
                return row->objectName();
        }
        ADD_FAILURE() << "no row of " << title.toStdString();
        return {};
    }
    /// Drags the slider's knob from its middle past its right end.
    void DragToEnd(const QString& name) { Drag(name, { Get(name)->width() / 2 + 16, 0 }); }
    void Back()
    {
        Click("pageClose");
        Advance(0.6);
    }
};

TEST_F(CompaniesAppJourney, ARivalsCardAndItsListsStepBackOneLevelAtATime)
{
    PlayInMarket();
    OpenFromLauncher();
    EXPECT_EQ(Get("companiesRow0")->property("modelData").toMap().value("title").toString(), "Ardent Works");
    EXPECT_TRUE(Text("companiesTotalValue").startsWith("Market value: "));

    Click(RowOf("Ardent Works"));
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyCard"); }, 2));
    EXPECT_EQ(Text("companyCardTitle"), "Ardent Works");
    EXPECT_NE(Find("companyNewsButton"), nullptr);
    // Whether the giant owns a game depends on whether the quarter produced any release, so the
    // button is checked against the data in both cases.
    const bool hasGames = !CompaniesController::GetCompany("ardent_works")->games.empty();
    EXPECT_EQ(Find("companyGamesButton") != nullptr, hasGames) << "a rival without games has no games button";
    if (hasGames) {
        Click("companyGamesButton");
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyGames"); }, 2));
        EXPECT_NE(Find("companyGameRow0"), nullptr);
        Back();
        EXPECT_TRUE(Shown("companyCard"));
    }

    if (Find("companyPlatformsButton")) {
        Click("companyPlatformsButton");
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyPlatforms"); }, 2));
        Back();
        EXPECT_TRUE(Shown("companyCard"));
    }
    Click("companyNewsButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyNews"); }, 2));
    EXPECT_TRUE(Text("companyNewsText").contains("Ardent Works"));
    // Three steps back lead from the news to the card, from the card to the ranking, and from the
    // ranking out of the app. A level that was skipped or stayed open would show in one of the
    // checks.
    Back();
    EXPECT_TRUE(Shown("companyCard"));
    Back();
    EXPECT_TRUE(Shown("companiesList"));
    Back();
    EXPECT_FALSE(AppsManager::AppOpened());
}

TEST_F(CompaniesAppJourney, APurchaseAndASaleThenTheBrandAndOwnershipSurviveALoad)
{
    PlayInMarket();
    OpenFromLauncher();
    Click(RowOf("Glasshouse"));
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyCard"); }, 2));
    Click("companyBuyButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyBuyPanel"); }, 2));
    // The panel opens with an offer of 110% of the company's value: 1.1 million for a price of
    // 1,000,000, with a 60% chance.
    EXPECT_EQ(Text("companyBuyChance"), "Chance of success: 60%");
    EXPECT_EQ(Text("companyBuyOffer"), "Offer: 1.1m$");
    // At the far end the chance is 100%, so the outcome no longer depends on luck. The offer there
    // is 1.5 million, as the balance shows: 5,000,000 falls to 3,500,000.
    DragToEnd("companyBuySlider");
    EXPECT_EQ(Text("companyBuyChance"), "Chance of success: 100%");
    Click("companyBuyOfferButton");
    Advance(0.6);
    EXPECT_TRUE(CompaniesController::GetCompany("glasshouse")->bought);
    EXPECT_EQ(FinancesController::Balance(), 3'500'000);
    EXPECT_EQ(Text("companyBuyOffer"), "Offer accepted");

    // Back on the card, the company is the player's and can be sold for half its value.
    Back();
    ASSERT_TRUE(Shown("companyCardInfo"));
    EXPECT_TRUE(Text("companyCardState").contains("Owned by"));
    Click("companySellButton");
    Advance(0.3);
    EXPECT_EQ(Text("companySellPrice"), "+500k$");
    Click("companySellConfirm");
    Advance(0.3);
    EXPECT_FALSE(CompaniesController::GetCompany("glasshouse")->bought);
    // Half of 1,000,000 comes back, which takes the balance from 3,500,000 to 4,000,000. The
    // second purchase below costs another 1.5 million and leaves 2,500,000.
    EXPECT_EQ(FinancesController::Balance(), 4'000'000);
    // A sale sets no delay: it is bought again.
    Click("companyBuyButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyBuyPanel"); }, 2));
    DragToEnd("companyBuySlider");
    Click("companyBuyOfferButton");
    Advance(0.6);
    ASSERT_TRUE(CompaniesController::GetCompany("glasshouse")->bought);
    Back();
    Back();
    ASSERT_TRUE(Shown("companiesList"));

    // The player's card and the rebranding: name, lettering, logo and gradient.
    Click("companiesPlayerSummary");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyCard"); }, 2));
    // The button asks for confirmation in place: the first click turns its label into the price,
    // and the second one opens the editor.
    Click("companyRebrandingButton");
    Advance(0.4);
    EXPECT_EQ(Text("companyRebrandingButton"), "-100,000$");
    Click("companyRebrandingButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyRebranding"); }, 2));
    // With nothing changed yet the button offers to cancel. Once the name, font, logo and angle
    // differ, the same button reads Confirm.
    EXPECT_EQ(Text("rebrandingConfirm"), "Cancel");
    // The field already holds the current name. It is emptied first, because typing would
    // otherwise add to that name.
    Get("rebrandingName")->setProperty("text", QString());
    Click("rebrandingName");
    Type("Harbour Light");
    Click("rebrandingFontNext");
    // The gallery opens over the game as it does in the wizard; cancelling it keeps the logo.
    Click("rebrandingLogoFromGallery");
    QObject* gallery = nullptr;
    // The lambda writes the dialog into `gallery`, which is used after the wait. The gallery is
    // not a visual item, so it is searched for among the importer's child objects, and it counts
    // as open once its `visible` is true.
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            QQuickItem* dialog = Find("imageImport", false);
            gallery = dialog ? dialog->findChild<QObject*>("imageImportGallery") : nullptr;
            return gallery && gallery->property("visible").toBool();
        },
        2));
    QMetaObject::invokeMethod(gallery, "reject");
    Advance(0.6);
    EXPECT_EQ(Find("imageImportDialog"), nullptr);
    Click("rebrandingChooseLogo");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("rebrandingLogoGrid"); }, 2));
    Click("rebrandingLogo3");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("rebrandingEditing"); }, 2));
    // The knob follows the pointer from where it stands: twice to the end.
    DragToEnd("rebrandingAngle");
    DragToEnd("rebrandingAngle");
    EXPECT_EQ(Text("rebrandingAngleLabel"), "90º");
    EXPECT_EQ(Text("rebrandingConfirm"), "Confirm");
    // Read before confirming, this is still the old font: the editor's choices reach the company's
    // data on confirmation. The check below compares against it.
    const int font = CompanyDataController::GetCompanyFontId();
    Click("rebrandingConfirm");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("companyCard"); }, 2));
    EXPECT_EQ(CompanyDataController::GetCompanyName(), "Harbour Light");
    EXPECT_NE(CompanyDataController::GetCompanyFontId(), font);
    EXPECT_EQ(CompanyDataController::GetCompanyLogoKey(), "logo.cindervale");
    EXPECT_FLOAT_EQ(CompanyDataController::GetCompanyLogoGradientData().angle, 90);
    // The 2,500,000 left after the second purchase, less the 100,000 for the rebranding.
    EXPECT_EQ(FinancesController::Balance(), 2'400'000);
    EXPECT_EQ(Text("companyCardTitle"), "Harbour Light");
    // The next rebranding waits.
    Click("companyRebrandingButton");
    Advance(0.4);
    EXPECT_EQ(Text("companyRebrandingButton"), "Not for 60 days");
    Back();
    Back();

    // The new font id is remembered before the restart so that the loaded value can be compared
    // with it. The name and the logo have fixed expected values and need no such copy.
    const int newFont = CompanyDataController::GetCompanyFontId();
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Restart();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
    EXPECT_EQ(CompanyDataController::GetCompanyName(), "Harbour Light");
    EXPECT_EQ(CompanyDataController::GetCompanyFontId(), newFont);
    EXPECT_EQ(CompanyDataController::GetCompanyLogoKey(), "logo.cindervale");
    // The full 60 days are still left because no game day passed between the rebranding and the
    // save.
    EXPECT_EQ(CompanyDataController::GetRebrandingDelay(), 60);
    const Company* glasshouse = CompaniesController::GetCompany("glasshouse");
    ASSERT_NE(glasshouse, nullptr);
    EXPECT_TRUE(glasshouse->bought);
}

} // namespace
} // namespace brannoch::testing
