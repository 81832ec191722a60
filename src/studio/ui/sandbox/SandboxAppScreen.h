#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The sandbox app: the balance, research points and fans to type in, the speeds of the clock and of development
/// on sliders, and the two shortcuts of the research tree. Nothing applies before the confirm.
class SandboxAppScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(double balance READ balance NOTIFY changed)
    Q_PROPERTY(double researchPoints READ researchPoints NOTIFY changed)
    Q_PROPERTY(double fans READ fans NOTIFY changed)
    /// Slider positions, 0 to 1.
    Q_PROPERTY(qreal timeSpeed READ timeSpeed NOTIFY changed)
    Q_PROPERTY(qreal developmentSpeed READ developmentSpeed NOTIFY changed)

public:
    explicit SandboxAppScreen(QObject* parent = nullptr);

    bool unlocked() const;
    double balance() const { return _balance; }
    double researchPoints() const { return _researchPoints; }
    double fans() const { return _fans; }
    qreal timeSpeed() const { return _timeSpeed; }
    qreal developmentSpeed() const { return _developmentSpeed; }

    /// The rows show the live values.
    Q_INVOKABLE void open();
    /// "x1.3" for a slider position.
    Q_INVOKABLE QString sliderText(qreal position) const;
    Q_INVOKABLE void confirm(
        double balance, double researchPoints, double fans, qreal timeSpeed, qreal developmentSpeed);
    Q_INVOKABLE void researchAll();
    Q_INVOKABLE void unlockAll();

    /// A slider position and the multiplier it stands for.
    static float Multiplier(qreal position);
    static qreal Position(float multiplier);

Q_SIGNALS:
    void changed();

private:
    double _balance = 0;
    double _researchPoints = 0;
    double _fans = 0;
    qreal _timeSpeed = 0;
    qreal _developmentSpeed = 0;
};

} // namespace brannoch
