#include "app/Game.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace {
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
    QGuiApplication::setApplicationName("Brannoch");
    QGuiApplication::setOrganizationName("Brannoch");
    QGuiApplication::setApplicationVersion(BRANNOCH_VERSION);
    QGuiApplication application(argc, argv);

    brannoch::Game game;
    if (!game.Start({}))
        return game.StartProblem().empty() ? 1 : ShowStartProblem(game.StartProblem());
    return QGuiApplication::exec();
}
