/*
 * Plays through the game creation app, from choosing a theme, genre, platform and name to the
 * confirmed project, and checks what the company's data and balance hold afterwards. The fixture
 * makes a company directly through its controller and gives it money, so the tests begin in the
 * running game. Most of them then open the app, fill the first page and go on to graphics and
 * logo; others close it early, type a phrase that switches the developer features, or start from a
 * finished game to make its sequel. The pages slide, so each step waits before the next click.
 */
#include "journeys/Journey.h"

#include "core/company/CompanyDataController.h"
#include "core/debug/DebugFeaturesController.h"
#include "core/finances/FinancesController.h"
#include "core/scenes/ScenesController.h"
#include "interface/desktop/AppsManager.h"
#include "menu/CompanyCreationController.h"
#include "platform/config/Config.h"
#include "studio/research/Researches.h"

#include <QMetaObject>
#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {
namespace {

class CreationJourney : public Journey {
protected:
    void Play()
    {
        // A default company is enough, and creating its save leads into the game without a click
        // in the menu.
        CompanyCreationController::NewCompany company;
        ASSERT_TRUE(CompanyCreationController::CreateSave(company));
        ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
        Advance(1);
        FinancesController::AddMoney(1'000'000, FinancesController::IncomeType::Game);
    }
    // The theme is read from those the company has unlocked and not written as a fixed name. It
    // takes the first, so at least one must be unlocked.
    static QString FirstTheme() { return QString::fromStdString("choice_" + Researches::GetUnlockedThemes().front()); }
};

TEST_F(CreationJourney, APlayerNamesChoosesAndStartsAGame)
{
    Play();
    const std::int64_t balance = FinancesController::Balance();
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    ASSERT_NE(Find("creationFirstPage"), nullptr);

    // An empty page is refused and stays.
    Click("creationContinue");
    Advance(0.3);
    EXPECT_TRUE(Get("creationFirstPage")->isVisible());

    Choose("themeSlot0", FirstTheme());
    Choose("genreSlot0", "choice_adventure");
    Click("platform_pc");
    Advance(0.3);
    Click("creationName");
    Type("Orbit Courier");
    Advance(0.3);
    Click("creationContinue");
    // Going on, the first page slides out to the left while the second comes in from the right.
    Advance(0.15);
    // Both pages are looked up with false, since either may be hidden, and the same two pointers
    // serve for the way back.
    QQuickItem* first = Find("creationFirstPage", false);
    QQuickItem* second = Find("creationSecondPage", false);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible() && first->x() < 0) << "the first page leaves to the left";
    EXPECT_TRUE(second->isVisible() && second->x() > 0) << "the second page comes in from the right";
    Advance(0.5);
    ASSERT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(second->x(), 0);

    // Back to the first page keeps the choices; it slides in the other way.
    Click("pageClose");
    Advance(0.15);
    // The signs are the same as on the way forward: the first page is still coming in from the
    // left, the second already leaving to the right.
    EXPECT_TRUE(first->x() < 0 && second->x() > 0) << "going back, the pages move to the right";
    Advance(0.5);
    ASSERT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // The first page lets the player go on without any new input, which shows that its choices
    // were kept.
    Click("creationContinue");
    Advance(0.5);

    Click("graphics_0");
    Advance(0.3);
    Click("creationCreate");
    Advance(0.5);
    ASSERT_TRUE(Get("creationLogoPage")->isVisible());
    Click("creationConfirm");
    Advance(1);

    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.title, "Orbit Courier");
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.platforms, std::vector<std::string> { "pc" });
    // Three amounts of 10'000 are taken, so the balance ends 30'000 lower than before the app was
    // opened.
    EXPECT_EQ(FinancesController::Balance(), balance - 10'000 - 10'000 - 10'000);
    EXPECT_FALSE(AppsManager::AppOpened()) << "the app closes once the game is started";
    EXPECT_FALSE(AppsManager::OpenApp("Creation")) << "the staff is busy";
}

TEST_F(CreationJourney, AMarkedUpNameShowsAsTypedOnEveryPage)
{
    // The tags and the braces would both change the name if it were read as markup or as a format.
    const QString name = "<b>x</b> {0}";
    Play();
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    Choose("themeSlot0", FirstTheme());
    Choose("genreSlot0", "choice_adventure");
    Click("platform_pc");
    Advance(0.3);
    Click("creationName");
    Type(name);
    Advance(0.3);
    Click("creationContinue");
    Advance(0.7);
    Click("graphics_0");
    Advance(0.3);
    Click("creationCreate");
    Advance(0.5);
    ASSERT_TRUE(Get("creationLogoPage")->isVisible());
    QQuickItem* title = Get("logoTitle");
    EXPECT_EQ(title->property("text").toString(), name);
    // The text property would hold the same string either way, so the format has to be checked as
    // well.
    EXPECT_EQ(title->property("textFormat").toInt(), Qt::PlainText) << "a label that could read the name as markup";
    Click("creationConfirm");
    Advance(1);
    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.title, name.toStdString());
}

TEST_F(CreationJourney, ClosingOnTheFirstPageLeavesNothingBehind)
{
    Play();
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    Choose("themeSlot0", FirstTheme());
    Click("pageClose");
    Advance(0.8);
    EXPECT_FALSE(AppsManager::AppOpened());
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    const QList<QQuickItem*> titles = FindAll("slotTitle");
    ASSERT_EQ(titles.size(), 2);
    // The slot shows its prompt again and not the theme chosen before, so closing has thrown the
    // choice away.
    EXPECT_EQ(titles.at(0)->property("text").toString(), "Choose a theme") << "the next opening starts empty";
    EXPECT_FALSE(CompanyDataController::HasProject());
}

TEST_F(CreationJourney, TheDevelopersPhraseAsANameThrowsTheSwitchAndStaysOnTheNamePage)
{
    // Both phrases are merged into a copy of the current configuration, which is set before the
    // company is made and the app is opened.
    Config config = Config::Get();
    config.Merge(R"({"values":{"developer_features_on":"kiwi_mango_plum_berry",
        "developer_features_off":"kiwi_mango_plum_cherry"}})",
        "journey");
    Config::Set(config);
    Play();
    EXPECT_EQ(Find("devToolsOpener"), nullptr);
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    Choose("themeSlot0", FirstTheme());
    Choose("genreSlot0", "choice_adventure");
    Click("platform_pc");
    Advance(0.3);
    Click("creationName");
    // The spaces around the phrase are typed on purpose: it must be recognised without them.
    Type(" kiwi_mango_plum_berry ");
    Advance(0.3);
    Click("creationContinue");
    Advance(0.7);
    EXPECT_TRUE(DebugFeaturesController::FeaturesEnabled());
    EXPECT_TRUE(Get("creationFirstPage")->isVisible()) << "the phrase is no game's name";
    EXPECT_EQ(Get("creationName")->property("text").toString(), "");
    Click("pageClose");
    Advance(0.8);
    EXPECT_NE(Find("devToolsOpener"), nullptr) << "the developer objects show at once";

    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    // The app opens empty each time, so the first page is filled again before the second phrase is
    // tried.
    Choose("themeSlot0", FirstTheme());
    Choose("genreSlot0", "choice_adventure");
    Click("platform_pc");
    Advance(0.3);
    Click("creationName");
    Type("kiwi_mango_plum_cherry");
    Advance(0.3);
    Click("creationContinue");
    Advance(0.7);
    EXPECT_FALSE(DebugFeaturesController::FeaturesEnabled());
    EXPECT_TRUE(Get("creationFirstPage")->isVisible());
    Click("pageClose");
    Advance(0.8);
    EXPECT_EQ(Find("devToolsOpener"), nullptr);
    EXPECT_FALSE(CompanyDataController::HasProject());
}

TEST_F(CreationJourney, ASequelTakesItsParentsThemesGenresAndName)
{
    Play();
    Researches::Instance().ResearchNextLevel("sequels_and_prequels");
    // The parent is added as a finished game, with just the fields that a sequel needs to draw on.
    Game parent;
    parent.title = "Harbour Lights";
    parent.themes = { Researches::GetUnlockedThemes().front() };
    parent.genres = { "adventure" };
    parent.rating = 7.3f;
    CompanyDataController::AddGame(parent);
    QObject* screen = Window()->findChild<QObject*>("creationScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->property("submenu").toList().size(), 2);
    // Picks the second of the two submenu entries directly. The function declares its parameter as
    // an int, so the argument is passed as int and not as QVariant.
    QMetaObject::invokeMethod(screen, "chooseEntry", Q_ARG(int, 1));
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    EXPECT_FALSE(Find("sequelContinue")) << "no game chosen yet";
    Click("sequel_0");
    Advance(0.5);
    Click("sequelContinue");
    Advance(0.5);
    ASSERT_TRUE(Get("creationFirstPage")->isVisible());
    EXPECT_EQ(Get("creationName")->property("text").toString(), "Harbour Lights 2");
    Click("platform_pc");
    // No theme or genre is chosen here. An empty page would be refused, so going on shows that the
    // parent's were taken over.
    Click("creationContinue");
    Advance(0.5);
    Click("graphics_0");
    Click("creationCreate");
    Advance(0.5);
    Click("creationConfirm");
    Advance(1);
    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_TRUE(CompanyDataController::GetCurrentProject()->game.isSequelOrPrequel);
    // The parent is the only finished game, at index 0, and is marked once its sequel has been
    // started.
    EXPECT_TRUE(CompanyDataController::GetGame(0).sequelMade);
}

} // namespace
} // namespace brannoch::testing
