#include "DisplaySurface.h"

#include "core/saves/SavesController.h"
#include "interface/graphics/FrameRateSettings.h"
#include "interface/ui/ScreenGuard.h"

#include "platform/log/Log.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>

namespace brannoch {

void DisplaySurface::Prepare()
{
    // Without OpenGL the window would not open at all: draw with Qt's software renderer instead, where the glass
    // falls back to plain translucent panels.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !QOpenGLContext().create()) {
        Log::Warning("No OpenGL: the interface is drawn without glass effects");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    Guarded("DisplaySurface", [] {
        if (!SavesController::Exists())
            return;
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSwapInterval(FrameRateSettings::SwapInterval());
        QSurfaceFormat::setDefaultFormat(format);
    });
}

} // namespace brannoch
