// Measures the first frame after launch and the frame rates of the menu and the graphics settings, each with the
// glass on the high preset unless named otherwise.
#include "app/GameProgram.h"
#include "interface/graphics/GraphicsPerformanceController.h"
#include "platform/files/Paths.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
struct Phase {
    const char* name;
    std::function<void()> prepare;
};

QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

int main(int argc, char* argv[])
{
    using namespace brannoch;
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QGuiApplication application(argc, argv);
    // A data folder of its own: the figures neither read nor change the player's settings.
    QTemporaryDir data;
    Paths::SetDataFolder(data.path().toStdString());
    GameProgram game;
    GameProgram::Options options;
    options.windowed = true; // the figures are for a window of a known size
    if (!game.Start(std::move(options)))
        return 1;
    QQuickWindow* window = game.Window();
    window->resize(1920, 1080);
    GraphicsPerformanceController::ApplyPreset(GraphicsSettings::High);

    QQuickItem* settings = nullptr;
    const std::vector<Phase> phases {
        { "menu_fps_1080p", [] {} },
        { "menu_fps_1080p_low", [] { GraphicsPerformanceController::ApplyPreset(GraphicsSettings::Low); } },
        { "settings_fps_1080p",
            [&] {
                GraphicsPerformanceController::ApplyPreset(GraphicsSettings::High);
                QQmlComponent component(&game.Engine());
                component.setData("import Brannoch.Kit\nGraphicsSettingsPanel { anchors.centerIn: parent }", QUrl());
                QQuickItem* canvas = FindItem(window->contentItem(), "canvas");
                settings = qobject_cast<QQuickItem*>(component.create());
                if (settings && canvas) {
                    settings->setParentItem(canvas);
                    settings->setParent(canvas);
                }
            } },
        { "settings_fps_2160p", [&] { window->resize(3840, 2160); } },
    };

    double firstFrame = -1;
    int frames = 0;
    std::size_t phase = 0;
    QElapsedTimer measuring;
    // The game opens on the start-up scene, which hands over to the menu after about 3.5 s; later phases only
    // let their change settle.
    constexpr int firstWarmUpMs = 5000;
    constexpr int warmUpMs = 1500;
    constexpr int measuredMs = 4000;
    std::function<void()> run = [&] {
        phases[phase].prepare();
        QTimer::singleShot(phase == 0 ? firstWarmUpMs : warmUpMs, [&] {
            frames = 0;
            measuring.start();
            QTimer::singleShot(measuredMs, [&] {
                const double seconds = static_cast<double>(measuring.nsecsElapsed()) / 1e9;
                std::printf("%s %.1f fps\n", phases[phase].name, seconds > 0 ? frames / seconds : 0.0);
                std::fflush(stdout);
                measuring.invalidate();
                if (++phase < phases.size())
                    run();
                else
                    QGuiApplication::quit();
            });
        });
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (firstFrame < 0) {
            firstFrame = static_cast<double>(sinceLaunch.nsecsElapsed()) / 1e6;
            std::printf("first_frame %.0f ms\n", firstFrame);
            std::fflush(stdout);
            run();
        }
        if (measuring.isValid())
            ++frames;
        window->update();
    });
    return QGuiApplication::exec();
}
