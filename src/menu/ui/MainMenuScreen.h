/*
 * Declares the QML type through which the main menu reads its animator and passes it clicks. Apart
 * from the constant version, the properties are read from the animator at the moment QML asks and
 * are not copied here. QML therefore stays current only through the two change signals.
 */
#pragma once

#include "menu/MainMenuAnimator.h"
#include "menu/ui/MenuPanel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

/// The main menu: the hub from which the player founds, continues and manages companies. It owns the menu scene's
/// frame and shows its gamepad, overlays and version.
class MainMenuScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(qreal gamepadHeight READ gamepadHeight NOTIFY gamepadChanged)
    Q_PROPERTY(qreal gamepadX READ gamepadX NOTIFY gamepadChanged)
    Q_PROPERTY(qreal gamepadRotation READ gamepadRotation NOTIFY gamepadChanged)
    Q_PROPERTY(qreal gamepadScale READ gamepadScale NOTIFY gamepadChanged)
    Q_PROPERTY(qreal gamepadClickScale READ gamepadClickScale NOTIFY gamepadChanged)
    Q_PROPERTY(int gamepadStage READ gamepadStage NOTIFY gamepadChanged)
    Q_PROPERTY(qreal transitionOpacity READ transitionOpacity NOTIFY overlaysChanged)
    Q_PROPERTY(bool transitionActive READ transitionActive NOTIFY overlaysChanged)
    Q_PROPERTY(bool backgroundOverlay READ backgroundOverlay NOTIFY overlaysChanged)

public:
    explicit MainMenuScreen(QObject* parent = nullptr);
    ~MainMenuScreen() override;

    QString version() const;
    // The gamepad getters share one signal, so a change to one value makes QML read all of them
    // again.
    qreal gamepadHeight() const { return _animator->GetGamepad().height; }
    qreal gamepadX() const { return _animator->GetGamepad().x; }
    qreal gamepadRotation() const { return _animator->GetGamepad().rotation; }
    qreal gamepadScale() const { return _animator->GetGamepad().scale; }
    qreal gamepadClickScale() const { return _animator->GetGamepad().clickScale; }
    int gamepadStage() const { return _animator->GamepadStage(); }
    qreal transitionOpacity() const { return _animator->TransitionOverlay().Alpha(); }
    bool transitionActive() const { return _animator->TransitionOverlay().Active(); }
    bool backgroundOverlay() const { return _animator->BackgroundOverlayActive(); }

    // Gives the animator the panel's own MenuPage; null is ignored. The type is written with its
    // namespace because moc records it as text and QML looks it up by that text.
    Q_INVOKABLE void showPanel(brannoch::MenuPanel* panel);
    Q_INVOKABLE void closePanel(brannoch::MenuPanel* panel);
    Q_INVOKABLE void gamepadClick();
    Q_INVOKABLE void quit();
    /// Saves and opens the data editor scene.
    Q_INVOKABLE void openDataManagement();
    /// Leaves for the developer tools, saving first.
    Q_INVOKABLE void openDevTools();

Q_SIGNALS:
    void gamepadChanged();
    void overlaysChanged();

private:
    // Set in the constructor and not replaced, so the getters use it without a null check.
    std::unique_ptr<MainMenuAnimator> _animator;
    // Kept so that the destructor can cut it: dropping a sigc::connection leaves its slot
    // connected.
    sigc::connection _gamepad;
    sigc::connection _overlays;
};

} // namespace brannoch
