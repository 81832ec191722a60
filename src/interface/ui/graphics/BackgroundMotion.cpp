/*
 * Follows the switch for animated backgrounds: it registers once QML has set the object's
 * properties, takes the setting through ApplySetting, and unregisters on destruction.
 */
#include "BackgroundMotion.h"

#include "interface/graphics/AnimatedBackgroundsController.h"

namespace brannoch {

BackgroundMotion::BackgroundMotion(QObject* parent)
    : QObject(parent)
{ }

BackgroundMotion::~BackgroundMotion()
{
    AnimatedBackgroundsController::Unregister(this);
}

void BackgroundMotion::componentComplete()
{
    AnimatedBackgroundsController::Register(this);
}

void BackgroundMotion::ApplySetting(bool enabled)
{
    if (_animated == enabled)
        return;
    _animated = enabled;
    Q_EMIT animatedChanged();
}

QColor BackgroundMotion::tint() const
{
    // The still tint needs both useTint and a stopped background; otherwise defaultTint holds.
    return _useTint && !_animated ? _disabledTint : _defaultTint;
}

} // namespace brannoch
