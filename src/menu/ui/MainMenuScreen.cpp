#include "menu/ui/MainMenuScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "menu/MainMenu.h"

#include <QCoreApplication>

namespace brannoch {

MainMenuScreen::MainMenuScreen(QObject* parent)
    : QObject(parent)
{ }

QString MainMenuScreen::version() const
{
    return QString::fromStdString(VersionLabel());
}

void MainMenuScreen::quit()
{
    Guarded("MainMenuScreen::quit", [] { QCoreApplication::quit(); });
}

} // namespace brannoch
