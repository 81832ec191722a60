/*
 * Exposes the start-up sequence to QML as read-only properties, read on demand from two sources:
 * the scene controller's view and the spinner. Each source has its own notify signal, so a turning
 * spinner does not make QML read the splash values again. The controller drives the spinner
 * through onLoadingBar, and the constructor calls Start only after the signals are connected, so
 * what is emitted during the start is heard.
 */
#pragma once

#include "core/scenes/InitializationSceneController.h"
#include "menu/LoadingBar.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The start-up scene's screen: the splash, its status line and spinner, and the black cover.
class StartupScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(int tone READ tone NOTIFY changed)
    Q_PROPERTY(int fromTone READ fromTone NOTIFY changed)
    Q_PROPERTY(qreal toneMix READ toneMix NOTIFY changed)
    Q_PROPERTY(qreal black READ black NOTIFY changed)
    Q_PROPERTY(qreal splashScale READ splashScale NOTIFY changed)
    Q_PROPERTY(qreal spinnerOpacity READ spinnerOpacity NOTIFY spinnerChanged)
    Q_PROPERTY(bool spinnerActive READ spinnerActive NOTIFY spinnerChanged)
    Q_PROPERTY(qreal spinnerRotation READ spinnerRotation NOTIFY spinnerChanged)

public:
    explicit StartupScreen(QObject* parent = nullptr);
    ~StartupScreen() override;

    QString status() const { return QString::fromStdString(_controller.GetView().status); }
    // Reordering the tone enum changes the numbers QML receives here and in fromTone.
    int tone() const { return static_cast<int>(_controller.GetView().tone); }
    int fromTone() const { return static_cast<int>(_controller.GetView().fromTone); }
    qreal toneMix() const { return _controller.GetView().toneMix; }
    qreal black() const { return _controller.GetView().black; }
    qreal splashScale() const { return _controller.GetView().splashScale; }
    qreal spinnerOpacity() const { return _spinner.Alpha(); }
    bool spinnerActive() const { return _spinner.Active(); }
    qreal spinnerRotation() const { return _spinner.Rotation(); }

Q_SIGNALS:
    void changed();
    void spinnerChanged();

private:
    // Declared before _controller, so it is built first and destroyed after it; the onLoadingBar
    // slot acts on it.
    LoadingBar _spinner;
    InitializationSceneController _controller;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
