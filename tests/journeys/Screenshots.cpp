// One picture of every screen and state, written when BRANNOCH_SCREENSHOTS names a folder (scripts/screenshots).
#include "chronicle/actions/RecentActionsController.h"
#include "chronicle/news/News.h"
#include "chronicle/reports/EndYearPanel.h"
#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/debug/DebugFeaturesController.h"
#include "core/finances/FinancesController.h"
#include "core/random/GlobalRandom.h"
#include "core/text/FontsController.h"
#include "core/time/TimeController.h"
#include "development/analysis/AnalysisController.h"
#include "development/cards/ProjectCards.h"
#include "development/process/SideProcessDay.h"
#include "development/release/ReleaseStageController.h"
#include "interface/audio/CurrentSongPanel.h"
#include "interface/desktop/AppsManager.h"
#include "interface/hud/UIController.h"
#include "journeys/ClockJourney.h"
#include "journeys/DesktopJourney.h"
#include "journeys/FinancesJourney.h"
#include "journeys/Journey.h"
#include "journeys/ProductionJourney.h"
#include "journeys/SaveSlotsJourney.h"
#include "journeys/ScreenshotJourney.h"
#include "market/marketing/MarketingController.h"
#include "menu/CompanyCreationController.h"
#include "platform/files/Paths.h"
#include "platform/services/GameService.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"

#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "development/consoles/history/ConsolesHistory.h"
#include "development/consoles/release/ConsoleReleaseController.h"
#include "development/rating/RatingController.h"
#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageSprite.h"
#include "interface/logo/CustomImageText.h"
#include "market/awards/AwardsController.h"
#include "market/sales/SalesController.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QRectF>
#include <QTest>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

namespace brannoch::testing {

// One fixture serves all the pictures. A test brings the game to some state, by clicks or by
// writing straight to the controllers, lets time run with Advance and calls Shoot. The lengths
// given to Advance are part of the picture: a short one catches a movement halfway, a long one
// waits for it to settle. Shoot's names become file names in one shared folder, so a name used
// twice would leave a single file.
class Screenshots : public ScreenshotJourney<> {
protected:
    // Picks the scene from the running test's name, so the name of a test is more than a label
    // here: a new test whose name starts with "Startup" begins at the splash.
    void SetUp() override
    {
        // The start-up scene's pictures begin at start-up; every other screen at the main menu.
        if (QString(::testing::UnitTest::GetInstance()->current_test_info()->name()).startsWith("Startup"))
            firstScene = "Startup";
        // Comes after the choice of firstScene because this call goes on to start the game.
        // Without the folder variable it records a skip and returns before that, so code added
        // below this line could not count on a running game.
        ScreenshotJourney::SetUp();
    }
    /// A point on the desk at a fraction of its width and height, wherever the window size and the interface
    /// scale put the desk.
    QPointF OnDesk(qreal across, qreal down) const
    {
        QQuickItem* desk = Get("desktop");
        // mapToScene turns the desk's own coordinates into window coordinates, which the mouse
        // helpers take. On a desk 1000 wide and 600 high, OnDesk(0.4, 0.46) is the desk's point
        // (400, 276), moved and scaled by whatever holds the desk. With no desk found the result
        // is the point (0, 0).
        return desk ? desk->mapToScene(QPointF(desk->width() * across, desk->height() * down)) : QPointF();
    }
    /// Rests the pointer at the foot of the window, off the tiles it hovered, before a picture.
    void PointerAside() { QTest::mouseMove(Window(), QPoint(Window()->width() / 2, Window()->height() - 20)); }
    void ResizeTo(QSize size)
    {
        Window()->resize(size);
        // A resize is a request that the window system answers later, so the wait is for the
        // content item to have the new size and not for the call to return. A picture taken at
        // once could still have the old layout.
        AdvanceUntil([&] { return Window()->contentItem()->size() == QSizeF(size); });
        // The size is right by now, but items that follow it with an animation or a delayed layout
        // need a little longer to come to rest.
        Advance(0.3);
    }
    /// The graphics settings as the settings page hosts them, over the ground alone (the frame counter stays).
    void OpenGraphics()
    {
        ShowQml("GraphicsSettingsPanel { anchors.centerIn: parent }", false);
        // The panel is shown over the scene as it stands, so the menu is hidden by hand or it
        // would show behind the glass. Find gives null where no menu is up, hence the check.
        if (QQuickItem* menu = Find("mainMenu"))
            menu->setVisible(false);
        Advance(0.3);
    }

    /// Every built-in picture whose key starts with `prefix`, in a grid of glass tiles as the game's lists frame them.
    /// A large family is shown at `picture` pixels, the size of a list's icon, so that more fit the screen.
    /// Every picture whose key starts with `prefix` on one sheet; `aspect` is a wide picture's width over its height.
    void ShootFamily(const QString& prefix, const QString& name, int picture = 80, qreal aspect = 1)
    {
        // The keys are read from the sprite folder and not from a list in the code, so a picture
        // added there turns up on its sheet without a change here.
        const QDir sprites(QString::fromStdString((Paths::Resources() / "Sprites").string()));
        QStringList keys;
        // The dot at the end of a prefix keeps families apart: "logo." matches logo.*.svg but not
        // logo_shape.*.svg, and "theme." leaves out theme_preview.*.svg. Cutting four characters
        // removes ".svg", so "theme.space.svg" becomes the key "theme.space". QDir::Name gives the
        // sheet a steady order.
        for (const QString& file : sprites.entryList({ prefix + "*.svg" }, QDir::Files, QDir::Name))
            keys << file.chopped(4);
        // An ASSERT leaves the function it stands in, here ShootFamily and not the test that
        // called it. It also needs a function returning void, so this helper cannot hand back a
        // value while it uses these checks.
        ASSERT_FALSE(keys.isEmpty()) << prefix.toStdString();
        // The grid starts with an empty list and therefore without tiles. A tile is 56 larger than
        // its picture both ways: 80 at aspect 1 gives 136 by 136, and 70 at 16:9 gives about 180
        // by 126. The caption is the key after its first dot, so "theme.space" reads "space".
        QQuickItem* grid = ShowQml(R"qml(
            Item {
                anchors.fill: parent
                property var keys: []
                property int picture: 80
                property real aspect: 1
                Rectangle { anchors.fill: parent; color: Theme.ground }
                Flow {
                    x: 64; y: 48; width: parent.width - 128
                    spacing: Theme.unit * 2
                    Repeater {
                        model: parent.parent.keys
                        Rectangle {
                            required property string modelData
                            width: picture * aspect + 56; height: picture + 56; radius: Theme.radiusInner
                            color: Theme.glass
                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 16; width: picture * aspect; height: picture
                                sourceSize.width: picture * aspect; sourceSize.height: picture
                                source: "image://sprite/" + parent.modelData
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: picture + 24; width: parent.width - 8
                                horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                                color: Theme.textSecondary; font.family: Theme.font; font.pixelSize: 14
                                text: parent.modelData.substring(parent.modelData.indexOf(".") + 1)
                            }
                        }
                    }
                }
            })qml");
        ASSERT_NE(grid, nullptr);
        // The size and the aspect are set before the keys. The tiles are made when the keys
        // arrive, so they are built once at their final size; the other way round they would be
        // made at the default 80 and then ask for their pictures again.
        grid->setProperty("picture", picture);
        grid->setProperty("aspect", aspect);
        grid->setProperty("keys", keys);
        // Gives the new tiles and their pictures time to appear before the window is captured.
        Advance(0.5);
        Shoot(name);
    }
};

// The name has to keep its "Startup" beginning: SetUp looks for it, and under another name this
// test would start at the main menu and photograph that as the splash.
TEST_F(Screenshots, StartupSplash)
{
    Advance(1.5);
    Shoot("splash");
}

TEST_F(Screenshots, MainMenu)
{
    Advance(1.0);
    Shoot("main-menu");
    QTest::mouseMove(Window(), CentreOf(Get("settingsButton")).toPoint());
    Advance(0.3);
    Shoot("main-menu-hover");
}

TEST_F(Screenshots, LoadingOverlay)
{
    Advance(0.5);
    // Loading the menu from the menu is enough to bring up the change of scene, and no game has to
    // be created for it. The wait that follows must stay short, since the picture is of the
    // overlay while it covers the window and not of the menu it uncovers.
    ScenesController::LoadMainMenu();
    Advance(0.3);
    Shoot("loading-overlay");
}

TEST_F(Screenshots, SettingsPage)
{
    Click("settingsButton");
    Advance(0.6);
    Shoot("settings-page");
}

TEST_F(Screenshots, SaveSlots)
{
    Click("savesButton");
    Advance(0.6);
    Shoot("save-slots-empty");
    Click("saveSlotsClose");
    Advance(0.6);
    // The menu is loaded again between the picture of the empty list and the seeding below, so the
    // page that is opened next is a new one and not the page that has already shown no saves.
    ScenesController::LoadMainMenu();
    Advance(2);

    SaveSlotsFolder::AddCompany("Copper Moth Interactive Entertainment Worldwide Holdings", 1250000, "14.03.1996");
    SaveSlotsFolder::AddCompany("Blue Lantern", 480000, "02.11.1997", SaveInfo::Difficulty::Hard);
    SaveSlotsFolder::AddCompany("Iron Wren", 3120000, "30.08.2001", SaveInfo::Difficulty::Vantor);
    SaveSlotsFolder::AddBackup(1, "01.06.1997", 300000, "02.11.1997");
    SaveSlotsFolder::AddCompany("", 0, "");
    // The company's folder stays but loses its save_info.json, so the list also has to show a slot
    // for which that file cannot be read.
    QFile::remove(QString::fromStdString((SavesController::GetSaveDirectory(3) / "save_info.json").string()));
    // Loads a save before the page is opened, so that the list is pictured with one of its
    // companies as the loaded one.
    ASSERT_TRUE(SavesController::Instance().LoadSave(2));
    Click("savesButton");
    Advance(0.6);
    QTest::mouseMove(Window(), CentreOf(Get("saveSlotsNew")).toPoint());
    Advance(0.3);
    Shoot("save-slots");
    Click("saveSlotDelete_0");
    Advance(0.3);
    Shoot("save-slots-delete-armed");
    Advance(1.5);
    Click("saveSlotBackups_1");
    Advance(0.6);
    Shoot("save-slots-backups");
}

TEST_F(Screenshots, NewCompanyWizard)
{
    // The character page, the studio page with its logo grid and difficulty panel, and the mods page.
    const std::filesystem::path mod = Paths::DataFolder() / "Mods" / "big_maps";
    std::filesystem::create_directories(mod);
    // The stream is a temporary that ends with this statement, which closes the file and writes it
    // out. The restart below therefore finds the whole config; a named stream would still be open,
    // perhaps with its text in the buffer.
    std::ofstream(mod / "mod_config.json") << R"({"title":"Big Maps","creator":"Rin Okabe"})";
    Restart(); // mods are listed when the game starts
    Click("playButton");
    Advance(0.6);
    Shoot("wizard-character");
    // The click gives the field the keyboard focus, and Type then sends its keys to whatever has
    // it. Without the click the name would go elsewhere. The studio's name below is entered the
    // same way.
    Click("wizardCharacterName");
    Type("Ada Brannigan");
    Click("wizardSkills");
    Click("wizardCharacterNext");
    Advance(0.6);
    Click("wizardStudioName");
    Type("Moss Lantern");
    Click("wizardSandbox");
    Advance(0.4);
    Shoot("wizard-studio");
    Click("wizardChooseLogo");
    Advance(0.4);
    Shoot("wizard-logo-grid");
    Click("wizardLogo5");
    Click("wizardDifficultyInfo");
    Advance(0.4);
    Shoot("wizard-difficulties");
    // The difficulty panel lies over the studio page, so it is closed before the button for the
    // next page is clicked.
    Click("pageClose");
    Click("wizardStudioNext");
    Advance(0.6);
    Click("wizardMod0");
    Advance(0.4);
    Shoot("wizard-mods");
}

TEST_F(Screenshots, GamepadStages)
{
    const QRectF window(0, 0, Window()->width(), Window()->height());
    // Looks at the centre alone, because that is the point Click aims at: a gamepad partly outside
    // the window still counts as in view while its centre is inside.
    auto inView = [&] { return window.contains(CentreOf(Get("gamepad"))); };
    auto clickGamepad = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // The gamepad swings out of the window between clicks, so each click first waits, for
            // up to 10, until its centre is back. A click sent while it is outside would miss, and
            // the count that decides the stage would fall short.
            AdvanceUntil(inView, 10);
            Click("gamepad");
        }
    };
    // Each stage is shown mid-swing: turned and off its place, but in view.
    auto swinging = [&] {
        // Both limits are on absolute values, so a swing to either side will do. A rotation of -30
        // at x 150 ends the wait; a rotation of 30 at x 100 does not, since the gamepad is still
        // near its place. The wait gives up after 10.
        return AdvanceUntil(
            [&] {
                return inView() && std::abs(Get("gamepad")->rotation()) > 25 && std::abs(Get("gamepad")->x()) > 120;
            },
            10);
    };
    // The clicks add up over the test: 20 before the first picture, 41 before the second and 56
    // before the third. A change to one of the counts therefore moves the later stages as well.
    clickGamepad(20);
    Advance(0.3);
    Shoot("gamepad-stage-1");
    clickGamepad(21);
    swinging();
    Shoot("gamepad-stage-2");
    clickGamepad(15);
    swinging();
    Shoot("gamepad-stage-3");
}

TEST_F(Screenshots, MainMenuAtEachWindowSize)
{
    // The same window and the same menu go through the three sizes, so the pictures differ by the
    // layout alone. The size goes into the name, as in "main-menu-1280x720".
    for (const QSize size : { QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160) }) {
        ResizeTo(size);
        Shoot(QString("main-menu-%1x%2").arg(size.width()).arg(size.height()));
    }
}

TEST_F(Screenshots, GraphicsSettings)
{
    OpenGraphics();
    Shoot("graphics-settings");
    ResizeTo(QSize(1280, 720));
    Shoot("graphics-settings-1280x720");
}

TEST_F(Screenshots, GraphicsSettingsEachChanged)
{
    OpenGraphics();
    Click("graphicsPreset_2");
    Advance(0.3);
    Shoot("graphics-high");
    // Each setting changed on its own from the high preset.
    struct Change {
        const char* name;
        const char* choice;
        // The choice that the high preset itself has for this setting. It is clicked after the
        // picture to bring the preset back, so that changes do not pile up from one picture to the
        // next. If the preset's values change, these entries have to follow. Refraction has two
        // rows because it has two choices besides the preset's.
        const char* back;
    };
    for (const Change change : { Change { "graphics-blur-performance", "graphicsBlurMode_0", "graphicsBlurMode_1" },
             Change { "graphics-refraction-off", "graphicsRefraction_0", "graphicsRefraction_2" },
             Change { "graphics-refraction-on", "graphicsRefraction_1", "graphicsRefraction_2" },
             Change { "graphics-backgrounds-still", "graphicsAnimatedBackgrounds_0", "graphicsAnimatedBackgrounds_1" },
             Change { "graphics-downsample-3", "graphicsDownsample_3", "graphicsDownsample_0" },
             Change { "graphics-blur-rate-20", "graphicsBlurUpdateRate_0", "graphicsBlurUpdateRate_4" },
             Change { "graphics-edge-glint-off", "graphicsEdgeGlint_0", "graphicsEdgeGlint_1" },
             Change { "graphics-frame-counter", "displayShowFps_1", "displayShowFps_0" } }) {
        Click(change.choice);
        Advance(0.5);
        Shoot(change.name);
        // No wait is needed after going back: the next change is clicked at once, and its own wait
        // covers both.
        Click(change.back);
    }
    Click("graphicsPreset_0");
    Advance(0.3);
    Shoot("graphics-low");
}

TEST_F(Screenshots, InterfaceScales)
{
    OpenGraphics();
    // The file names fit steps of 5 from a start at 100: eight steps down are 40 and give 60, and
    // twelve steps up are 60 and give 120. With another step or another start the names below
    // would no longer tell the truth.
    for (int i = 0; i < 8; ++i)
        Click("interfaceScaleDown");
    Advance(0.3);
    Shoot("interface-scale-60");
    for (int i = 0; i < 12; ++i)
        Click("interfaceScaleUp");
    Advance(0.3);
    Shoot("interface-scale-120");
}

TEST_F(Screenshots, KitAppPage)
{
    QQmlComponent component(&TheGame().Engine(), QUrl("qrc:/journeys/qml/KitPages.qml"));
    // The pointer owns the page, and setParentItem below sets only the visual parent, not the
    // owner. The page is therefore destroyed at the end of the test, before the fixture takes the
    // game down. The component is declared first and so outlives what it created.
    std::unique_ptr<QQuickItem> pages(qobject_cast<QQuickItem*>(component.create()));
    // A QML error gives no object, and errorString then says what was wrong in the file. The page
    // is read from the test's own resources, so a missing resource ends here too.
    ASSERT_NE(pages, nullptr) << component.errorString().toStdString();
    pages->setParentItem(Get("canvas"));
    Find("mainMenu")->setVisible(false);
    Advance(0.5);
    Shoot("kit-app-page");
    QTest::mouseMove(Window(), CentreOf(Get("payButton")).toPoint());
    Advance(0.3);
    Shoot("kit-app-page-hover");
}

TEST_F(Screenshots, RichText)
{
    ShowQml(R"qml(
        GlassPanel {
            x: 240; y: 140; width: 1440; height: 800
            Column {
                x: 64; y: 56; width: parent.width - 128
                spacing: Theme.gap
                RichLabel { width: parent.width; font.pixelSize: Theme.sizeTitle; markup: "<b>Rich text</b>" }
                RichLabel { width: parent.width; markup: "<b>Orbit Courier</b> sold <color=#7EE0B0FF>1,204,600$</color> in its first week" }
                RichLabel { width: parent.width; markup: "<alpha=#9E>Secondary text at 62 % <alpha=#FF>and back to full" }
                RichLabel { width: parent.width; markup: "<size=80%>Small print, <size=150%>large, </size>and normal" }
                RichLabel { width: parent.width; markup: "<sprite=0> 1,000,000  <sprite=1> 84,300  <sprite=2> 127  <sprite=3> 14.09.1999  <sprite=4> <sprite=6> 86  <sprite=8> 73" }
                RichLabel { width: parent.width; markup: "Founded by " + Texts.literal("<b>Evil</b> & Co <sprite=0>") }
                RichLabel { width: parent.width; markup: "<i>not one of ours</i> & <color=red>stays</color> literal" }
                RichLabel { width: parent.width; revealed: 16; markup: "<b>Tidewrack</b> entered <color=#FFD166FF>production</color> today" }
                RichLabel { width: parent.width / 2; markup: "A very long line of text that does not fit its half of the panel and elides" }
                Repeater {
                    model: Texts.fontFamilies
                    KitText { text: "Brannoch Studios (" + modelData + ")"; font.family: modelData; font.weight: Font.Bold }
                }
            }
        })qml");
    Advance(0.5);
    Shoot("rich-text");
}

TEST_F(Screenshots, SoundSettingsPanel)
{
    // As the settings page shows it: over a scrim, in the middle of the canvas.
    ASSERT_NE(ShowQml("Item { anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.scrim } "
                      "SoundSettingsPanel { anchors.centerIn: parent; width: 760 } }"),
        nullptr);
    Advance(0.5);
    Shoot("sound-settings");
    Click("soundsToggle");
    Advance(0.5);
    Shoot("sound-settings-off");
}

TEST_F(Screenshots, SoundSettingsPanelOnAPhone)
{
    // The platform is switched just for the making of the panel, which has to read it while it is
    // being built. It is set back before the check on the next line, because a failing ASSERT
    // leaves the test at once and the Android identity would then stay on for the tests that
    // follow.
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    QQuickItem* panel = ShowQml("SoundSettingsPanel { x: 580; y: 380; width: 760 }");
    PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
    ASSERT_NE(panel, nullptr);
    Advance(0.5);
    Shoot("sound-settings-phone");
}

TEST_F(Screenshots, Clock)
{
    // A game scene's clock with its panels over the canvas, as the HUD will hold them.
    SavesController::Instance().ReplaceSave(SavesController::CreateSave(), {});
    // The days on which the studio step has to fail. The step holds this set by reference, so the
    // set is declared before the clock that runs the step and lives longer than it. It is empty at
    // first, and the first days therefore go by without an error.
    std::set<int> failing;
    DaySteps steps;
    steps.daily = { { "studio", [&failing] {
                         if (failing.count(TimeController::TotalDays()))
                             throw std::runtime_error("The studio's day could not be worked out");
                     } } };
    // The steps are moved in, so days are added to the failing set from here on and not to the
    // steps. The clock lives on the stack of the test: the static calls such as TotalDays need it
    // to exist, and it must outlast the panels' use of it.
    TimeController clock(std::move(steps));
    clock.LoadData();
    JourneyAccounts accounts;
    // The tools get the address of the accounts, so the accounts are declared first and destroyed
    // after them.
    DevelopmentTools tools(&accounts);
    DebugFeaturesController::SetFeaturesEnabled(true);
    // The failing days further down are meant to log this warning. It is entered in the list
    // beforehand so that it counts as expected in this test.
    allowedWarnings << "[TimeController] A game day's update failed";
    ASSERT_NE(ShowQml("import Brannoch.Time\nimport Brannoch.Hud\n"
                      "Item { anchors.fill: parent\n"
                      "  TimeControls { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 36 }\n"
                      "  HudOverlays { anchors.fill: parent } }"),
        nullptr);
    Click("speedNormal");
    Advance(1.2);
    Shoot("clock");

    Click("devToolsOpener");
    Advance(0.7);
    Shoot("developer-tools");
    Click("devCancel");
    Advance(0.7);

    // The next two days fail. If the total is 100 now, the set becomes 101 and 102; day 103 is not
    // in it and runs as before. The total is read at this point because the clock has been running
    // since the first picture.
    failing = { TimeController::TotalDays() + 1, TimeController::TotalDays() + 2 };
    Click("speedFast");
    Advance(1.5);
    Shoot("update-error");
    Click("updateErrorContinue");
    Advance(0.5);
    // Turns off what was turned on before the panels were made. The last picture is thus of the
    // same clock without the debug features, and the static switch does not stay on after the
    // test.
    DebugFeaturesController::SetFeaturesEnabled(false);
    Advance(0.5);
    Shoot("clock-plain");
}

TEST_F(Screenshots, Finances)
{
    // The books' panels over the canvas: the loan notice, then the bankruptcy screen and its backups.
    SavesController::Instance().ReplaceSave(SavesController::CreateSave(), {});
    JourneyStudio studio;
    // The clock wants its steps when it is made, but the books are made after the clock. The
    // monthly step therefore holds this pointer by reference, and it is filled in below before the
    // first month ends. A tick before that would call through null.
    FinancesController* books = nullptr;
    DaySteps steps;
    steps.monthly = { { "finances", [&books] { books->MonthlyUpdate(); } } };
    TimeController clock(std::move(steps));
    clock.LoadData();
    FinancesController finances(studio);
    books = &finances;
    finances.LoadData();
    ASSERT_NE(ShowQml("import Brannoch.Hud\nHudOverlays { anchors.fill: parent }"), nullptr);
    // Ticks until the month is a different one, so it can start from whatever day the clock stands
    // on. The monthly step runs on the way, which means the books have done their update when this
    // returns.
    const auto endMonth = [&clock] {
        const int month = TimeController::Month();
        while (TimeController::Month() == month)
            clock.Tick();
    };
    // Set above the money in hand: with a balance of 100,000 it becomes 350,000. The month end
    // that follows then cannot be covered, which is what brings the loan notice.
    studio.office = FinancesController::Balance() + 250000;
    endMonth();
    Advance(4);
    Shoot("loan-notice");
    Click("loanClose");
    Advance(0.5);

    // Raised for the second month end, which follows the loan: the books that were just helped out
    // now face 2,000,000 and the bankruptcy screen comes up.
    studio.office = 2000000;
    endMonth();
    Advance(0.8);
    Shoot("bankruptcy");
    Click("bankruptBackups");
    Advance(0.6);
    Shoot("bankruptcy-backups");
}

TEST_F(Screenshots, Charts)
{
    // Two sale cards as the HUD holds them, the other charts and a long recycling grid.
    QQmlComponent component(&TheGame().Engine(), QUrl("qrc:/journeys/qml/ChartPages.qml"));
    std::unique_ptr<QQuickItem> pages(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(pages, nullptr) << component.errorString().toStdString();
    pages->setParentItem(Get("canvas"));
    Find("mainMenu")->setVisible(false);
    Advance(0.5);
    Shoot("charts");

    // The page hands out its parts as properties holding items, so the test can reach a chart or
    // the grid without searching for it by name.
    QQuickItem* weeks = pages->property("weeks").value<QQuickItem*>();
    // A QML function with untyped parameters appears to C++ as taking QVariants, so each argument
    // is wrapped in one, the list as well. With Q_ARG(bool, true) the call would not find the
    // function.
    QMetaObject::invokeMethod(weeks, "setValues",
        Q_ARG(QVariant, QVariant(QVariantList { 112, 100, 88, 76, 60, 48, 36, 28, 20, 6, 14 })), Q_ARG(QVariant, true),
        Q_ARG(QVariant, true), Q_ARG(QVariant, 0.5));
    // Shorter than the half second given to a settled page, so the columns are caught while they
    // are still on their way.
    Advance(0.25);
    Shoot("charts-new-week-sliding");
    QQuickItem* grid = pages->property("grid").value<QQuickItem*>();
    // This is 60 × 128 + 40, or 7,720. The 40 left over stops the grid partway through a step of
    // 128, so the picture shows tiles cut at the edge and not a neat first row. The grid has to
    // refill its tiles for a place this far down.
    grid->setProperty("contentY", 60 * 128 + 40);
    Advance(0.5);
    Shoot("charts-grid-scrolled");
}

TEST_F(Screenshots, Logos)
{
    using Logo = CustomImageController;
    // The wall below has room for seven columns and two rows. Five default logos, seven plain
    // theme pictures and the two made by hand come to exactly 14, so a logo added here needs more
    // room there.
    std::vector<std::string> logos;
    for (const char* theme : { "space", "pirates", "robots", "deep_sea", "dinosaurs" })
        logos.push_back(Logo::GetDefaultGameLogo(theme));
    for (const char* theme : { "fantasy", "detectives", "zombies", "cooking", "farming", "city_life", "martial_arts" })
        logos.push_back(Logo::SpriteLogo(std::string("theme.") + theme));

    // A made logo: a sunset square, a tilted picture with a two-colour tint, and the title in two colours.
    Logo::SaveData made;
    made.backgroundColors
        = { { 0.16f, 0.1f, 0.42f, 1 }, { 0.55f, 0.2f, 0.6f, 1 }, { 1, 0.55f, 0.36f, 1 }, { 0.1f, 0.55f, 0.6f, 1 } };
    // The two layers are used for both made logos. That works because the first logo is written
    // out as a string before the layers are changed for the second.
    CustomImageSprite ship;
    ship.data.spriteKey = "theme.space";
    ship.data.scale = { 520, 520 };
    ship.data.position = { 0, 150 };
    ship.data.rotation = 20;
    ship.data.colors = { { 1, 1, 1, 1 }, { 1, 0.82f, 0.4f, 1 } };
    ship.data.gradientAngle = 0;
    CustomImageText title;
    title.data.text = "{{GAME_TITLE}}";
    title.data.scale = { 900, 220 };
    title.data.position = { 0, -260 };
    title.data.style = { true, false };
    title.data.colors = { { 1, 1, 1, 1 }, { 0.69f, 0.94f, 1, 1 } };
    made.imageObjects = { { "image", ship.Get() }, { "text", title.Get() } };
    // The title layer holds the placeholder {{GAME_TITLE}}, and this puts "Star Haul" in its
    // place. The result is text, so nothing done to the layers afterwards reaches this logo.
    logos.push_back(Logo::ApplyGameTitlePlaceholderToLogoData(Logo::Write(made), "Star Haul"));
    // The second logo starts from the first one's layers, and what is not set again stays: the
    // picture keeps its 520 by 520 and its position, the title its 900 by 220. This title has no
    // placeholder, so the logo is written without the replacement step.
    title.data.text = "Keep";
    title.data.font = 2;
    title.data.style = { false, true };
    title.data.rotation = -8;
    title.data.colors = { { 1, 0.82f, 0.4f, 1 } };
    made.backgroundColors = { { 0.07f, 0.09f, 0.2f, 1 }, { 0.42f, 0.23f, 0.6f, 1 } };
    made.backgroundGradientAngle = 90;
    ship.data.spriteKey = "theme.fantasy";
    ship.data.rotation = 0;
    ship.data.colors = { { 0.76f, 0.65f, 1, 1 } };
    made.imageObjects = { { "image", ship.Get() }, { "text", title.Get() } };
    logos.push_back(Logo::Write(made));

    // The panel is sized from its tiles: seven of 232 with eight gaps of 24 make 1,816, and two
    // rows with three gaps make 536. The list is empty until it is set below, so the tiles are
    // made once, with their logos.
    QQuickItem* wall = ShowQml(R"(
        GlassPanel {
            anchors.centerIn: parent
            width: 7 * 232 + 8 * 24
            height: 2 * 232 + 3 * 24
            property var logos: []
            Grid {
                anchors.centerIn: parent
                columns: 7
                spacing: 24
                Repeater {
                    model: parent.parent.logos
                    Rectangle {
                        width: 232
                        height: 232
                        radius: Theme.radiusInner
                        color: Theme.glassInner
                        LogoImage { anchors.fill: parent; anchors.margins: 16; logo: modelData }
                    }
                }
            }
        })",
        false);
    ASSERT_NE(wall, nullptr);
    QStringList texts;
    for (const std::string& logo : logos)
        texts.append(QString::fromStdString(logo));
    // QML gets the logos as a list of strings, hence the copy into a QStringList. Setting the
    // property is what makes the tiles.
    wall->setProperty("logos", texts);
    if (QQuickItem* menu = Find("mainMenu"))
        menu->setVisible(false);
    Advance(0.5);
    Shoot("logos");
}

TEST_F(Screenshots, LogoFonts)
{
    // A logo's words in every lettering a player can choose, over one gradient.
    using Logo = CustomImageController;
    QStringList logos;
    // Goes by the index of each font, from 0 up to one below the number of fonts. The logo and its
    // text are made anew in each turn, so nothing of one lettering carries over into the next.
    for (int font = 0; font < FontsController::GetFontsNumber(); ++font) {
        Logo::SaveData made;
        made.backgroundColors = { { 0.16f, 0.1f, 0.42f, 1 }, { 0.1f, 0.55f, 0.6f, 1 } };
        made.backgroundGradientAngle = 45;
        CustomImageText words;
        words.data.text = "Moss";
        words.data.font = font;
        words.data.scale = { 900, 360 };
        words.data.colors = { { 1, 1, 1, 1 } };
        made.imageObjects = { { "text", words.Get() } };
        logos.append(QString::fromStdString(Logo::Write(made)));
    }
    // A single row with room for seven tiles. The width is fixed while the number of tiles follows
    // the number of fonts, so the two have to be kept in step.
    QQuickItem* wall = ShowQml(R"(
        GlassPanel {
            anchors.centerIn: parent
            width: 7 * 232 + 8 * 24
            height: 232 + 2 * 24
            property var logos: []
            Row {
                anchors.centerIn: parent
                spacing: 24
                Repeater {
                    model: parent.parent.logos
                    Rectangle {
                        width: 232
                        height: 232
                        radius: Theme.radiusInner
                        color: Theme.glassInner
                        LogoImage { anchors.fill: parent; anchors.margins: 16; logo: modelData }
                    }
                }
            }
        })",
        false);
    ASSERT_NE(wall, nullptr);
    wall->setProperty("logos", logos);
    if (QQuickItem* menu = Find("mainMenu"))
        menu->setVisible(false);
    Advance(0.5);
    Shoot("logo-fonts");
}

TEST_F(Screenshots, ColourPicker)
{
    QQuickItem* page = ShowQml(R"(
        Item {
            anchors.fill: parent
            GlassPanel {
                x: 160; y: 160; width: 520; height: 200
                Row {
                    anchors.centerIn: parent
                    spacing: 24
                    ColourButton { objectName: "swatch"; color: "#ffb15c" }
                    ColourButton { color: "#e6e6e6" }
                    ColourButton { color: "#6cc4ff" }
                    ColourButton { color: "#7ee0b0"; allowAlpha: false }
                }
            }
            ColourPickerDialog { anchors.fill: parent }
        })",
        false);
    ASSERT_NE(page, nullptr);
    if (QQuickItem* menu = Find("mainMenu"))
        menu->setVisible(false);
    Advance(0.3);
    Shoot("colour-buttons");
    Click("swatch");
    Advance(0.5);
    QQuickItem* wheel = Get("colourWheel");
    // Relative to the wheel's centre the point is 0.2 of the width to the left and 0.25 of the
    // height up. On a square wheel that is about 0.32 from the centre against a radius of 0.5, so
    // the click lands on the disc at a clear distance from both the middle and the rim.
    ClickAt(wheel->mapToScene({ wheel->width() * 0.3, wheel->height() * 0.25 }));
    Advance(0.3);
    Shoot("colour-picker");
}

TEST_F(Screenshots, GameScene)
{
    ASSERT_TRUE(EnterNewGame());
    Shoot("game-scene");
}

TEST_F(Screenshots, OfficeAtWork)
{
    // Each office level, then the fourth with bubbles rising from its desks and flying into a card's counters.
    ASSERT_TRUE(EnterNewGame());
    for (int level = 0; level <= OfficesController::GetMaxOfficeLevel(); ++level) {
        OfficesController::Instance().UpdateOffice(level);
        Advance(0.3);
        Shoot(QString("office-level-%1").arg(level));
    }
    // Levels count from zero, so 3 is the fourth office. The loop before this left the highest
    // level standing.
    OfficesController::Instance().UpdateOffice(3);
    // The counters have to be on screen before the points are generated, as they are where the
    // bubbles fly to. They are numbered 0, 1 and 2, and the card is laid over the running game
    // scene.
    QQuickItem* card
        = ShowQml("import Brannoch.Studio\n"
                  "GlassPanel { x: 1400; y: 120; width: 440; height: 120\n"
                  "  Row { anchors.centerIn: parent; spacing: Theme.gap\n"
                  "    BubbleCounter { objectName: 'tech'; counter: 0 }\n"
                  "    BubbleCounter { objectName: 'design'; counter: 1; icon: 'icon.design';"
                  " tint: Theme.design }\n"
                  "    BubbleCounter { objectName: 'bugs'; counter: 2; icon: 'icon.star'; tint: Theme.bad } } }",
            false);
    ASSERT_NE(card, nullptr);
    // A fixed seed makes the random part of the bubbles come out alike from run to run, so two
    // sets of pictures can be compared.
    GlobalRandom::Seed(5);
    // The amounts differ from seat to seat so that the desks do not look alike. Seat 5, for
    // example, gets 17, 11, 2 and 3, and seat 6 gets 18, 12, 0 and 0.
    for (int seat = 0; seat < 8; ++seat)
        OfficesController::Instance().VisualizePointsGeneration(seat, 12 + seat, 6 + seat, seat % 3, seat % 2 ? 3 : 0);
    Advance(1.2);
    Shoot("office-bubbles-rising");
    // Carries on with the same bubbles: 1.2 and then 1.4 make 2.6 since they left the desks, by
    // when they are on the way to the card.
    Advance(1.4);
    Shoot("office-bubbles-flying");
}

TEST_F(Screenshots, FullOffices)
{
    // Every office with a person at each of its desks, from the garage to the tower floor.
    ASSERT_TRUE(EnterNewGame());
    // The highest level comes first because the capacity read in the loop below is that of the
    // current office. In a small office the loop would stop after a few people, and the larger
    // floors would have empty desks later on.
    OfficesController::Instance().UpdateOffice(OfficesController::GetMaxOfficeLevel());
    // Starts at 1 because the player's own character already has a seat: a capacity of 10 means
    // nine people to hire. The number also makes the names differ.
    for (int i = 1; i < OfficesController::GetOfficeCapacity(); ++i) {
        Employee hire;
        hire.name = "Hire " + std::to_string(i);
        hire.state.hired = true;
        EmployeesController::HireEmployee(hire);
    }
    for (int level = 0; level <= OfficesController::GetMaxOfficeLevel(); ++level) {
        OfficesController::Instance().UpdateOffice(level);
        // The office has just been changed to another level, so the bars at the desks are brought
        // up to date for it before the picture.
        OfficesController::Instance().UpdateProgressBars();
        Advance(0.3);
        Shoot(QString("office-full-level-%1").arg(level));
    }
}

TEST_F(Screenshots, ResearchApp)
{
    // The research app: the first category with its themes, two of them chosen; then, with the own engine and a
    // few technologies researched, the sections that this opens.
    ASSERT_TRUE(EnterNewGame());
    Researches::AddResearchPoints(45);
    ASSERT_TRUE(AppsManager::OpenApp("Researches"));
    Advance(1);
    Shoot("research-app");
    // Both tiles are fetched with at(), which must not be called beyond the end of a list. The
    // check ends the test with a message where a crash would follow otherwise.
    ASSERT_GE(FindAll("researchTile").size(), 2);
    ClickAt(CentreOf(FindAll("researchTile").at(0)));
    Advance(0.3);
    // The tiles are looked up again after the first choice instead of being kept, since a choice
    // may replace them and leave an old pointer behind.
    ClickAt(CentreOf(FindAll("researchTile").at(1)));
    Advance(0.5);
    Shoot("research-app-chosen");
    // The first cancel lets the choice go, the second closes the app.
    Click("researchCancel");
    Advance(0.3);
    Click("researchCancel");
    // Waits until the frame is really gone. The research below has to be done while the app is
    // closed, or the sections would have been weighed before it and stay shut.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("appFrame_Researches") == nullptr; }, 3));

    // The app weighs the sections as it opens: a section opens once a technology of it can be chosen or is
    // researched, and then shows what is researched, what can be chosen and what comes next.
    Researches::Instance().ResearchNextLevel("own_engine");
    Researches::Instance().ResearchNextLevel("graphics_technology_2d_level_2");
    Researches::Instance().ResearchNextLevel("foley_effects");
    ASSERT_TRUE(AppsManager::OpenApp("Researches"));
    Advance(1);
    QMetaObject::invokeMethod(Get("researchCategories"), "selectSection", Q_ARG(int, 1));
    Advance(0.8);
    // Selecting a section that is still locked might leave another one showing. Reading the
    // section back stops the test before a picture of the wrong page is stored under this name.
    // The same check follows the other two selections.
    ASSERT_EQ(Get("researchCategories")->property("section").toInt(), 1) << "the engine section is open";
    Shoot("research-app-engine");
    QMetaObject::invokeMethod(Get("researchCategories"), "selectSection", Q_ARG(int, 2));
    Advance(0.8);
    ASSERT_EQ(Get("researchCategories")->property("section").toInt(), 2);
    Shoot("research-app-graphics");
    QMetaObject::invokeMethod(Get("researchCategories"), "selectSection", Q_ARG(int, 4));
    Advance(0.8);
    ASSERT_EQ(Get("researchCategories")->property("section").toInt(), 4);
    Shoot("research-app-production");
}

TEST_F(Screenshots, GameSceneLoadFailed)
{
    ASSERT_TRUE(EnterNewGame(0));
    ScenesController::LoadMainMenu();
    // Both conditions are needed: the menu can already exist while the overlay of the scene change
    // still covers it, and a click at that moment would not reach the play button.
    ASSERT_TRUE(
        AdvanceUntil([&] { return Find("mainMenu") && !ScenesController::Instance().GetOverlay().active; }, 20));
    // The text breaks off after the colon, so it is not valid JSON and the load has to fail on it.
    // It is put in once the game has been left and just before play is pressed again, so that the
    // next load is the one that reads it.
    SavesController::SetFile("company_data", "{ \"name\": ");
    Click("playButton");
    ASSERT_TRUE(
        AdvanceUntil([&] { return Find("loadFailedPanel") && !ScenesController::Instance().GetOverlay().active; }, 20));
    Advance(0.5);
    Shoot("game-scene-load-failed");
}

TEST_F(Screenshots, Desktop)
{
    // The desktop over the ground with every app registered by the test, History locked.
    Window()->requestActivate();
    SavesController::Instance().ReplaceSave(SavesController::CreateSave(), {});
    // A clock without steps: the days can pass, but no work is done in them. The desktop gets a
    // clock to read without the rest of the game.
    TimeController clock(DaySteps {});
    clock.LoadData();
    std::vector<std::string> keys(CircularMenu::Keys.begin(), CircularMenu::Keys.end());
    ASSERT_NE(ShowQml(DesktopQml(keys)), nullptr);
    Find("appHistory", false)->setProperty("available", false);
    QVariantList ways;
    for (const char* title : { "app_creation", "app_history", "app_upgrades" })
        ways.append(QVariantMap { { "title", title }, { "icon", "add_circle" } });
    // The entry of the first app gets three ways, which is what makes a tap on it open a submenu
    // instead of the app.
    Find("appCreation", false)->setProperty("submenu", ways);
    Advance(0.5);
    Shoot("desktop-empty");
    ClickAt(OnDesk(0.4, 0.46));
    // Short enough to catch the ring's tiles in flight; the longer wait after the picture lets
    // them arrive.
    Advance(0.45);
    Shoot("desktop-ring-flying");
    Advance(1.5);
    Shoot("desktop-ring");
    QTest::mouseMove(Window(), CentreOf(Get("homeTap")).toPoint());
    // The press has no release yet, which is how a finger or button held down is shown. The
    // release below comes at the same point, after the picture; without it the later clicks would
    // begin with the button already down.
    QTest::mousePress(Window(), Qt::LeftButton, {}, CentreOf(Get("homeTap")).toPoint());
    Advance(0.8);
    Shoot("desktop-home-hold");
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, CentreOf(Get("homeTap")).toPoint());
    Advance(0.8);
    Click("ringTap0");
    Advance(0.8);
    Shoot("desktop-ring-submenu");
    ClickAt(OnDesk(0.78, 0.83));
    Advance(1.5);
    Click("ringTap5");
    Advance(0.8);
    Shoot("app-open");
    Click("pageClose");
    Advance(0.8);

    SavesController::SetBoolSetting(CircularMenu::TutorialFinishedKey, true);
    SavesController::SetBoolSetting(CircularMenu::BottomLayoutSettingKey, true);
    // The two settings are written straight into the store while the desktop is up, so it is told
    // to lay itself out again. Without the call the picture would still show the ring layout.
    QMetaObject::invokeMethod(Find("desktop"), "refreshLayout");
    Advance(0.8);
    Shoot("desktop-bar");
    Click("barTap0");
    Advance(0.8);
    Shoot("desktop-bar-submenu");
    // A second tap on the same tile puts the submenu away, so that the next picture has the bar to
    // itself.
    Click("barTap0");
    Advance(0.5);
    // keyPress sends the press alone. The key counts as held until the keyRelease after the
    // picture, so the waiting time in between is the length of the hold.
    QTest::keyPress(Window(), Qt::Key_Escape);
    Advance(0.8);
    Shoot("desktop-bar-hold");
    QTest::keyRelease(Window(), Qt::Key_Escape);
    Advance(0.5);
}

TEST_F(Screenshots, DesktopLayoutChoice)
{
    SavesController::Instance().ReplaceSave(SavesController::CreateSave(), {});
    TimeController clock(DaySteps {});
    clock.LoadData();
    // The question about the layout belongs to the time after the tutorial, so the tutorial is
    // marked as finished before the desktop is made.
    SavesController::SetBoolSetting(CircularMenu::TutorialFinishedKey, true);
    ASSERT_NE(ShowQml(DesktopQml({ "News" })), nullptr);
    Advance(0.6);
    Shoot("layout-choice");
    Click("layoutTap0");
    Advance(0.5);
    Shoot("layout-choice-ring");
}

TEST_F(Screenshots, DesktopLayoutChoiceOverTheBar)
{
    // The bar layout was switched on in the settings before the choice came: the dimmed bar stays in sight under it.
    SavesController::Instance().ReplaceSave(SavesController::CreateSave(), {});
    TimeController clock(DaySteps {});
    clock.LoadData();
    SavesController::SetBoolSetting(CircularMenu::TutorialFinishedKey, true);
    SavesController::SetBoolSetting(CircularMenu::BottomLayoutSettingKey, true);
    ASSERT_NE(ShowQml(DesktopQml({ "News", "Researches", "Employees" })), nullptr);
    Advance(0.6);
    Shoot("layout-choice-bar");
}

TEST_F(Screenshots, GameSceneRing)
{
    ASSERT_TRUE(EnterNewGame());
    ClickAt(OnDesk(0.5, 0.5));
    Advance(1.5);
    Shoot("game-scene-ring");
}

TEST_F(Screenshots, HudStates)
{
    // The HUD in play: a notification with a money text, the idle warning, the sold-out question and a full-screen
    // screen of the queue.
    ASSERT_TRUE(EnterNewGame());
    UIController::Instance().ShowNotification(
        "Research finished", "Your team can now build games with sound cards.", "icon.research");
    UIController::Instance().ShowExpense("monthly_expenses", 48000, false);
    Advance(1);
    Shoot("hud-notification");

    // Whole game days go by without a project being started, which is what the idle warning is
    // about. The ticks are called directly, so the result does not hang on the speed the clock is
    // set to.
    for (int day = 0; day < 8; ++day)
        TimeController::Instance().Tick();
    Advance(3);
    Shoot("hud-idle-warning");

    PlayerConsole console;
    console.title = "Orbit Courier";
    console.productionCost = 70;
    // The console is stored in the company before the panel is shown for it, since the production
    // that the panel leads to concerns a console the company owns.
    CompanyDataController::AddConsole(console);
    UIController::Instance().ShowConsoleAdditionalCopiesPanel(console);
    Advance(0.6);
    Shoot("hud-sold-out");
    Click("soldOutProduce");
    Advance(0.6);
    Shoot("hud-sold-out-production");
    // Cancelling the production leads back to the question, and stopping then answers it. Both are
    // needed before the next screen, which would otherwise have to wait behind the panel or share
    // the picture with it.
    Click("soldOutCancel");
    Advance(0.5);
    Click("soldOutStop");
    Advance(0.6);

    // An id inside QML cannot be reached from C++, so the alias "handle" puts the overlay panel
    // within reach as a property of the root. Background, foreground and cover start invisible and
    // are left for the panel to show.
    QQuickItem* screen
        = ShowQml("import Brannoch.Hud\n"
                  "Item { anchors.fill: parent\n"
                  "  property alias handle: overlay\n"
                  "  HudOverlayPanel { id: overlay; background: bg; foreground: fg; transitionImage: cover;"
                  "    cards: [card] }\n"
                  "  Rectangle { id: bg; visible: false; anchors.fill: parent; color: Theme.scrim\n"
                  "    GlassPanel { id: card; width: 720; height: 360; anchors.centerIn: parent } }\n"
                  "  Item { id: fg; visible: false; anchors.fill: parent\n"
                  "    Rectangle { id: cover; anchors.fill: parent; radius: Theme.radius; color: Theme.ground;"
                  "      visible: false } } }",
            false);
    ASSERT_NE(screen, nullptr);
    QMetaObject::invokeMethod(screen->property("handle").value<QObject*>(), "show");
    // About four frames at 60 a second (0.07 × 60 is 4.2), early enough to catch the screen as it
    // opens.
    Advance(0.07);
    Shoot("hud-overlay-opening");
    Advance(0.6);
    Shoot("hud-overlay");
}

TEST_F(Screenshots, HudBottomLayout)
{
    // After the tutorial, with the bottom bar chosen: the bubble and the money text wait above the bar.
    SavesController::SetBoolSetting(UIController::TutorialFinishedKey, true);
    // Both settings are in place before the game scene is made, so the HUD comes up in the bar
    // layout by itself and no refresh has to be called.
    SavesController::SetBoolSetting(UIController::BottomLayoutSettingKey, true);
    ASSERT_TRUE(EnterNewGame());
    UIController::Instance().ShowNotification("Fans", "Your last game found 2,400 new fans.", "icon.fans");
    UIController::Instance().ShowIncome("awards", 250000);
    Advance(1);
    Shoot("hud-bottom-layout");
}

TEST_F(Screenshots, InputControls)
{
    QQmlComponent component(&TheGame().Engine(), QUrl("qrc:/journeys/qml/InputControls.qml"));
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    page->setParentItem(Get("canvas"));
    if (QQuickItem* menu = Find("mainMenu"))
        menu->setVisible(false);
    Advance(0.3);
    Click("toggle");
    Click("selectorNext");
    Click("number");
    Type("2500000");
    Drag("slider", QPointF(120, 0));
    Click("delete");
    // The pointer is moved to the close button so that the picture includes a hovered control, and
    // so that it no longer rests on the one clicked last.
    QTest::mouseMove(Window(), CentreOf(Get("closeButton")).toPoint());
    Advance(0.6);
    Shoot("input-controls");

    QTest::mouseMove(Window(), CentreOf(Get("slider")).toPoint());
    Advance(0.6);
    Shoot("input-controls-slider-hint");

    page->setProperty("dialogOpen", true);
    Advance(0.3);
    Shoot("input-controls-dialog");
}

TEST_F(Screenshots, SectionMenus)
{
    ShowQml("Loader { anchors.fill: parent; source: \"qrc:/journeys/qml/SectionPages.qml\" }");
    Advance(0.6);
    Shoot("sections-page");

    // The bar held halfway between two sections, and squeezed against the end of the row.
    const auto hold = [this](const QString& menu, qreal dx) {
        QQuickItem* bar = nullptr;
        // The page has more than one section menu, and their bars share the object name
        // "sectionBar". The name of the parent tells them apart.
        for (QQuickItem* b : FindAll("sectionBar"))
            if (b->parentItem()->objectName() == menu)
                bar = b;
        const QPoint from = CentreOf(bar).toPoint();
        QTest::mouseMove(Window(), from);
        QTest::mousePress(Window(), Qt::LeftButton, {}, from);
        // The drag goes in ten small moves with a frame after each: for a distance of 330 the
        // pointer is at 33, 66 and so on up to 330. One big jump would give the bar nothing to
        // follow and might not count as a drag.
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(Window(), from + QPoint(qRound(dx * i / 10), 0));
            Advance(1.0 / 60);
        }
        Advance(0.3);
        // Gives back the place where the pointer stopped, the same point as the tenth move. The
        // button is still down here, and the caller releases it at this point once the picture is
        // taken, so the release adds no movement of its own.
        return from + QPoint(qRound(dx), 0);
    };
    QPoint at = hold("researchCategories", 330);
    Shoot("sections-dragged");
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, at);
    Advance(0.7);
    // A longer pull than the first, 600 against 330, on the other menu: far enough to push the bar
    // against the end of its row.
    at = hold("featureCategories", 600);
    Shoot("sections-squeezed");
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, at);
    Advance(0.7);
    Click("sectionTab1");
    Advance(0.5);
    Shoot("sections-chosen");
}

TEST_F(Screenshots, ThemePictures)
{
    ShootFamily("theme.", "pictures-themes");
}
TEST_F(Screenshots, PlatformIcons)
{
    ShootFamily("platform.", "pictures-platforms");
}
TEST_F(Screenshots, CompanyLogos)
{
    ShootFamily("company.", "pictures-companies");
}
TEST_F(Screenshots, ChoiceLogos)
{
    ShootFamily("logo.", "pictures-logos");
}
TEST_F(Screenshots, LogoShapes)
{
    ShootFamily("logo_shape.", "pictures-logo-shapes", 120);
}
TEST_F(Screenshots, LogoBackgrounds)
{
    ShootFamily("logo_background.", "pictures-logo-backgrounds", 120);
}
// These names are written out by hand, unlike the families that are read from the folder. A new
// random_event picture has to be added to the list to be seen here.
TEST_F(Screenshots, RandomEventScenes)
{
    // The wide scenes at the size the event dialog shows them, two to a row.
    QQuickItem* grid = ShowQml(R"qml(
        Item {
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.ground }
            Grid {
                x: 176; y: 48; columns: 2; spacing: Theme.gap
                Repeater {
                    model: ["charity", "ecological_catastrophe", "ecology", "finances", "office_fire", "social_media"]
                    Image {
                        required property string modelData
                        width: 760; height: 317
                        sourceSize.width: width; sourceSize.height: height
                        source: "image://sprite/random_event." + modelData
                    }
                }
            }
        })qml");
    ASSERT_NE(grid, nullptr);
    Advance(0.5);
    Shoot("pictures-random-events");
}
TEST_F(Screenshots, GenreIcons)
{
    ShootFamily("genre.", "pictures-genres");
}

TEST_F(Screenshots, FeatureIcons)
{
    ShootFamily("feature.", "pictures-features", 96);
}
TEST_F(Screenshots, KeyFeatureIcons)
{
    ShootFamily("key_feature.", "pictures-key-features");
}
TEST_F(Screenshots, TechnologyIcons)
{
    ShootFamily("technology.", "pictures-technologies", 48);
}
TEST_F(Screenshots, InterfaceIcons)
{
    ShootFamily("icon.", "pictures-icons");
}
TEST_F(Screenshots, ThemePreviews)
{
    ShootFamily("theme_preview.", "pictures-theme-previews", 70, 16.0 / 9);
}
TEST_F(Screenshots, GenrePreviews)
{
    // A height of 180 at 16:9 makes a picture 320 wide, so a tile measures 376 by 236.
    ShootFamily("genre_preview.", "pictures-genre-previews", 180, 16.0 / 9);
}
TEST_F(Screenshots, UpgradeIcons)
{
    ShootFamily("upgrade.", "pictures-upgrades", 128);
}
TEST_F(Screenshots, AchievementIcons)
{
    ShootFamily("achievement.", "pictures-achievements", 96);
}
TEST_F(Screenshots, Portraits)
{
    ShootFamily("character.", "pictures-portraits", 200);
}

TEST_F(Screenshots, EmployeesApp)
{
    // The character's card in the one-seat office, the search under way, and a found candidate.
    ASSERT_TRUE(EnterNewGame());
    ClickAt(OnDesk(0.5, 0.46));
    Advance(1.5);
    Click("ringTap4");
    Advance(1);
    Shoot("employees-staff");
    Click("studyButton");
    Advance(0.5);
    Shoot("employees-studies");
    Click("closeStudies");
    Advance(0.3);
    Click("sectionTab1");
    Advance(0.6);
    Shoot("employees-search");
    Click("startSearch");
    Advance(0.4);
    // Ticks the days of the search directly, as many as the controller itself says it takes. A
    // change to SearchDays therefore needs no change here. The search has to be started first, or
    // the days would pass without it.
    for (int day = 0; day < EmployeesController::SearchDays; ++day)
        TimeController::Instance().Tick();
    Advance(0.5);
    Click("viewFound");
    Advance(0.6);
    Shoot("employees-candidate");
}

TEST_F(Screenshots, FinancesApp)
{
    // The finances app on a new company: the three loans and contracts, then a running loan and a running contract.
    ASSERT_TRUE(EnterNewGame());
    // Brings the balance to 60,000 whatever a new company starts with: from 300,000 it takes away
    // 240,000. The picture does not change when the starting money does.
    FinancesController::RemoveMoney(
        FinancesController::Balance() - 60000, FinancesController::ExpenseType::DevelopmentTools);
    ASSERT_TRUE(AppsManager::OpenApp("Shop"));
    Advance(1);
    Shoot("finances-offers");
    // Offers are counted from zero, so this takes the first loan, and the next line takes the
    // second contract. The other offers stay, which lets the picture show a running one beside
    // those still to be had.
    Click("loanOffer0Button");
    Click("taskOffer1Button");
    Advance(1);
    Shoot("finances-running");
}

TEST_F(Screenshots, UpgradesApp)
{
    // The upgrades app: locked, then its offices and its company upgrades.
    ASSERT_TRUE(EnterNewGame());
    ASSERT_TRUE(AppsManager::OpenApp("Upgrades"));
    Advance(1);
    Shoot("upgrades-locked");
    AppsManager::CloseApp();
    Advance(0.6);
    // The money is what separates the locked picture from the open one. The app is closed before
    // it arrives and opened again after it, so the page is built with the new balance.
    FinancesController::AddMoney(20000000, FinancesController::IncomeType::DevelopmentTools);
    Advance(4);
    ASSERT_TRUE(AppsManager::OpenApp("Upgrades"));
    Advance(1);
    Shoot("upgrades-offices");
    Click("companyUpgradesTab");
    Advance(1);
    Shoot("upgrades-company");
}

TEST_F(Screenshots, SandboxApp)
{
    // EnterNewGame offers no sandbox switch in its use here, so the company is made by hand,
    // followed by the same wait for the game scene to be up.
    CompanyCreationController::NewCompany company;
    company.sandbox = true;
    ASSERT_TRUE(CompanyCreationController::CreateSave(company));
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    Advance(0.5);
    ASSERT_TRUE(AppsManager::OpenApp("Sandbox"));
    Advance(1);
    Shoot("sandbox");
}

TEST_F(Screenshots, MarketingApp)
{
    // The marketing app: its dashboard with a project, the announcement, the preparation, the announced project's
    // budgets, the products page and the upgrades.
    PlayNewCompany();
    Advance(0.5);
    Researches::Instance().ResearchNextLevel(MarketingController::ResearchKey);
    // The controller is called once after the research so that it takes notice of it before the
    // app is opened.
    MarketingController::Instance().DailyUpdate();
    Game game;
    game.title = "Lantern Tide";
    CompanyDataController::SetGameProject(game);
    // SetGameProject takes a game and makes the project from it, so the stage is set afterwards on
    // the project that is now current. Before that call there would be no project to write to.
    CompanyDataController::GetCurrentProject()->stage = 1;
    Advance(4);
    ASSERT_TRUE(AppsManager::OpenApp("Marketing"));
    Advance(1);
    Shoot("marketing-dashboard");
    Click("marketingOpenProject");
    Advance(1);
    Shoot("marketing-announce");
    Click("marketingStartPreparation");
    // The marketing update is called alone, not a whole game day, so the project itself stays as
    // it was set up. Four updates leave the preparation unfinished; six more below make ten, after
    // which the announcement can be made.
    for (int day = 0; day < 4; ++day)
        MarketingController::Instance().DailyUpdate();
    Advance(1);
    Shoot("marketing-preparing");
    for (int day = 0; day < 6; ++day)
        MarketingController::Instance().DailyUpdate();
    Advance(1);
    Shoot("marketing-prepared");
    Click("marketingMakeAnnouncement");
    // The budget belongs to an announced project, so it is set after the click on the
    // announcement.
    MarketingController::SetCurrentProjectExpenses("magazines", 8'000);
    Advance(1);
    Shoot("marketing-announced");
    Click("pageClose");
    Advance(1);
    Click("marketingOpenOnSale");
    Advance(1);
    Shoot("marketing-on-sale");
    Click("pageClose");
    Advance(1);
    Click("marketingOpenUpgrades");
    Advance(1);
    Click("marketingUpgrade_radio");
    Advance(0.5);
    Shoot("marketing-upgrades");
}

// In the last row two circles are tied to gauges by id. One has a ring inside it which takes its
// colour from the circle, and the other names a bar declared after it, which works because ids in
// a QML document do not depend on the order. The third row sets no mode and so shows the default
// one.
TEST_F(Screenshots, CompatibilityCircles)
{
    // Every band, the three modes and the four importance tiers, on glass as the wizard and the analyses hold them.
    ASSERT_NE(ShowQml(R"qml(
        import Brannoch.Development
        GlassPanel {
            x: 240; y: 200; width: 1440; height: 680
            Column {
                x: 64; y: 56
                spacing: Theme.gap * 2
                Row {
                    spacing: Theme.gap * 2
                    Repeater {
                        model: [0, 20, 30, 40, 60, 63, 66, 80, 100]
                        CompatibilityCircle { value: modelData; mode: CompatibilityCircle.Icon }
                    }
                }
                Row {
                    spacing: Theme.gap * 2
                    Repeater {
                        model: [0, 20, 30, 40, 60, 63, 66, 80, 100]
                        CompatibilityCircle { value: modelData; mode: CompatibilityCircle.Text }
                    }
                }
                Row {
                    spacing: Theme.gap * 2
                    Repeater {
                        model: [12, 35, 62, 87]
                        CompatibilityCircle { value: modelData }
                    }
                }
                Row {
                    spacing: Theme.gap * 2
                    Repeater {
                        model: [10, 20, 30, 50]
                        CompatibilityCircle { importance: modelData; mode: CompatibilityCircle.Text }
                    }
                    CompatibilityCircle {
                        id: ringed
                        value: 72
                        mode: CompatibilityCircle.Icon
                        useCircularProgressBar: true
                        circularProgressBar: ring
                        CircularProgressBar { id: ring; anchors.centerIn: parent; progressBarRadius: 40; fillColor: ringed.colour }
                    }
                    CompatibilityCircle {
                        value: 35
                        mode: CompatibilityCircle.Text
                        useProgressBar: true
                        progressBar: bar
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    CustomProgressBar { id: bar; width: 240; graphic: Theme.caution; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        })qml"),
        nullptr);
    Advance(0.5);
    Shoot("compatibility-circles");
}

TEST_F(Screenshots, AnalysisResults)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    Advance(0.5);
    Game game;
    game.title = "Orbit Courier";
    game.themes = { "space" };
    game.genres = { "action" };
    game.platforms = { "pc" };
    game.visuals = 40;
    CompanyDataController::AddGame(game);
    // The game has to be in the company before it is analysed. It is the first one of a new
    // company, so its index is 0, and the analysis gets the stored game, not the local one.
    AnalysisController::Instance().AnalyseGame(CompanyDataController::GetGameForUpdate(0));
    // Stops on the day the analysis is done, or after 20 days if it runs longer, so the loop has
    // an end in either case.
    for (int day = 0; day < 20 && AnalysisController::HasActiveAnalysis(); ++day)
        TimeController::Instance().Tick();
    Advance(4);
    Shoot("analysis-results");
}

TEST_F(Screenshots, DevelopmentCards)
{
    // The main screen at work: a game in production with its counters and aspects, a research on the side, tired
    // and studying people at their desks; then the finished game with its release button, a contract's card and
    // its outcome.
    ASSERT_TRUE(EnterNewGame());
    // The office is enlarged before the hiring so that there are desks for three more people
    // beside the player's character.
    OfficesController::Instance().UpdateOffice(2);
    for (int i = 0; i < 3; ++i) {
        Employee hire;
        hire.name = "Hire " + std::to_string(i);
        hire.state.hired = true;
        EmployeesController::HireEmployee(hire);
    }
    // Index 0 is the player's character and 1 to 3 are the people just hired. They get one state
    // each: a middling energy on holiday, a low one, a very low one, and a study that has done 6
    // of its 10 days.
    EmployeesController::GetEmployee(1)->energy = 24;
    EmployeesController::GetEmployee(2)->energy = 8;
    EmployeesController::GetEmployee(0)->energy = 55;
    EmployeesController::GetEmployee(0)->state.onHoliday = true;
    EmployeesController::GetEmployee(3)->state.onStudy = true;
    EmployeesController::GetEmployee(3)->state.studyLength = 10;
    EmployeesController::GetEmployee(3)->state.studyDaysPassed = 6;
    // The same level once more: the states above were written straight into the employees, and the
    // office has to take them up for the picture.
    OfficesController::Instance().UpdateOffice(2);

    Game game;
    game.title = "Tidewrack";
    game.design = 86;
    game.technology = 73;
    game.bugs = 9;
    game.gameplay = 40;
    game.visuals = 28;
    game.narrative = 18;
    game.polish = 9;
    CompanyDataController::SetGameProject(game);
    // A reference into the company's data, so what is written through it reaches the card. It is
    // good until DeleteGameProject further down and must not be used after that.
    GameProject& project = *CompanyDataController::GetCurrentProject();
    project.stage = 2;
    project.stageProgress = 64;
    // Values written into the project do not announce themselves, so the card is asked to show
    // them. The same call follows the later change to a finished game.
    ProjectCards::Instance().Project().StartUpdateValue();
    CompanyDataController::AddDevelopmentProcess(
        "researching", true, "researching", "researching_finished", "icon.research", 10, false);
    // Steps the side processes alone. A full game day would also move the main project on and
    // change the figures set above.
    for (int day = 0; day < 3; ++day)
        SideProcessDay::Instance().UpdateDevelopmentProcess();
    OfficesController::Instance().UpdateProgressBars();
    Advance(1);
    Shoot("cards-production");
    GlobalRandom::Seed(7);
    for (int seat = 0; seat < 3; ++seat)
        OfficesController::Instance().VisualizePointsGeneration(seat, 6 + seat, 4 + seat, seat == 2 ? -1 : 1, 0);
    Advance(1.6);
    Shoot("cards-bubbles-flying");
    // Long enough for the bubbles to arrive and be gone before the aspects panel is photographed.
    Advance(6);

    ProjectCards::Instance().Project().ExpandAspectsPanel();
    Advance(0.6);
    Shoot("cards-aspects-open");
    ProjectCards::Instance().Project().ShrinkAspectsPanel();

    project.stage = GameProject::StageReady;
    project.game.bugs = 0;
    ProjectCards::Instance().Project().StartUpdateValue();
    Advance(0.6);
    Shoot("cards-finished");

    // The project is removed before its card is switched off, and the contract is added before its
    // own card is switched on, so neither card comes up without data behind it.
    CompanyDataController::DeleteGameProject();
    ProjectCards::Instance().Project().Disable();
    CompanyDataController::AddTask("medium2");
    ProjectCards::Instance().Task().Enable();
    CompanyDataController::GetTaskInfo().daysPassed = 5;
    CompanyDataController::GetTaskInfo().designPointsGenerated = 11;
    ProjectCards::Instance().Task().StartUpdateValue();
    Advance(1);
    Shoot("cards-contract");
    // Calls the card's outcome directly with the contract's data. The contract need not be worked
    // to its end for this picture.
    ProjectCards::Instance().Task().RewardPaid(ContractTasks::GetTask("medium2"));
    Advance(0.5);
    Shoot("cards-contract-success");
}

} // namespace brannoch::testing

namespace brannoch::testing {

TEST_F(Screenshots, CreationApp)
{
    // The new-game app: the empty first page, the theme picker, a filled first page, the second
    // page and the logo page.
    ASSERT_TRUE(EnterNewGame());
    FinancesController::AddMoney(1'000'000, FinancesController::IncomeType::Game);
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(1);
    Shoot("creation-first-empty");
    Click("themeSlot0");
    Advance(0.6);
    Shoot("creation-theme-picker");
    // The choices are named after their keys, so with "space" as the first unlocked theme this
    // clicks "choice_space". Taking the key from the game keeps the test working when other themes
    // are unlocked at the start.
    Click(QString::fromStdString("choice_" + Researches::GetUnlockedThemes().front()));
    Advance(0.5);
    Click("genreSlot0");
    Advance(0.5);
    Click("choice_adventure");
    Advance(0.5);
    Click("platform_pc");
    Click("creationName");
    Type("Orbit Courier");
    Advance(0.5);
    Shoot("creation-first-filled");
    Click("creationContinue");
    Advance(0.6);
    Click("graphics_1");
    Advance(0.4);
    Shoot("creation-second");
    Click("creationCreate");
    Advance(0.8);
    Shoot("creation-logo");
}

} // namespace brannoch::testing

namespace brannoch::testing {

TEST_F(Screenshots, CreationAppResearched)
{
    // A studio further on: two themes and genres, three platforms, sizes, audiences and its own engines, with
    // pairings it has learnt.
    ASSERT_TRUE(EnterNewGame());
    FinancesController::AddMoney(5'000'000, FinancesController::IncomeType::Game);
    Researches& research = Researches::Instance();
    // The keys are researched in the order given, which is why two platforms stand before three.
    for (const char* key : { "dual_theme", "dual_genre", "target_audience", "game_size.Medium", "game_size.AAA",
             "platforms_number_2", "platforms_number_3", "own_engine", "graphics_technology_2d_level_2" })
        research.ResearchNextLevel(key);
    // Two engines make the choice on the second page a real one. Both support the graphics
    // technologies 0, 1 and 2, and the test later picks graphics 2 from among them.
    for (const char* name : { "Keel", "Keel II" }) {
        GameEngine engine;
        engine.name = name;
        engine.graphicsTechnologies = { 0, 1, 2 };
        CompanyDataController::AddEngine(engine);
    }
    const std::string theme = Researches::GetUnlockedThemes().front();
    // Takes a copy of the knowledge, changes three lists and puts it back, so what else the
    // controller knows is kept. A pair is written as two keys joined by a dot, such as
    // "action.pc". The theme used here is the one clicked below, so the learnt pair applies to the
    // game on the page.
    AnalysisController::SaveData knowledge = AnalysisController::Instance().Data();
    knowledge.genreAndPlatformCombinations
        = { "action.pc", "rpg.pc", "strategy.pc", "action.ps1", "casual.pocket_fox" };
    knowledge.themeAndTargetAudienceCombinations = { theme + ".all" };
    knowledge.platformAndTargetAudienceCombinations = { "pc.all", "ps1.all" };
    AnalysisController::Instance().SetData(knowledge);
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(1);
    Click("themeSlot0");
    Advance(0.5);
    Click(QString::fromStdString("choice_" + theme));
    Advance(0.5);
    Click("genreSlot0");
    Advance(0.5);
    Click("choice_action");
    Advance(0.5);
    Click("genreSlot1");
    Advance(0.5);
    Click("choice_rpg");
    Advance(0.5);
    Click("platform_pc");
    Click("platform_ps1");
    Click("creationName");
    Type("Lantern Tide");
    Advance(0.5);
    Shoot("creation-first-researched");
    Click("creationContinue");
    Advance(0.6);
    Click("engine_1");
    Advance(0.3);
    Click("graphics_2");
    Advance(0.4);
    Shoot("creation-second-researched");
}

} // namespace brannoch::testing

namespace brannoch::testing {

TEST_F(Screenshots, CreationSequelPage)
{
    // The sequel page with a few released games, one of them chosen.
    ASSERT_TRUE(EnterNewGame());
    Researches::Instance().ResearchNextLevel("sequels_and_prequels");
    const std::vector<std::string>& themes = Researches::GetUnlockedThemes();
    const std::vector<std::pair<const char*, float>> games { { "Harbour Lights", 7.3f }, { "Night Shift", 5.05f },
        { "Copper Valley", 10 }, { "Tide Raiders", 8.6f } };
    for (std::size_t i = 0; i < games.size(); ++i) {
        Game game;
        game.title = games[i].first;
        game.rating = games[i].second;
        // The remainder starts again from the first theme when there are fewer themes than games:
        // with three themes the fourth game takes theme 0. The last game gets a second theme, so
        // the page shows entries of both kinds.
        game.themes = { themes.at(i % themes.size()) };
        if (i == 3)
            game.themes.push_back(themes.at(0));
        game.genres = { i % 2 == 0 ? "adventure" : "strategy" };
        CompanyDataController::AddGame(game);
    }
    QObject* screen = Window()->findChild<QObject*>("creationScreen");
    ASSERT_NE(screen, nullptr);
    // Sets the entry before the app is opened, because the app comes up on the page that belongs
    // to it: 1 leads to the sequels here, while the engine designer asks for 0.
    QMetaObject::invokeMethod(screen, "chooseEntry", Q_ARG(int, 1));
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(1);
    Click("sequel_2");
    Advance(0.5);
    Shoot("creation-sequel");
}

TEST_F(Screenshots, Prototyping)
{
    // The prototype of a small game: the features to choose, two chosen, then its results, the raised levels and the
    // hand-over to pre-production.
    ASSERT_TRUE(EnterNewGame());
    Game game;
    game.title = "Lantern Drift";
    game.gameSize = "Small";
    // Engines are referred to by index from 0 on, so -1 stands for a game without one.
    game.engine = -1;
    game.genres = { "rpg" };
    game.themes = { "space" };
    CompanyDataController::SetGameProject(game);
    // A progress of 100 does nothing by itself; it is the next tick that finds the stage full and
    // moves the project on. That spares the test the days of work, and the same pair of steps is
    // used again below to finish the prototype.
    CompanyDataController::GetCurrentProject()->stageProgress = 100;
    // Just under a whole level, so a gain of 0.05 carries it from 2.95 to 3 and the page of raised
    // levels has something to show.
    CompanyDataController::GetFeatureLevels().Set("save_system", 2.95f);
    TimeController::Instance().Tick();
    Advance(1.5);
    Shoot("prototyping-selection");
    // The tiles are made anew after each choice.
    ASSERT_GE(FindAll("prototypingTile").size(), 2);
    ClickAt(CentreOf(FindAll("prototypingTile").at(0)));
    Advance(0.3);
    ClickAt(CentreOf(FindAll("prototypingTile").at(1)));
    Advance(0.6);
    Shoot("prototyping-chosen");
    Click("prototypingConfirm");
    Advance(1);
    CompanyDataController::GetCurrentProject()->stageProgress = 100;
    TimeController::Instance().Tick();
    Advance(6);
    Shoot("prototyping-results");
    Click("prototypingContinue");
    Advance(4);
    Shoot("prototyping-levels");
    // The results slide away as pre-production slides in.
    Click("prototypingContinue");
    // A short wait, so that both pages are in sight, one leaving and one arriving. The picture
    // after the next wait shows the result.
    Advance(0.2);
    Shoot("prototyping-handover");
    Advance(1);
    Shoot("prototyping-handed-over");
}

TEST_F(Screenshots, PrototypingGameInfo)
{
    // The selection's toggle shows the game being prototyped: its logo, title, two themes and two genres.
    ASSERT_TRUE(EnterNewGame());
    Game game;
    game.title = "Lantern Drift";
    game.gameSize = "Small";
    game.engine = -1;
    game.genres = { "rpg", "adventure" };
    game.themes = { "space", "pirates" };
    game.logo = CustomImageController::GetDefaultGameLogo("space");
    CompanyDataController::SetGameProject(game);
    CompanyDataController::GetCurrentProject()->stageProgress = 100;
    TimeController::Instance().Tick();
    Advance(1.5);
    Click("prototypingInfo");
    Advance(0.6);
    Shoot("prototyping-game-info");
}

TEST_F(Screenshots, PrototypingIncrementalStep)
{
    // A studio that has researched extra content: the prototype starts with the incremental features.
    ASSERT_TRUE(EnterNewGame());
    // Asks for the level before each step, so it ends at 3 from wherever the studio starts: from 0
    // that is three rounds, and none if the level is there already.
    while (Researches::GetTechnologyLevel("extra_content") < 3)
        Researches::Instance().ResearchNextLevel("extra_content");
    Game game;
    game.title = "Lantern Drift";
    game.gameSize = "Small";
    game.engine = -1;
    game.genres = { "rpg" };
    CompanyDataController::SetGameProject(game);
    CompanyDataController::GetCurrentProject()->stageProgress = 100;
    TimeController::Instance().Tick();
    Advance(1.5);
    Click("incrementalUp");
    Advance(0.6);
    Shoot("prototyping-incremental");
}

TEST_F(Screenshots, PreProduction)
{
    // The key concepts with a known pair, the aspect sliders with two known importances, and the managers.
    ASSERT_TRUE(EnterNewGame());
    Employee hire;
    hire.name = "Noor Ellison";
    hire.technology = 30;
    hire.design = 55;
    hire.state.hired = true;
    EmployeesController::HireEmployee(hire);
    GameProject& project = StartStageProject("Medium", 0);
    AnalysisController knowledge;
    PreProductionStageController& stage = PreProductionStageController::Instance();
    // The stage is started before the knowledge is set up, because the known pair is taken from
    // the offer that the start produces.
    stage.StartPreProductionStage();
    AnalysisController::SaveData known;
    // The known pair is the first concept on the left and the second on the right. With eight
    // tiles, four a side and the left ones first, these are tiles 0 and 5, the two that are
    // clicked below. The picture thus shows a pair whose fit is known.
    known.keyFeatureCombinations
        = { AnalysisController::KeyFeaturesPair(stage.CurrentOffer().left[0].key, stage.CurrentOffer().right[1].key) };
    known.genreAspectsImportance = { project.game.genres[0] + ".gameplay", project.game.genres[0] + ".narrative" };
    knowledge.SetData(known);
    Advance(1);
    Shoot("preproduction-empty");
    const QList<QQuickItem*> tiles = FindAll("keyFeatureTile");
    // The clicks below count on this number: with fewer or more tiles, index 5 would no longer be
    // the second on the right.
    ASSERT_EQ(tiles.size(), 8);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(tiles[0]).toPoint());
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(tiles[5]).toPoint());
    PointerAside();
    Advance(0.6);
    Shoot("preproduction-key-features");
    Click("keyFeaturesConfirm");
    Advance(0.4);
    Drag("aspectSlider", QPointF(300, 0));
    Advance(0.6);
    Shoot("preproduction-aspects");
    Click("aspectsContinue");
    Advance(0.6);
    const QList<QQuickItem*> cards = FindAll("staffCard");
    ASSERT_EQ(cards.size(), 2);
    // The people take turns: card 0, then 1, then 0 again. Cards and buttons are looked up anew
    // for each click because an assignment can change both lists.
    for (int area = 0; area < 3; ++area) {
        QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(FindAll("staffCard").at(area == 1 ? 1 : 0)).toPoint());
        Advance(0.1);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(FindAll("aspectAreaButton").at(0)).toPoint());
        Advance(0.3);
    }
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(FindAll("aspectAreaButton").at(0)).toPoint());
    PointerAside();
    Advance(0.6);
    Shoot("preproduction-managers");
}

TEST_F(Screenshots, Production)
{
    // The prototype's features, the production features, and the timeline with a block held over the strip.
    ASSERT_TRUE(EnterNewGame());
    StartStageProject("Small", 1);
    ASSERT_TRUE(ProductionStageController::Instance().StartProductionStage());
    // The tiles appear some time after the stage has started, so the test waits for them. Taking
    // at(0) from an empty list would crash.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("productionTiles") != nullptr; }, 3));
    Advance(0.6);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(FindAll("featureTile").at(0)).toPoint());
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(FindAll("featureTile").at(2)).toPoint());
    Click("gameInfoToggle");
    PointerAside();
    Advance(0.8);
    Shoot("production-prototype-features");
    Click("productionContinue");
    Advance(0.6);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(FindAll("featureTile").at(1)).toPoint());
    PointerAside();
    Advance(0.6);
    Shoot("production-features");
    // The second feature is chosen after the picture. With the one clicked before, it gives the
    // timeline two blocks, which the loop below needs.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(FindAll("featureTile").at(0)).toPoint());
    Advance(0.3);
    Click("productionContinue");
    Advance(0.8);
    Shoot("production-timeline");
    QQuickItem* strip = Get("timelineStrip");
    // A point on the strip 300 from its left end and halfway up, in window coordinates like the
    // mouse positions it is used with. The second block goes 40 further to the right.
    const QPointF onStrip = strip->mapToScene(QPointF(300, strip->height() / 2));
    for (int placed = 0; placed < 2; ++placed) {
        QQuickItem* block = nullptr;
        // Takes a block that is not on the strip yet. The search is made again in each round, so
        // the block placed in the first is passed over in the second. If none is left, the check
        // below ends the test.
        for (QQuickItem* candidate : FindAll("timelineBlock")) {
            if (!candidate->property("info").toMap().value("onStrip").toBool())
                block = candidate;
        }
        ASSERT_NE(block, nullptr);
        const QPointF from = CentreOf(block);
        QTest::mousePress(Window(), Qt::LeftButton, {}, from.toPoint());
        for (int i = 1; i <= 12; ++i) {
            // Moves along a straight line in twelve steps: after six the pointer is halfway, after
            // twelve it is on the target. The frame after each step lets the block follow.
            QTest::mouseMove(Window(), (from + (onStrip + QPointF(placed * 40, 0) - from) * i / 12).toPoint());
            Advance(1.0 / 60);
        }
        Advance(0.4);
        if (placed == 1)
            Shoot("production-timeline-drag");
        // Let go at the very point of the last move, so the block drops where the picture showed
        // it.
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, (onStrip + QPointF(placed * 40, 0)).toPoint());
        Advance(0.5);
    }
    Click("timelineFullView");
    Advance(0.8);
    Shoot("production-timeline-full");
}

TEST_F(Screenshots, PostProductionStage)
{
    ASSERT_TRUE(EnterNewGame());
    Researches::Instance().ResearchAllTechnologies();
    Game game;
    game.title = "Copper Tides";
    game.gameSize = "Small";
    CompanyDataController::SetGameProject(game);
    CompanyDataController::GetCurrentProject()->stage = 2;
    CompanyDataController::GetCurrentProject()->stageProgress = 100;
    TimeController::Instance().Tick();
    Advance(1.5);
    Shoot("post-production");
    Click("soundTile1");
    Click("anticheatTile2");
    Click("multiplayerTile2");
    Advance(0.8);
    Shoot("post-production-chosen");
}

// The release's preview of a game in pictures: a theme at one of its graphics technologies.
TEST_F(Screenshots, ReleasePreviewPicture)
{
    ASSERT_TRUE(EnterNewGame());
    Game game;
    game.title = "Sands of Ra";
    game.gameSize = "Small";
    game.genres = { "adventure" };
    game.themes = { "ancient_egypt" };
    game.graphicsTechnology = "3d_level_5";
    CompanyDataController::SetGameProject(game);
    // Marks the project as ready, which spares the test the whole development. It has to come
    // before ReleaseGame, whose result is checked.
    CompanyDataController::GetCurrentProject()->stage = GameProject::StageReady;
    ASSERT_TRUE(ReleaseStageController::Instance().ReleaseGame());
    Advance(6);
    Shoot("release-preview-picture");
}

TEST_F(Screenshots, ReleaseCeremony)
{
    ASSERT_TRUE(EnterNewGame());
    Game game;
    game.title = "Copper Tides";
    game.gameSize = "Small";
    game.genres = { "action" };
    game.themes = { "space" };
    game.technology = 40;
    game.design = 25;
    game.gameplay = 20;
    game.visuals = 30;
    game.narrative = 10;
    game.polish = 15;
    CompanyDataController::SetGameProject(game);
    CompanyDataController::GetCurrentProject()->stage = GameProject::StageReady;
    ASSERT_TRUE(ReleaseStageController::Instance().ReleaseGame());
    Advance(6);
    Shoot("release-preview");
    Click("releasePreviewContinue");
    Advance(5);
    Click("releaseAspectsContinue");
    Advance(1);
    Shoot("release-results");
    Click("releasePriceConfirm");
    Advance(5);
    Shoot("release-experience");
    Click("releaseExperienceContinue");
    // The ratings are revealed over time, so this wait is far longer than those for a page that
    // simply opens.
    Advance(20);
    Shoot("release-rating");
    Click("releaseOpenAnalysis");
    Advance(1);
    Click("analysisPoints");
    Advance(0.5);
    Shoot("release-analysis");
    // The analysis was opened from the rating, so it is left first; the button that closes the
    // rating is on the page beneath it.
    Click("analysisBack");
    Advance(1);
    Click("releaseRatingClose");
    Advance(4);
    Click("categoryInfo1");
    Advance(0.5);
    Shoot("release-categories");
}

TEST_F(Screenshots, SaleCards)
{
    // Two games and a console on sale in the right column, one game still with bugs and no analysis.
    PlayNewCompany();
    // Stores a game and gives back its index. The popularity follows the bugs: 4 bugs give 75 and
    // none give 35, so the two cards differ in that as well.
    const auto release = [](const std::string& title, std::int32_t bugs, std::vector<std::int64_t> revenue) {
        Game game;
        game.title = title;
        game.bugs = bugs;
        game.popularity = 35 + bugs * 10;
        game.revenue = std::move(revenue);
        CompanyDataController::AddGame(game);
        // A new game goes to the end, so its index is one less than the number of games after it
        // was added.
        return CompanyDataController::GetGamesNumber() - 1;
    };
    const std::int32_t orbit = release("Orbit Courier", 4,
        { 40'000, 96'000, 151'000, 188'000, 176'000, 142'000, 120'000, 98'000, 80'000, 71'000, 64'000, 59'000 });
    const std::int32_t hollow
        = release("Hollow Keep: The Long Winter of the Drowned Lighthouse", 0, { 220'000, 310'000, 140'000 });
    PlayerConsole console;
    console.title = "Vela Comet";
    console.copiesProduced = 200'000;
    console.copiesSold = 130'000;
    console.popularity = 48;
    console.revenue = { 1'200'000'000, 600'000 };
    CompanyDataController::AddConsole(console);
    // The signal is sent by hand in place of a release. The pair says what is on sale, true for a
    // console and false for a game, and then its index. The games and the console are stored
    // before this, since the index must lead to something when the card is made.
    SalesController::ON_SALE_CARD_ADDED().emit({ false, orbit }, true);
    SalesController::ON_SALE_CARD_ADDED().emit({ false, hollow }, true);
    SalesController::ON_SALE_CARD_ADDED().emit({ true, 0 }, true);
    Advance(1);
    Shoot("sale-cards");
    // A new track's toast stands clear of the column where the column reaches down to it (a small window).
    ASSERT_NE(CurrentSongPanel::Instance(), nullptr);
    CurrentSongPanel::Instance()->Animate("Harbour Lights by Ada Vell");
    Advance(0.7);
    Shoot("sale-cards-song-toast");
    Advance(4);

    // In the bar layout the column stops above the bar where the bar reaches under it.
    SavesController::SetBoolSetting(CircularMenu::BottomLayoutSettingKey, true);
    QMetaObject::invokeMethod(Find("desktop"), "refreshLayout");
    // The desktop and the HUD each keep their own layout, so both are told about the new setting.
    // With one call alone, the bar and the column of cards would follow different layouts.
    UIController::Instance().RefreshMainUILayoutMode();
    Advance(0.8);
    Shoot("sale-cards-bar");
    CurrentSongPanel::Instance()->Animate("Paper Boats by Nell Carrow");
    Advance(0.7);
    Shoot("sale-cards-bar-song-toast");
}

TEST_F(Screenshots, WelcomeBackAndNewsItem)
{
    PlayNewCompany();
    Advance(0.5);
    using Type = RecentActionsController::ActionType;
    RecentActionsController::ReportAction(Type::GameRelease, { "Harbour Lights" });
    RecentActionsController::ReportAction(Type::OfficeUpgrade, { "1", "2", "12" });
    RecentActionsController::ReportAction(Type::EngineCreation, { "Lumen Engine" });
    RecentActionsController::ReportAction(Type::CompanyBought, { "owlbarrow" });
    RecentActionsController::ReportAction(Type::RandomEvent, { "economic_crisis_ended_title" });
    // The actions are reported first and shown afterwards, so that the five of them make up the
    // text.
    RecentActionsController::Instance().ShowRecentActions();
    // The text types itself out. After 3 it is still going, and 4 more let it come to its end for
    // the next picture.
    Advance(3);
    Shoot("welcome-back-typing");
    Advance(4);
    Shoot("welcome-back");
    Click("welcomeBackClose");
    Advance(1);

    News::AddNew("catastrophe", "economic_crisis_started_title", "economic_crisis_started_text", "icon.dollar");
    Advance(0.7);
    Shoot("news-notification");
    Click("notificationBubble");
    Advance(1);
    Shoot("news-item");
}

TEST_F(Screenshots, SongToast)
{
    // The toast of a new track, risen at the lower edge in the standard layout.
    ASSERT_TRUE(EnterNewGame(4));
    ASSERT_NE(CurrentSongPanel::Instance(), nullptr);
    // The text is given to the toast directly, so the picture does not depend on which track plays
    // or when one changes.
    CurrentSongPanel::Instance()->Animate("Harbour Lights by Ada Vell");
    Advance(0.7);
    Shoot("song-toast");
}

TEST_F(Screenshots, SongToastBottomLayout)
{
    // With the bottom bar chosen, the toast fades in above the bar.
    SavesController::SetBoolSetting(UIController::TutorialFinishedKey, true);
    SavesController::SetBoolSetting(UIController::BottomLayoutSettingKey, true);
    // Marks the question about the layout as already put. With the tutorial finished it would
    // otherwise come up and dim the picture.
    SavesController::SetBoolSetting(CircularMenu::LayoutSelectionShownKey, true);
    ASSERT_TRUE(EnterNewGame(4));
    ASSERT_NE(CurrentSongPanel::Instance(), nullptr);
    CurrentSongPanel::Instance()->Animate("Paper Boats by Nell Carrow");
    Advance(0.7);
    Shoot("song-toast-bottom");
}

TEST_F(Screenshots, PictureImport)
{
    // The crop dialog over the wizard with a photo-like picture, then the studio page wearing it, and the studio's
    // name in each lettering.
    const QString file = QDir::tempPath() + "/brannoch shots #1.png";
    // A new QImage has undefined contents. The gradient is therefore painted over its whole area
    // before the shapes are drawn.
    QImage picture(900, 600, QImage::Format_RGBA8888);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor("#2b2f77"));
    sky.setColorAt(1, QColor("#f29e6d"));
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor("#ffe3a3"));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(450, 330), 120, 120);
    painter.setBrush(QColor("#1b2340"));
    painter.drawPolygon(QPolygonF({ { 0, 600 }, { 260, 340 }, { 520, 600 } }));
    painter.drawPolygon(QPolygonF({ { 380, 600 }, { 700, 300 }, { 900, 520 }, { 900, 600 } }));
    // The painter has to be done with the picture before it is saved, and ending it here also
    // means it no longer holds the image.
    painter.end();
    ASSERT_TRUE(picture.save(file, "PNG"));

    Click("playButton");
    Advance(0.6);
    Click("wizardCharacterName");
    Type("Ada");
    Click("wizardCharacterNext");
    Advance(0.6);
    Click("wizardStudioName");
    Type("Moss Lantern");
    Click("wizardLogoFromGallery");
    Advance(0.1);
    QQuickItem* dialog = Find("imageImport", false);
    ASSERT_NE(dialog, nullptr);
    QObject* picker = nullptr;
    // Found by the name of its class in Qt's meta-object system, so the test needs no header of
    // the picker. The name includes the namespace and has to follow if the class is renamed.
    for (QObject* object : dialog->findChildren<QObject*>())
        if (object->inherits("brannoch::FileDialogGalleryPicker"))
            picker = object;
    ASSERT_NE(picker, nullptr);
    Advance(0.3);
    Shoot("import-gallery");
    // Hands the picker a file as if it had been chosen in the dialog. fromLocalFile escapes the
    // space and the # in the file's name; in a plain URL text the # would begin a fragment and cut
    // the path short.
    QMetaObject::invokeMethod(picker, "choose", Q_ARG(QUrl, QUrl::fromLocalFile(file)));
    QMetaObject::invokeMethod(dialog->findChild<QObject*>("imageImportGallery"), "close");
    Advance(0.6);
    Drag("imageImportPan", { 60, -40 });
    Click("imageImportZoomIn");
    Advance(0.3);
    QTest::mouseMove(Window(), CentreOf(Get("imageImportConfirm")).toPoint());
    Advance(0.3);
    Shoot("import-crop");
    Click("imageImportConfirm");
    Advance(0.6);
    Shoot("import-wizard-logo");
    QObject* wizard = Get("companyWizard")->property("wizard").value<QObject*>();
    // Starts at 1 because the picture before this already shows the first lettering. One click
    // leads to one more font, so seven fonts would give six pictures, numbered 1 to 6.
    for (int font = 1; font < wizard->property("fonts").toStringList().size(); ++font) {
        Click("wizardFontNext");
        Advance(0.3);
        Shoot(QString("import-wizard-font-%1").arg(font));
    }
    // The picture was written to the system's temporary folder, so the test takes it away itself.
    QFile::remove(file);
}

} // namespace brannoch::testing

namespace brannoch::testing {

TEST_F(Screenshots, LogoEditor)
{
    // The logo editor over the new game's logo page: a selected text layer with its handles, the background
    // panel, the picture picker and the presets panel.
    ASSERT_TRUE(EnterNewGame());
    FinancesController::AddMoney(1'000'000, FinancesController::IncomeType::Game);
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(1);
    Choose("themeSlot0", QString::fromStdString("choice_" + Researches::GetUnlockedThemes().front()));
    Choose("genreSlot0", "choice_adventure");
    Click("platform_pc");
    Click("creationName");
    Type("Orbit Courier");
    Advance(0.5);
    Click("creationContinue");
    Advance(0.6);
    Click("graphics_0");
    Advance(0.4);
    Click("creationCreate");
    Advance(0.8);
    Click("creationEditLogo");
    Advance(0.6);
    Shoot("logo-editor-open");
    Click("logoAddText");
    Advance(0.4);
    // Takes the game's title as the text of the new layer, so nothing has to be typed before it is
    // added.
    Click("logoUseTitle");
    Click("logoNewTextAdd");
    Advance(0.6);
    // Moves the new layer 120 down, off the middle where it was added. The drag also leaves it
    // selected, with its handles out for the picture.
    Drag("logoLayer_1", { 0, 120 });
    Advance(0.6);
    Shoot("logo-editor-text-selected");
    Click("logoBackgroundButton");
    Advance(0.6);
    Shoot("logo-editor-background");
    Click("logoAddImage");
    Advance(1.5);
    Shoot("logo-editor-picker");
    Click("logoPickerClose");
    Advance(0.5);
    Click("logoPresetsButton");
    Advance(0.3);
    Click("logoPresetAdd");
    Advance(0.5);
    // The panel is opened a second time so that it shows the preset added just before.
    Click("logoPresetsButton");
    Advance(0.6);
    Shoot("logo-editor-presets");
}

TEST_F(Screenshots, EngineDesigner)
{
    // A first engine: the name page, the graphics and qualities with a few choices, both feature pages, and the
    // research app narrowed to the own engine before it.
    ASSERT_TRUE(EnterNewGame());
    Researches& research = Researches::Instance();
    // The list leaves out own_engine, which is researched later in the test. Until then the
    // launcher and the research app have to point to it, and the first two pictures are of that.
    for (const char* key : { "physics_sandbox", "procedural_levels", "weather_system", "particle_effects",
             "skeletal_animation", "dynamic_lighting", "surround_mix", "mod_support", "graphics_technology_2d_level_2",
             "engine_coding", "engine_graphics" })
        research.ResearchNextLevel(key);
    research.UnlockAllTechnologies();
    // The research was done directly on the controller, so the app menu is told to look at its
    // state again.
    CompanyDataController::NotifyAppMenuStateChanged();
    ClickAt(OnDesk(0.5, 0.46));
    Advance(1.5);
    Shoot("engine-launcher-highlight");
    ClickAt(OnDesk(0.1, 0.19));
    Advance(0.5);
    ASSERT_TRUE(AppsManager::OpenApp("Researches"));
    Advance(1);
    Shoot("engine-research-focus");
    research.ResearchNextLevel("own_engine");
    AppsManager::CloseApp();
    Advance(1);
    QObject* creation = Window()->findChild<QObject*>("creationScreen");
    ASSERT_NE(creation, nullptr);
    // Entry 0 is the engine here. It is chosen after own_engine has been researched and the
    // research app has been closed.
    QMetaObject::invokeMethod(creation, "chooseEntry", Q_ARG(int, 0));
    Advance(1);
    Shoot("engine-name");
    Click("engineSuggestion0");
    Click("engineCreate");
    Advance(1);
    Click("engineGraphics_0");
    Click("engineGraphics_2");
    Click("engineQuality0Up");
    Click("engineQuality1Up");
    Advance(0.8);
    Shoot("engine-graphics");
    Click("engineNext");
    Advance(1);
    Click("engineFeature_physics_sandbox");
    Click("engineFeature_weather_system");
    Advance(0.8);
    Shoot("engine-prototyping-features");
    Click("engineNext");
    Advance(1);
    Click("engineSelectAll");
    Advance(0.8);
    Shoot("engine-production-features");
    // The money is added while the designer is open. The test then goes back a page and forward
    // again, so the last page is entered with the new balance before the engine is started.
    FinancesController::AddMoney(1'000'000, FinancesController::IncomeType::Game);
    Click("engineBack");
    Advance(1);
    Click("engineNext");
    Advance(1);
    Click("engineNext");
    Advance(2);
    Shoot("engine-building");
}

namespace {
// The fields that the release and the history pictures have in common. Rating, sales, revenue and
// awards keep their defaults here, and the history test fills them in for consoles already sold.
PlayerConsole ShotConsole(const std::string& title)
{
    PlayerConsole console;
    console.title = title;
    console.technology = 640;
    console.design = 520;
    console.bugs = 1;
    console.consoleAspects = { 300000, 280000, 260000, 240000 };
    console.consoleFinancesDeltas = { 40, 40, 30, 20 };
    console.graphicsTechnologies = { 0, 1, 4 };
    console.soundTechnology = "sound_digital_audio";
    console.cloudFeatures = { "cloud_saves" };
    console.mainColor = { 0.42f, 0.77f, 1, 1 };
    console.additionalColor = { 1, 0.69f, 0.36f, 1 };
    return console;
}
} // namespace

TEST_F(Screenshots, ConsoleReleaseCeremony)
{
    ASSERT_TRUE(EnterNewGame());
    CompanyDataController::AddConsoleProject(ShotConsole("Lumen Deck"), 10);
    // The project is made complete by hand, because ReleaseConsole has to accept it on the next
    // line.
    CompanyDataController::GetConsoleProjectInfo().progress = 100;
    ASSERT_TRUE(ConsoleReleaseController::Instance().ReleaseConsole());
    Advance(7);
    Shoot("console-release-aspects");
    Click("consoleReleaseAspectsContinue");
    Advance(1);
    Shoot("console-release-copies");
    Click("consoleReleaseConfirm");
    Advance(30);
    Shoot("console-release-rating");
    Click("consoleReleaseOpenAnalysis");
    Advance(1);
    Shoot("console-release-analysis-inputs");
    Click("consoleAnalysisPoints");
    Advance(1);
    Shoot("console-release-analysis-points");
}

TEST_F(Screenshots, ConsolesHistoryViews)
{
    ASSERT_TRUE(EnterNewGame());
    const char* titles[] = { "Lumen Deck", "Quartz Box", "Tin Cube Pocket Edition Deluxe With A Very Long Name" };
    // Goes up by 1.25 for each console, so the three start from 6.5, 7.75 and 9.
    float rating = 6.5f;
    for (const char* title : titles) {
        PlayerConsole console = ShotConsole(title);
        console.rating = rating;
        rating += 1.25f;
        console.releaseDate = "14.03.1998";
        console.revenue = { 420000, 910000, 1240000, 760000, 380000 };
        console.profit = 2'300'000;
        console.copiesSold = 14000;
        console.expenses = 1'450'000;
        console.awards = { "platform_of_the_year.1998" };
        ConsoleRatingController::CalculateRatingAndReviews(console);
        // The text is asked for without naming a console, so it belongs to the calculation just
        // made. The two calls must stay together inside the loop, or a console would be stored
        // with the analysis of another one.
        console.ratingAnalysis = ConsoleRatingController::GetRatingAnalysisString();
        CompanyDataController::AddConsole(console);
    }
    QQuickItem* view = Find("consolesHistory", false);
    ASSERT_NE(view, nullptr);
    // The view keeps its controller in the property "history". Calling open on that shows the page
    // without a click on whatever leads to it in play.
    QObject* history = view->property("history").value<QObject*>();
    ASSERT_TRUE(QMetaObject::invokeMethod(history, "open"));
    Advance(1);
    Shoot("consoles-history-details");
    Click("consolesHistoryOpenFeatures");
    Advance(0.6);
    Shoot("consoles-history-features");
    Click("consolesHistoryBack");
    Click("consolesHistoryOpenStatistics");
    Advance(0.6);
    Shoot("consoles-history-statistics");
    Click("consolesHistoryBack");
    Click("consolesHistoryOpenList");
    Advance(0.6);
    Shoot("consoles-history-list");
    // The same button puts the list away again, so that the button for the analysis can be
    // reached.
    Click("consolesHistoryOpenList");
    Click("consolesHistoryOpenAnalysis");
    Advance(0.6);
    Click("consoleAnalysisPoints");
    Advance(0.6);
    Shoot("consoles-history-analysis");
}

// The games history of a long career, page by page, and the engines history of its engines.
TEST_F(Screenshots, GamesAndEnginesHistories)
{
    ASSERT_TRUE(EnterNewGame());
    Researches::Instance().ResearchNextLevel("target_audience");
    const std::vector<std::string> names = { "Driftwood", "Saltglass Engine Two With A Name That Runs Long" };
    for (std::size_t i = 0; i < names.size(); ++i) {
        GameEngine engine;
        engine.name = names[i];
        // The first engine has coding 0 and graphics 1, the second 3 and 3, so the two pages do
        // not look alike.
        engine.codingLevel = static_cast<std::int32_t>(i * 3);
        engine.graphicsLevel = static_cast<std::int32_t>(i * 2 + 1);
        engine.graphicsTechnologies
            = i == 0 ? std::vector<std::int32_t> { 0, 1, 2 } : std::vector<std::int32_t> { 1, 2, 3, 4, 5 };
        engine.supportedFeatures = { DataManager::GetFeatures().front().key, DataManager::GetFeatures().back().key };
        engine.releaseDate = i == 0 ? "02.02.1997" : "11.09.2004";
        CompanyDataController::AddEngine(engine);
    }
    const char* themes[] = { "space", "pirates", "fantasy", "detectives" };
    const char* sizes[] = { "Small", "Medium", "AAA" };
    // Twenty games, one a year from 1996 to 2015. The remainders give neighbouring games different
    // themes, sizes, audiences and technologies: game 19 has themes 3 and 0, so the list wraps
    // round at its end.
    for (int year = 0; year < 20; ++year) {
        Game game;
        game.title = year == 19 ? "Copper Comet: The Long Voyage Home Deluxe Anniversary Edition"
                                : "Tidewrack Saga " + std::to_string(year + 1);
        game.themes = { themes[year % 4], themes[(year + 1) % 4] };
        game.genres = { "action", "adventure" };
        game.platforms = year == 19 ? std::vector<std::string> { "pc", "halcyon_two", "fox_spark", "vela_aurora" }
                                    : std::vector<std::string> { "pc" };
        game.gameSize = sizes[year % 3];
        game.targetAudience = year % 2 == 0 ? "adults" : "kids";
        // The one before the last is all text: it has no picture.
        game.graphicsTechnology = year == 18
            ? std::string("text")
            : std::string(DataManager::GRAPHICS_TECHNOLOGIES[static_cast<std::size_t>(1 + year % 8)]);
        // The first ten games use engine 0 and the other ten engine 1, so both engines added above
        // have games to their name.
        game.engine = year < 10 ? 0 : 1;
        game.technology = 200 + year * 60;
        game.design = 180 + year * 50;
        game.gameplay = 100 + year * 20;
        game.visuals = 90 + year * 25;
        game.narrative = 80 + year * 15;
        game.polish = 70 + year * 10;
        game.price = 19.99f + static_cast<float>(year);
        // Runs from 4.25 to 9.25 and starts again after six games.
        game.rating = 4.25f + static_cast<float>(year % 6);
        // One year in five makes a loss: year 1 gives -710,000 and year 6 gives -2,260,000, while
        // year 2 gives a profit of 1,020,000.
        game.profit = (year % 5 == 1 ? -1 : 1) * (400'000 + year * 310'000);
        game.copiesSold = 20'000 + year * 9'000;
        game.expenses = 600'000 + year * 120'000;
        game.revenue = { 120'000, 340'000, 510'000, 430'000, 300'000, 180'000, 90'000, 40'000 };
        // The last sold for most of a year: its columns are narrow.
        if (year == 19) {
            game.revenue.clear();
            // Sales climb for six weeks and then fall: 40,000 in week 0, 490,000 in week 5,
            // 580,000 in week 6 and 85,000 in week 39. The floor of zero would come into play from
            // week 42, beyond the end of this loop.
            for (std::int64_t week = 0; week < 40; ++week)
                game.revenue.push_back(
                    40'000 + (week < 6 ? week * 90'000 : std::max<std::int64_t>(0, 540'000 - (week - 6) * 15'000)));
        }
        game.mechanicsAndFeatures = { DataManager::GetFeatures().front().key, DataManager::GetFeatures().back().key };
        game.keyConceptFeatures
            = { DataManager::GetKeyFeatures().front().key, DataManager::GetKeyFeatures().back().key };
        game.soundTechnology = "sound_surround_audio";
        game.cloudFeatures = { "cloud_saves" };
        game.logo = CustomImageController::GetDefaultGameLogo(themes[year % 4]);
        game.releaseDate = "14.03." + std::to_string(1996 + year);
        if (year == 19)
            game.awards = { "game_of_the_year." + std::to_string(1996 + year),
                "best_medium_game." + std::to_string(1996 + year) };
        // The rating comes after the fields it may draw on, and the analysis text straight after
        // the rating, since it is read from the last calculation. The game is stored last because
        // AddGame is given it with both.
        RatingController::CalculateRatingsAndReviews(game);
        game.ratingAnalysis = RatingController::GetRatingAnalysisString();
        CompanyDataController::AddGame(game);
    }
    // The games were added without a release, so the menu is asked to look again before the
    // History app is opened.
    CompanyDataController::NotifyAppMenuStateChanged();
    ASSERT_TRUE(AppsManager::OpenApp("History"));
    Advance(1);
    Shoot("games-history-left-page");
    Click("gamesHistoryAwardsButton");
    Advance(0.6);
    Shoot("games-history-awards");
    // A click on the awards themselves closes them and frees the page for the next button.
    Click("gamesHistoryAwards");
    Click("gamesHistoryOpenFeatures");
    Advance(0.6);
    Shoot("games-history-features");
    Click("gamesHistoryBack");
    Click("gamesHistoryOpenStatistics");
    Advance(0.6);
    // Rests the pointer on one week of the chart, so the picture includes what hovering a column
    // brings up.
    QTest::mouseMove(Window(), CentreOf(Get("gamesHistoryWeekPointer5")).toPoint());
    Advance(0.6);
    Shoot("games-history-statistics");
    Click("gamesHistoryBack");
    Click("gamesHistoryOpenAnalysis");
    Advance(0.6);
    Click("consoleAnalysisPoints");
    Advance(0.6);
    Shoot("games-history-analysis");
    Click("gamesHistoryBack");
    Click("gamesHistoryOpenList");
    Advance(0.6);
    Shoot("games-history-list");
    Click("gamesHistoryOpenList");
    // The history opens at the latest game, so one step back leads to the game from year 18, the
    // one with text graphics.
    Click("gamesHistoryPrevious");
    Advance(1);
    Shoot("games-history-text-game");
    AppsManager::CloseApp();
    Advance(1);

    QQuickItem* view = Find("enginesHistory", false);
    ASSERT_NE(view, nullptr);
    QObject* engines = view->property("history").value<QObject*>();
    ASSERT_TRUE(QMetaObject::invokeMethod(engines, "open"));
    Advance(1);
    Shoot("engines-history");
    Click("enginesHistoryPrevious");
    Advance(1);
    Shoot("engines-history-first");
}

// The awards ceremony of a studio whose first year saw two games out, from its title card through each winner.
TEST_F(Screenshots, AwardsCeremony)
{
    ASSERT_TRUE(EnterNewGame());
    for (const auto& [title, size, theme] :
        { std::tuple { "Tiny Lighthouse", "Small", "pirates" }, std::tuple { "Copper Comet", "Medium", "space" } }) {
        Game game;
        game.title = title;
        game.gameSize = size;
        game.rating = 8;
        game.themes = { theme };
        game.logo = CustomImageController::GetDefaultGameLogo(theme);
        // Today's date in the game, which puts both games in the year the ceremony looks back on.
        game.releaseDate = TimeController::GetDateString();
        CompanyDataController::AddGame(game);
    }
    const int year = TimeController::Year();
    // The year-end screen would stand first in the queue.
    EndYearPanel::Instance().onShowRequested.block(true);
    // Runs until the ceremony is waiting to be shown. The year sets a limit: starting in 1996, the
    // loop ends when 1998 begins, so it cannot run on for ever if the awards fail to come.
    while (!AwardsController::Instance().AfterEffectsPending() && TimeController::Year() <= year + 1)
        TimeController::Instance().Tick();
    EndYearPanel::Instance().onShowRequested.block(false);
    // The loop above can end in two ways, and this tells them apart: without a waiting ceremony
    // the pictures below would be of the office.
    ASSERT_TRUE(AwardsController::Instance().AfterEffectsPending());
    // These waits add up: the title card at 2.2, the reveal at 5.7 and the first winner at 9.7. A
    // change to the ceremony's timing has to be followed here.
    Advance(2.2);
    Shoot("awards-title-card");
    Advance(3.5);
    Shoot("awards-reveal-midway");
    Advance(4.0);
    Shoot("awards-best-indie-game");
    // The names stand in the order in which the ceremony presents its prizes, since nothing else
    // links a picture to its prize. A prize added or moved there has to be added or moved here.
    // The wait after each click covers the whole reveal.
    for (const char* name : { "awards-best-medium-game", "awards-game-of-the-year", "awards-platform-of-the-year",
             "awards-company-of-the-year" }) {
        Click("awardsContinue");
        Advance(8.5);
        Shoot(name);
    }
}

} // namespace brannoch::testing
