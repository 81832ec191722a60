/*
 * Tracks which tool page is open and loads the tunable values at construction.
 */
#include "DevToolsScreen.h"

#include "core/scenes/ScenesController.h"
#include "interface/ui/ScreenGuard.h"
#include "tools/TunableValuesForm.h"

namespace brannoch {

DevToolsScreen::DevToolsScreen(QObject* parent)
    : QObject(parent)
{
    // The error property is CONSTANT and has no change signal, so its text must be settled here,
    // before QML reads it.
    if (!Guarded("Loading the tunable values", [] { TunableValuesForm::LoadTable(); }))
        _error = QStringLiteral("The tunable values could not be read: the tools use the defaults");
}

void DevToolsScreen::openTool(const QString& tool)
{
    if (tool == _tool)
        return;
    _tool = tool;
    Q_EMIT toolChanged();
}

void DevToolsScreen::closeTool()
{
    // A default-constructed name stands for no open tool.
    openTool({});
}

void DevToolsScreen::goToMenu()
{
    Guarded("Leaving the developer tools", [] { ScenesController::LoadMainMenu(); });
}

} // namespace brannoch
