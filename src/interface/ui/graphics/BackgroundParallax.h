#pragma once

#include "interface/graphics/UiParallaxController.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The ground's parallax: on a desktop the glows drift a little against the pointer, with a slow idle sway. The
/// pointer is the last one the window's mouse events told, so that a frame asks the display server nothing.
class BackgroundParallax : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(double offsetX READ offsetX NOTIFY offsetChanged)
    Q_PROPERTY(double offsetY READ offsetY NOTIFY offsetChanged)
    /// The item whose `shift` it sets at every frame: the offset as a share of the item's size. Written from here, it
    /// makes no script object for each frame.
    Q_PROPERTY(QObject* shiftTarget READ shiftTarget WRITE setShiftTarget NOTIFY shiftTargetChanged)

public:
    explicit BackgroundParallax(QObject* parent = nullptr);
    ~BackgroundParallax() override;

    /// The window whose pointer it follows.
    QObject* window() const { return _window; }
    void setWindow(QObject* window);
    bool running() const { return _running; }
    void setRunning(bool running);
    /// The layer's offset from rest, in window pixels.
    double offsetX() const;
    double offsetY() const;
    QObject* shiftTarget() const { return _shiftTarget; }
    void setShiftTarget(QObject* target);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void windowChanged();
    void runningChanged();
    void offsetChanged();
    void shiftTargetChanged();

private:
    void Frame(double seconds);
    void Moved();

    UiParallaxController _parallax;
    QPointer<QWindow> _window;
    QPointer<QObject> _shiftTarget;
    /// Where the pointer was last seen, in the window's coordinates.
    QPointF _pointer;
    bool _running = false;
    double _time = 0;
    sigc::connection _frames;
};

} // namespace brannoch
