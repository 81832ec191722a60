/*
 * Feeds QML the scene changer's overlay state without keeping a copy: each getter reads the
 * controller's current Overlay, and one relayed signal tells the bindings to read again.
 */
#include "app/LoadingOverlayScreen.h"

#include "core/scenes/ScenesController.h"

namespace brannoch {

namespace {
const ScenesController::Overlay& Overlay()
{
    return ScenesController::Instance().GetOverlay();
}
} // namespace

LoadingOverlayScreen::LoadingOverlayScreen(QObject* parent)
    : QObject(parent)
{
    _connection = ScenesController::Instance().onChanged.connect([this] { Q_EMIT changed(); });
}

LoadingOverlayScreen::~LoadingOverlayScreen()
{
    // The connected slot captures this, so it has to be cut before the object goes; a later change
    // would otherwise emit from a destroyed screen.
    _connection.disconnect();
}

bool LoadingOverlayScreen::active() const
{
    return Overlay().active;
}

qreal LoadingOverlayScreen::opacity() const
{
    return Overlay().alpha;
}

qreal LoadingOverlayScreen::progress() const
{
    return Overlay().bar;
}

QString LoadingOverlayScreen::percentage() const
{
    return QString::fromStdString(Overlay().percentage);
}

QString LoadingOverlayScreen::status() const
{
    return QString::fromStdString(Overlay().status);
}

qreal LoadingOverlayScreen::titleScale() const
{
    return Overlay().titleScale;
}

qreal LoadingOverlayScreen::black() const
{
    return Overlay().black;
}

} // namespace brannoch
