#pragma once

#include "interface/progress/ProgressValue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

/// What a progress bar or ring of the kit shows, and its move to a new value: it follows the frame clock only while
/// a move runs, so a still bar costs nothing.
class ProgressMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ring READ ring WRITE setRing NOTIFY ringChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    // A straight bar: the track's length and thickness, and whether a rounded fill stays at least a circle.
    Q_PROPERTY(double trackLength MEMBER _trackLength NOTIFY valueChanged)
    Q_PROPERTY(double thickness MEMBER _thickness NOTIFY valueChanged)
    Q_PROPERTY(bool keepThickness MEMBER _keepThickness NOTIFY valueChanged)
    Q_PROPERTY(double fillLength READ fillLength NOTIFY valueChanged)
    // A ring: its outer radius and band width; the cap from the ring's centre (y downwards) and its gradient angle.
    Q_PROPERTY(double radius MEMBER _radius NOTIFY valueChanged)
    Q_PROPERTY(double band MEMBER _band NOTIFY valueChanged)
    Q_PROPERTY(double capX READ capX NOTIFY valueChanged)
    Q_PROPERTY(double capY READ capY NOTIFY valueChanged)
    Q_PROPERTY(double capAngle READ capAngle NOTIFY valueChanged)

public:
    explicit ProgressMotion(QObject* parent = nullptr);
    ~ProgressMotion() override;

    bool ring() const { return _ring; }
    void setRing(bool ring);
    double value() const { return _value.Value(); }
    bool moving() const { return _value.InTransition(); }

    Q_INVOKABLE void setValue(double value);
    /// Moves to `value` over `time` seconds, after `delay` seconds when one is given.
    Q_INVOKABLE void valueTransition(double value, double time = ProgressValue::DefaultTime, double delay = 0);
    Q_INVOKABLE void endAnim();

    double fillLength() const;
    double capX() const;
    double capY() const;
    double capAngle() const;

Q_SIGNALS:
    void ringChanged();
    void valueChanged();
    /// Only as a move starts or ends: the bars that bind to it are not woken at every frame of the move.
    void movingChanged();

private:
    void Follow();
    void Start(double value, double time);
    /// Tells the value, and whether it moves when that has changed.
    void Changed();

    bool _ring = false;
    bool _toldMoving = false;
    double _trackLength = 0;
    double _thickness = 0;
    bool _keepThickness = true;
    double _radius = 0;
    double _band = 0;
    ProgressValue _value;
    sigc::connection _frame;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace brannoch
