#pragma once

#include "interface/hud/BackgroundWork.h"

#include <QPointer>
#include <QQuickItem>

namespace brannoch {

/// A ring of the kit as the HUD's rules move it; gone with its item, it moves nothing.
class QuickRing final : public ProgressRing {
public:
    explicit QuickRing(QQuickItem* ring)
        : _ring(ring)
    { }

    void SetValue(float value) override
    {
        if (_ring)
            QMetaObject::invokeMethod(_ring, "setValue", Q_ARG(QVariant, QVariant(static_cast<double>(value))));
    }
    void ValueTransition(float value, float time) override
    {
        if (_ring)
            QMetaObject::invokeMethod(_ring, "valueTransition", Q_ARG(QVariant, QVariant(static_cast<double>(value))),
                Q_ARG(QVariant, QVariant(static_cast<double>(time))));
    }

private:
    QPointer<QQuickItem> _ring;
};

} // namespace brannoch
