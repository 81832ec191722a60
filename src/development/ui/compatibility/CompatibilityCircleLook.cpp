/*
 * Works out what a compatibility circle shows from three inputs: value, importance and mode. A
 * setter that brings a new value runs Update, which recomputes the cached look and then emits
 * lookChanged, the one signal for inputs and results alike.
 */
#include "CompatibilityCircleLook.h"

#include "development/compatibility/CompatibilityCircle.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"

#include <algorithm>

namespace brannoch {

namespace {

CompatibilityCircle::Mode ModeOf(int mode)
{
    // Clamped before the cast because mode arrives as a plain int: 7 becomes 2 and -1 becomes 0.
    return static_cast<CompatibilityCircle::Mode>(std::clamp(mode, 0, 2));
}

} // namespace

CompatibilityCircleLook::CompatibilityCircleLook(QObject* parent)
    : QObject(parent)
{
    Update();
}

void CompatibilityCircleLook::setValue(int value)
{
    // An unchanged value stops here, so it causes no new lookChanged.
    if (value == _value)
        return;
    _value = value;
    Update();
}

void CompatibilityCircleLook::setImportance(int importance)
{
    if (importance == _importance)
        return;
    _importance = importance;
    Update();
}

void CompatibilityCircleLook::setMode(int mode)
{
    if (mode == _mode)
        return;
    _mode = mode;
    Update();
}

bool CompatibilityCircleLook::showsIcon() const
{
    // An importance of 0 or more hides the icon whatever the mode.
    return _importance < 0 && CompatibilityCircle::ShowsIcon(ModeOf(_mode));
}

bool CompatibilityCircleLook::showsText() const
{
    return CompatibilityCircle::ShowsText(ModeOf(_mode));
}

void CompatibilityCircleLook::Update()
{
    Guarded("CompatibilityCircleLook", [this] {
        const CompatibilityCircle::Look look = _importance >= 0
            ? CompatibilityCircle::ForImportance(_importance, ModeOf(_mode))
            : CompatibilityCircle::ForValue(_value, ModeOf(_mode));
        // The circle is always drawn opaque.
        _colour = ToQColor(look.colour);
        _colour.setAlphaF(1);
        _face = static_cast<int>(look.face);
        _text = QString::fromStdString(look.text);
        // Taken from the value even when an importance decides the rest.
        _percent = QString::fromStdString(CompatibilityCircle::ValueText(_value));
        _progress = look.progress;
    });
    Q_EMIT lookChanged();
}

} // namespace brannoch
