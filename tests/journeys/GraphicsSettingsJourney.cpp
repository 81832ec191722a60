/*
 * Works the graphics settings with the mouse and checks them from three sides: the stored values,
 * the properties of the interface items and pictures grabbed from the window. The fixture fixes
 * the window at 1920 by 1080, so canvas sizes and shares of changed pixels have a known base, and
 * Open shows the panel with the menu hidden. Tests let time pass with Advance between an action
 * and its check, because the changes are animated or drawn in later frames. The software renderer
 * needs a process of its own, so one test starts this program again and a second fixture runs only
 * there.
 */
#include "core/saves/SavesController.h"
#include "interface/graphics/GraphicsPerformanceController.h"
#include "interface/screen/CanvasScaleController.h"
#include "journeys/Journey.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {

namespace {
using Graphics = GraphicsPerformanceController;

/// The share of pixels that differ between two pictures of the same size.
double Difference(const QImage& a, const QImage& b)
{
    // Pictures that cannot be compared count as wholly different. Past this line both have the
    // same size and are not null, which also keeps the division at the end from dividing by zero.
    if (a.size() != b.size() || a.isNull())
        return 1;
    // One format of 32 bits a pixel for both, so that a scan line can be read as an array of QRgb
    // whatever format the grab came in.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    // Every second pixel of every second row is enough: a 1920 by 1080 picture gives 960 * 540 =
    // 518,400 samples.
    for (int row = 0; row < x.height(); row += 2) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); column += 2) {
            const int d = std::abs(qRed(p[column]) - qRed(q[column])) + std::abs(qGreen(p[column]) - qGreen(q[column]))
                + std::abs(qBlue(p[column]) - qBlue(q[column]));
            // A step of one in each channel adds up to 3 and still counts as equal; a sum of 4 is
            // a difference. Tiny rounding in the blending is thus not taken for a change.
            differing += d > 3 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / ((x.width() / 2.0) * (x.height() / 2.0));
}
} // namespace

class GraphicsSettingsJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the lines below would use a window that may not be there.
        if (HasFatalFailure())
            return;
        // Full screen goes first, because a full-screen window takes its size from the screen and
        // not from resize.
        CanvasScaleController::SetFullScreen(false);
        Advance(0.1);
        Window()->resize(1920, 1080);
        Advance(0.1);
    }
    // May return null when the panel could not be made, so the tests assert on it before they
    // click. The menu is hidden to leave only the panel and the ground in the pictures.
    QQuickItem* Open()
    {
        QQuickItem* panel = ShowQml("GraphicsSettingsPanel { anchors.centerIn: parent }", false);
        if (QQuickItem* menu = Find("mainMenu"))
            menu->setVisible(false);
        Advance(0.2);
        return panel;
    }
    // The wait lets a choice just clicked reach the screen before the grab.
    QImage Picture()
    {
        Advance(0.2);
        return Window()->grabWindow();
    }
    // Reads the blur's running count before and after one second and returns the difference.
    // Without a blur it gives -1, which differs from the 0 of a blur that rests, so neither check
    // for refreshes nor the one for none can pass by mistake.
    int RefreshesOverOneSecond()
    {
        QQuickItem* backdrop = Find("background", false);
        QObject* blur = nullptr;
        for (QQuickItem* child : backdrop->childItems()) {
            // The blur is recognised by having this property at all: a property that an object
            // lacks comes back as an invalid variant.
            if (child->property("refreshes").isValid())
                blur = child;
        }
        if (!blur)
            return -1;
        const int before = blur->property("refreshes").toInt();
        Advance(1.0);
        return blur->property("refreshes").toInt() - before;
    }
};

TEST_F(GraphicsSettingsJourney, ChoosingAPresetStoresItAndTheScreenShowsIt)
{
    ASSERT_NE(Open(), nullptr);
    Click("graphicsPreset_0");
    EXPECT_EQ(Graphics::Read(), *GraphicsSettings::Preset(GraphicsSettings::Low));
    EXPECT_EQ(Get("graphicsAnimatedBackgrounds_0")->property("selected").toBool(), true);
    EXPECT_EQ(Get("graphicsBlurUpdateRate_0")->property("selected").toBool(), true);

    // One value changed by hand no longer fits the low preset, so the mark moves from button 0 to
    // button 3. Choosing a preset again takes it back from there.
    Click("graphicsDownsample_3");
    EXPECT_EQ(SavesController::GetIntSetting(Graphics::KeyDownsample, 0), 3);
    EXPECT_TRUE(Get("graphicsPreset_3")->property("selected").toBool());
    EXPECT_FALSE(Get("graphicsPreset_0")->property("selected").toBool());

    Click("graphicsPreset_1");
    // Written out value by value and not taken from Preset, so that a change to the preset itself
    // fails here.
    EXPECT_EQ(Graphics::Read(), (GraphicsSettings { 0, 2, true, 1, 60, true }));
    EXPECT_FALSE(Get("graphicsPreset_3")->property("selected").toBool());
    EXPECT_TRUE(Get("graphicsPreset_1")->property("selected").toBool());
}

TEST_F(GraphicsSettingsJourney, EachGraphicsSettingChangesThePicture)
{
    ASSERT_NE(Open(), nullptr);
    Click("graphicsPreset_2");
    // Moving backgrounds change the picture over time; still ones do not. The rest is tested on a still ground,
    // so that only the setting under test changes the picture.
    const QImage earlier = Picture();
    Advance(2.0);
    EXPECT_GT(Difference(earlier, Picture()), 0.01) << "animated backgrounds";
    Click("graphicsAnimatedBackgrounds_0");
    const QImage still = Picture();
    Advance(2.0);
    // Of 518,400 samples at most 51 may differ. The limit is not zero, to leave room for a few
    // stray pixels, yet it lies a hundred times below what the moving ground must exceed.
    EXPECT_LT(Difference(still, Picture()), 0.0001) << "a still background stands still";

    struct Change {
        const char* choice;
        const char* back;
    };
    for (const Change change : { Change { "graphicsBlurMode_0", "graphicsBlurMode_1" },
             Change { "graphicsRefraction_0", "graphicsRefraction_2" },
             Change { "graphicsRefraction_1", "graphicsRefraction_2" },
             Change { "graphicsDownsample_3", "graphicsDownsample_0" },
             Change { "graphicsEdgeGlint_0", "graphicsEdgeGlint_1" } }) {
        // Taken anew for each choice, and each choice is undone at the end of the round, so that
        // one setting's effect does not count towards the next. The limit of 0.0005 asks for at
        // least 260 changed samples.
        const QImage before = Picture();
        Click(change.choice);
        EXPECT_GT(Difference(before, Picture()), 0.0005) << change.choice;
        Click(change.back);
    }
}

TEST_F(GraphicsSettingsJourney, TheBlurRefreshesNoMoreOftenThanItsRateNorThanTheGroundChanges)
{
    ASSERT_NE(Open(), nullptr);
    Click("graphicsBlurUpdateRate_0");
    const int slow = RefreshesOverOneSecond();
    Click("graphicsBlurUpdateRate_1");
    const int ground = RefreshesOverOneSecond();
    Click("graphicsBlurUpdateRate_4");
    const int fast = RefreshesOverOneSecond();
    EXPECT_GT(slow, 0);
    EXPECT_LE(slow, 21);
    // Whole-number arithmetic: with slow at 20 the bound is 20 * 5 / 4 = 25, so the ground's own
    // rate has to reach 26. This shows that the rate setting holds the blur back and not the
    // ground.
    EXPECT_GT(ground, slow * 5 / 4);
    // The ground is drawn anew 30 times a second: a faster blur would only draw the same picture again.
    EXPECT_LE(fast, 31);
    // Two refreshes of slack, since the two counted seconds need not begin at the same point
    // between refreshes.
    EXPECT_GE(fast, ground - 2);
    Click("graphicsAnimatedBackgrounds_0");
    // Lets a refresh caused by the click itself pass before counting begins. A still ground gives
    // the blur nothing new to draw.
    Advance(0.1);
    EXPECT_EQ(RefreshesOverOneSecond(), 0);
}

TEST_F(GraphicsSettingsJourney, InterfaceScaleAppliesAtOnceAndSmallerGivesMoreRoom)
{
    ASSERT_NE(Open(), nullptr);
    QQuickItem* canvas = Get("canvas");
    EXPECT_EQ(Get("interfaceScaleValue")->property("text").toString(), "100 %");
    const double before = canvas->width();
    EXPECT_NEAR(before, 1920, 0.5);

    Click("interfaceScaleDown");
    EXPECT_EQ(SavesController::GetIntSetting(CanvasScaleController::KeyUiScaling, 0), 95);
    // The canvas is the window divided by the scale: 1920 / 0.95 is about 2021 units, so smaller
    // controls gain about 101 units of width.
    EXPECT_NEAR(canvas->width(), 1920 / 0.95, 0.5);
    EXPECT_GT(canvas->width(), before);

    // Twenty clicks are more than the way from 95 to 120 needs. The later ones land on a button at
    // its limit and must not push the value further.
    for (int i = 0; i < 20; ++i)
        Click("interfaceScaleUp");
    EXPECT_EQ(Get("interfaceScaleValue")->property("text").toString(), "120 %");
    EXPECT_FALSE(Get("interfaceScaleUp")->isEnabled());
    // 1080 / 1.2 = 900 units, the least height the panel has to fit into at this window size.
    EXPECT_NEAR(canvas->height(), 1080 / 1.2, 0.5);
    // The panel still fits the largest interface.
    QQuickItem* panel = Get("graphicsSettingsPanel");
    EXPECT_LE(panel->width(), canvas->width());
    EXPECT_LE(panel->height(), canvas->height());
}

TEST_F(GraphicsSettingsJourney, TheFrameCounterShowsWhenSwitchedOn)
{
    ASSERT_NE(Open(), nullptr);
    // While switched off the counter does not exist at all; it is not merely hidden.
    EXPECT_EQ(Find("fpsText"), nullptr);
    Click("displayShowFps_1");
    Advance(0.5);
    QQuickItem* counter = Get("fpsText");
    ASSERT_NE(counter, nullptr);
    // Virtual frames are 16 ms long: 62.5 frames a second, which rounds to 62 or 63 as the sums of their lengths fall.
    const QString shown = counter->property("text").toString();
    EXPECT_TRUE(shown == "62 fps" || shown == "63 fps") << shown.toStdString();
    Click("displayShowFps_0");
    EXPECT_EQ(Find("fpsText"), nullptr);
}

TEST_F(GraphicsSettingsJourney, TheWindowResizesFrom720pTo4K)
{
    // The last size is narrower in shape than 16:9. There the width decides: holding 1920 units in
    // 1280 pixels needs a scale of at most about 0.667, which makes the canvas at least 1536 units
    // high.
    for (const QSize size : { QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160), QSize(1280, 1024) }) {
        Window()->resize(size);
        // The window system may apply a new size later than the call, so the test waits until the
        // scene has taken it. Measuring at once could read the previous size.
        ASSERT_TRUE(AdvanceUntil([&] { return Window()->contentItem()->size() == QSizeF(size); })) << size.width();
        Advance(0.1);
        QQuickItem* canvas = Get("canvas");
        const double fit = canvas->scale();
        EXPECT_NEAR(canvas->width() * fit, size.width(), 1) << size.width();
        EXPECT_NEAR(canvas->height() * fit, size.height(), 1) << size.width();
        // The canvas holds at least the reference area of the interface scale.
        EXPECT_GE(canvas->width() + 0.5, 1920);
        EXPECT_GE(canvas->height() + 0.5, 1080);
        QQuickItem* quit = Get("quitButton");
        // Mapped to the scene, the lower right corner includes the canvas scale and can be
        // compared with window pixels.
        const QPointF corner = quit->mapToScene(QPointF(quit->width(), quit->height()));
        EXPECT_LE(corner.x(), size.width());
        EXPECT_LE(corner.y(), size.height());
    }
}

} // namespace brannoch::testing

namespace brannoch::testing {

/// The same journey on Qt's software renderer, which has no shaders. The renderer is chosen once per process, so
/// the test runs in a second process of this program.
class WithoutShadersJourney : public Journey {
protected:
    void SetUp() override
    {
        // Comes before the base SetUp, so a process with the usual renderer skips without setting
        // up a journey, and the test body does not run.
        if (qEnvironmentVariable("QT_QUICK_BACKEND") != "software")
            GTEST_SKIP() << "runs in its own process, started by SoftwareRenderer.DrawsPlainGlass";
        Journey::SetUp();
    }
};

TEST(SoftwareRenderer, DrawsPlainGlass)
{
    // Keeps the second process from starting a third, should this test ever be chosen there as
    // well.
    if (qEnvironmentVariable("QT_QUICK_BACKEND") == "software")
        GTEST_SKIP() << "this is the second process";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set only in the copy handed to the child; this process keeps its own renderer.
    environment.insert("QT_QUICK_BACKEND", "software");
    child.setProcessEnvironment(environment);
    // The child writes straight to this program's output, so a failure inside it can be read in
    // the same log.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(
        QCoreApplication::applicationFilePath(), { "--gtest_filter=WithoutShadersJourney.*", "--gtest_brief=1" });
    // Two minutes at most. When the time runs out the test ends here, and the QProcess destructor
    // kills the child.
    ASSERT_TRUE(child.waitForFinished(120000));
    // Checked beside the exit code, because that code means something only after a normal exit.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
}

TEST_F(WithoutShadersJourney, PanelsArePlainTranslucentGlassAndTheGroundStillMoves)
{
    // Proves that the environment variable took effect. On another renderer the rest would say
    // nothing about running without shaders.
    ASSERT_EQ(Window()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    QQuickItem* panel = ShowQml("GraphicsSettingsPanel { anchors.centerIn: parent }");
    ASSERT_NE(panel, nullptr);
    Advance(0.5);
    EXPECT_FALSE(panel->property("glass").toBool());
    const QImage before = Window()->grabWindow();
    Advance(3.0);
    const QImage after = Window()->grabWindow();
    EXPECT_FALSE(before.isNull());
    // The whole pictures are compared here, so one changed pixel is enough, whereas Difference
    // measures a share.
    EXPECT_NE(before, after);
    Click("graphicsPreset_0");
    EXPECT_EQ(GraphicsPerformanceController::Read(), *GraphicsSettings::Preset(GraphicsSettings::Low));
    // A picture is kept only when the variable names a folder.
    if (const QString folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS"); !folder.isEmpty())
        Window()->grabWindow().save(folder + "/graphics-settings-software.png");
}

} // namespace brannoch::testing

namespace brannoch::testing {

TEST_F(GraphicsSettingsJourney, TheGroundDriftsAgainstThePointer)
{
    QObject* parallax = nullptr;
    // children() also lists objects that are not visual items, which childItems() would leave out.
    for (QObject* child : Get("background")->children()) {
        if (child->property("offsetX").isValid())
            parallax = child;
    }
    ASSERT_NE(parallax, nullptr);
    // The glows follow the pointer gradually, so the offset is read a second after the move. Half
    // the window's height keeps the vertical position the same for both readings.
    const auto offsetWithPointerAt = [&](int x) {
        QTest::mouseMove(Window(), QPoint(x, Window()->height() / 2));
        Advance(1.0);
        return parallax->property("offsetX").toDouble();
    };
    const double left = offsetWithPointerAt(100);
    // The idle sway can set the two readings at most 6 pixels apart, from -3 to 3, so a difference
    // above 20 has to come from the pointer. A larger offset on the left means that the glows move
    // against it.
    const double right = offsetWithPointerAt(Window()->width() - 100);
    // The pointer moves the glows up to 18 pixels either way; the idle sway only 3.
    EXPECT_GT(left - right, 20) << "the glows drift away from the pointer";
}

TEST_F(GraphicsSettingsJourney, AGlassButtonSwellsOnHoverSettlesWhileHeldAndLetsGoWhenLeft)
{
    ASSERT_NE(Open(), nullptr);
    QQuickItem* button = Get("interfaceScaleUp");
    ASSERT_NE(button, nullptr);
    QObject* look = nullptr;
    // The scale sits on a child object of the button, recognised by its scaleX property.
    for (QObject* child : button->children()) {
        if (child->property("scaleX").isValid())
            look = child;
    }
    ASSERT_NE(look, nullptr);
    EXPECT_DOUBLE_EQ(look->property("scaleX").toDouble(), 1);

    const QPoint centre = CentreOf(button).toPoint();
    QTest::mouseMove(Window(), centre);
    Advance(0.4);
    EXPECT_NEAR(look->property("scaleX").toDouble(), 1.03, 1e-4);

    // Pressing under the pointer brings the button from 1.03 down to 1.02, still larger than at
    // rest, so the held look differs from both other states.
    QTest::mousePress(Window(), Qt::LeftButton, {}, centre);
    Advance(0.6);
    EXPECT_NEAR(look->property("scaleY").toDouble(), 1.02, 1e-4); // the held look

    // Sliding off while held returns it to rest, and letting go elsewhere is no click.
    QTest::mouseMove(Window(), centre + QPoint(0, 300));
    Advance(0.5);
    EXPECT_NEAR(look->property("scaleY").toDouble(), 1, 1e-4);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, centre + QPoint(0, 300));
    Advance(0.3);
    // A click on this button would raise the interface scale, so a value still at 100 shows that
    // the release elsewhere did not count.
    EXPECT_EQ(SavesController::GetIntSetting(CanvasScaleController::KeyUiScaling, 0), 100);
}

} // namespace brannoch::testing
