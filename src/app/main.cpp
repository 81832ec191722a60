#include "app/Game.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication::setApplicationName("Brannoch");
    QGuiApplication::setOrganizationName("Brannoch");
    QGuiApplication::setApplicationVersion(BRANNOCH_VERSION);
    QGuiApplication application(argc, argv);

    brannoch::Game game;
    if (!game.Start({}))
        return 1;
    return QGuiApplication::exec();
}
