// Measures the first frame after launch and the frame rate of the main menu in a 1920 x 1080 window.
#include "app/Game.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QGuiApplication application(argc, argv);
    brannoch::Game game;
    if (!game.Start({}))
        return 1;
    QQuickWindow* window = game.Window();
    window->resize(1920, 1080);

    double firstFrame = -1;
    int frames = 0;
    QElapsedTimer measuring;
    // The game opens on the start-up scene, which hands over to the menu after about 3.5 s.
    constexpr double warmUp = 5.0;
    constexpr double measured = 5.0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (firstFrame < 0) {
            firstFrame = static_cast<double>(sinceLaunch.nsecsElapsed()) / 1e6;
            QTimer::singleShot(static_cast<int>(warmUp * 1000), [&] { measuring.start(); });
        }
        if (measuring.isValid())
            ++frames;
        window->update();
    });
    QTimer::singleShot(static_cast<int>((warmUp + measured) * 1000 + 500), [&] {
        const double seconds = static_cast<double>(measuring.nsecsElapsed()) / 1e9;
        std::printf("first_frame %.0f ms\n", firstFrame);
        std::printf("menu_fps_1080p %.1f fps\n", seconds > 0 ? frames / seconds : 0.0);
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
