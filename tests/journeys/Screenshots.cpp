// One picture of every screen and state, written when BRANNOCH_SCREENSHOTS names a folder (scripts/screenshots).
#include "journeys/GraphicsPanels.h"
#include "journeys/Journey.h"

#include <QDir>
#include <QQuickWindow>

namespace brannoch::testing {

class Screenshots : public Journey {
protected:
    void SetUp() override
    {
        _folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
        if (_folder.isEmpty())
            GTEST_SKIP() << "set BRANNOCH_SCREENSHOTS to a folder";
        QDir().mkpath(_folder);
        Journey::SetUp();
    }
    void Shoot(const QString& name) { Screenshot(_folder + "/" + name + ".png"); }
    void ResizeTo(QSize size)
    {
        Window()->resize(size);
        AdvanceUntil([&] { return Window()->contentItem()->size() == QSizeF(size); });
        Advance(0.3);
    }
    void OpenGraphics()
    {
        OpenGraphicsSettings(TheGame().Engine(), Get("canvas"), Find("mainMenu"));
        Advance(0.3);
    }

private:
    QString _folder;
};

TEST_F(Screenshots, MainMenu)
{
    Advance(1.0);
    Shoot("main-menu");
}

TEST_F(Screenshots, MainMenuAtEachWindowSize)
{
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
        Click(change.back);
    }
    Click("graphicsPreset_0");
    Advance(0.3);
    Shoot("graphics-low");
}

TEST_F(Screenshots, InterfaceScales)
{
    OpenGraphics();
    for (int i = 0; i < 5; ++i)
        Click("interfaceScaleDown");
    Advance(0.3);
    Shoot("interface-scale-60");
    for (int i = 0; i < 12; ++i)
        Click("interfaceScaleUp");
    Advance(0.3);
    Shoot("interface-scale-120");
}

} // namespace brannoch::testing
