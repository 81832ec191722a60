#include "DisplaySurface.h"

#include "core/saves/SavesController.h"
#include "interface/graphics/FrameRateSettings.h"
#include "interface/ui/ScreenGuard.h"

#include <QSurfaceFormat>

namespace brannoch {

void DisplaySurface::Prepare()
{
    Guarded("DisplaySurface", [] {
        if (!SavesController::Exists())
            return;
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSwapInterval(FrameRateSettings::SwapInterval());
        QSurfaceFormat::setDefaultFormat(format);
    });
}

} // namespace brannoch
