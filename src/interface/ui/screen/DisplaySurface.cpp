#include "DisplaySurface.h"

#include "core/saves/SavesController.h"
#include "interface/graphics/FrameRateSettings.h"
#include "interface/ui/ScreenGuard.h"

#include "platform/log/Log.h"

#include <QOpenGLContext>
#include <QQuickGraphicsConfiguration>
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
    // The scene graph packs the small pictures into one texture that it sizes after the screen: 2048 x 2048 pixels
    // for 1080p, 4096 x 4096 for 4K. The interface's pictures nearly all fit in a quarter of the smallest, and with
    // software OpenGL the whole texture is resident memory. A picture that finds no room is drawn from a texture of
    // its own.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH") && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "1024");
        qputenv("QSG_ATLAS_HEIGHT", "1024");
    }
    // The window's scene is drawn without depth testing (see Configure) and clips only with rectangles that stand
    // square to the window, which need no stencil either: a window surface without those buffers spares their
    // memory and the work of clearing them at every frame, which software OpenGL does on the processor.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    QSurfaceFormat::setDefaultFormat(format);
    Guarded("DisplaySurface", [] {
        if (!SavesController::Exists())
            return;
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSwapInterval(FrameRateSettings::SwapInterval());
        QSurfaceFormat::setDefaultFormat(format);
    });
}

void DisplaySurface::Configure(QQuickWindow& window)
{
    // The scene graph would draw opaque items front to back against a depth buffer, so that the hidden parts of those
    // behind need not be drawn. The interface is nearly all translucent: the one opaque item is the ground behind it
    // all, and with software drawing the depth written and tested for every pixel of every item costs more than the
    // hidden pixels it spares. Without it every item is drawn in the order it stands, and the picture is the same.
    QQuickGraphicsConfiguration config = window.graphicsConfiguration();
    config.setDepthBufferFor2D(false);
    window.setGraphicsConfiguration(config);
}

} // namespace brannoch
