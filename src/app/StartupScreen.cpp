#include "app/StartupScreen.h"

#include "core/cloud/CloudSavesController.h"
#include "core/scenes/ScenesController.h"

namespace brannoch {

StartupScreen::StartupScreen(QObject* parent)
    : QObject(parent)
    // Start-up signs in, when a service is set up, and fetches the cloud copy of the saves.
    , _controller(ScenesController::Instance(), ScenesController::Instance().Saving(), CloudSavesController::Instance())
{
    _connections.push_back(_controller.onChanged.connect([this] { Q_EMIT changed(); }));
    _connections.push_back(_spinner.onChanged.connect([this] { Q_EMIT spinnerChanged(); }));
    _connections.push_back(_controller.onLoadingBar.connect([this](bool shown, float seconds) {
        if (shown)
            _spinner.Show(seconds);
        else
            _spinner.Close(seconds);
    }));
    _controller.Start();
}

StartupScreen::~StartupScreen()
{
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

} // namespace brannoch
