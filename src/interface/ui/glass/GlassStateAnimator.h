#pragma once

#include "interface/graphics/LiquidGlassStateAnimator.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

/// Lets a glass button of the interface answer the pointer like liquid glass. Its button tells it whether the
/// pointer is over it and pressed; it gives back the look to draw: scale, the glass channels and the body's height.
class GlassStateAnimator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(double scaleX READ scaleX NOTIFY lookChanged)
    Q_PROPERTY(double scaleY READ scaleY NOTIFY lookChanged)
    Q_PROPERTY(double tintScale READ tintScale NOTIFY lookChanged)
    Q_PROPERTY(double brightness READ brightness NOTIFY lookChanged)
    Q_PROPERTY(double vibrancy READ vibrancy NOTIFY lookChanged)
    Q_PROPERTY(double elevation READ elevation NOTIFY lookChanged)

public:
    explicit GlassStateAnimator(QObject* parent = nullptr);
    ~GlassStateAnimator() override;

    bool hovered() const { return _hovered; }
    void setHovered(bool hovered);
    bool pressed() const { return _pressed; }
    void setPressed(bool pressed);
    bool active() const { return _active; }
    void setActive(bool active);

    double scaleX() const { return _look.transform.x; }
    double scaleY() const { return _look.transform.y; }
    /// How much whiter the body is than at rest: the glass image's foreground opacity over its resting value.
    double tintScale() const;
    double brightness() const { return _look.brightness; }
    double vibrancy() const { return _look.vibrancy; }
    double elevation() const { return _look.elevation; }

Q_SIGNALS:
    void hoveredChanged();
    void pressedChanged();
    void activeChanged();
    void lookChanged();

private:
    std::unique_ptr<LiquidGlassStateAnimator> _animator;
    GlassState _look;
    bool _hovered = false;
    bool _pressed = false;
    bool _active = true;
    sigc::connection _lookChanged;
    sigc::connection _frames;
};

} // namespace brannoch
