#pragma once

#include "interface/graphics/LumenpaneButtonAnimator.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

/// The lighter glass effect for QML buttons: the button tells it hover and press, it gives back the glass look and
/// the scale to draw. Hidden or disabled, it returns to its rest look.
class LumenpaneAnimator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int preset READ preset WRITE setPreset NOTIFY presetChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(double brightness READ brightness NOTIFY lookChanged)
    Q_PROPERTY(double flatten READ flatten NOTIFY lookChanged)
    Q_PROPERTY(double opacity READ opacity NOTIFY lookChanged)
    Q_PROPERTY(double scale READ scale NOTIFY lookChanged)

public:
    explicit LumenpaneAnimator(QObject* parent = nullptr);
    ~LumenpaneAnimator() override;

    int preset() const { return static_cast<int>(_animator->preset); }
    void setPreset(int preset);
    bool hovered() const { return _hovered; }
    void setHovered(bool hovered);
    bool pressed() const { return _pressed; }
    void setPressed(bool pressed);
    bool active() const { return _active; }
    void setActive(bool active);

    double brightness() const { return _animator->Shown().brightness; }
    double flatten() const { return _animator->Shown().flatten; }
    /// The glass's foreground opacity relative to its rest (1 at rest).
    double opacity() const { return _animator->Shown().opacity; }
    double scale() const { return _animator->Shown().scale; }

Q_SIGNALS:
    void presetChanged();
    void hoveredChanged();
    void pressedChanged();
    void activeChanged();
    void lookChanged();

private:
    std::unique_ptr<LumenpaneButtonAnimator> _animator;
    sigc::connection _look;
    bool _hovered = false;
    bool _pressed = false;
    bool _active = true;
};

} // namespace brannoch
