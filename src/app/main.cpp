#include "app/GameProgram.h"
#include "platform/memory/FreedMemory.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSocketNotifier>
#include <csignal>
#include <unistd.h>

namespace {
int quitPipe[2] = { -1, -1 };

/// A request to end the program from outside (logging out, Ctrl+C in a terminal) quits like the Quit button, so the
/// settings and the game are saved. The handler only writes a byte; the main thread does the rest.
void QuitOnTerminationSignals(QGuiApplication& application)
{
    if (::pipe(quitPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] { QGuiApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = [](int) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

/// A plain window that tells the player why the game cannot start, for a problem they can mend (a configuration
/// file). It needs nothing of the game, so it shows even when the game's own start failed.
int ShowStartProblem(const std::string& problem)
{
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("problem", QString::fromStdString(problem));
    engine.loadData(R"qml(
        import QtQuick
        import QtQuick.Window
        Window {
            width: 960; height: 400; visible: true; color: "#10142b"; title: "Brannoch"
            Text {
                anchors.fill: parent; anchors.margins: 48
                color: "#f4f7ff"; font.pixelSize: 24; wrapMode: Text.Wrap; textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                text: problem
            }
        })qml");
    return engine.rootObjects().isEmpty() ? 1 : (QGuiApplication::exec(), 1);
}
} // namespace

int main(int argc, char* argv[])
{
    brannoch::FreedMemory::ShareThreadPools();
    QGuiApplication::setApplicationName("Brannoch");
    QGuiApplication::setOrganizationName("Brannoch");
    QGuiApplication::setApplicationVersion(BRANNOCH_VERSION);
    // The installed desktop entry's name, so that a desktop shows the game's window under its entry and icon.
    QGuiApplication::setDesktopFileName("games.brannoch.brannoch");
    QGuiApplication application(argc, argv);

    QuitOnTerminationSignals(application);

    brannoch::GameProgram game;
    if (!game.Start({}))
        return game.StartProblem().empty() ? 1 : ShowStartProblem(game.StartProblem());
    return QGuiApplication::exec();
}
