#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <deque>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

class AnimatedElement;
class CircularMenu;
class MenuAppButton;
class UIPanel;

/// The desktop of the game scene: the launcher in either layout, the way back to the main menu and the one-time
/// layout choice. Its page names its parts; the screen hands them to the launcher's rules and forwards the
/// player's taps, presses and the Escape key.
class DesktopScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList keys READ keys CONSTANT)
    Q_PROPERTY(bool bottomLayout READ bottomLayout NOTIFY stateChanged)
    Q_PROPERTY(int layoutChoice READ layoutChoice NOTIFY stateChanged)
    /// The diameter of a launcher button.
    Q_PROPERTY(qreal buttonSize READ buttonSize CONSTANT)

public:
    explicit DesktopScreen(QObject* parent = nullptr);
    ~DesktopScreen() override;

    QStringList keys() const;
    bool bottomLayout() const;
    int layoutChoice() const;
    static qreal buttonSize() { return 96; }

    /// Takes the named parts below `root` and starts the launcher.
    Q_INVOKABLE void attach(QQuickItem* root);

    Q_INVOKABLE void desktopTap(qreal x, qreal y);
    Q_INVOKABLE void desktopPressed();
    Q_INVOKABLE void desktopReleased();
    Q_INVOKABLE void openApp(int index);
    Q_INVOKABLE void lockClicked(int index, bool bar);
    Q_INVOKABLE void submenuClicked(int index);
    Q_INVOKABLE void cancelProject();
    Q_INVOKABLE void confirmCancelProject();
    Q_INVOKABLE void homePressed();
    Q_INVOKABLE void homeReleased();
    Q_INVOKABLE void homeClicked();
    Q_INVOKABLE void chooseLayout(int option);
    Q_INVOKABLE void confirmLayout();
    /// Applies a changed layout setting (the settings page).
    Q_INVOKABLE void refreshLayout();
    /// The tutorial has ended, finished or skipped: the layout choice is offered when it has not been made.
    Q_INVOKABLE void tutorialFinished();

Q_SIGNALS:
    void stateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QQuickWindow* window);
    void Collect(QQuickItem* item);
    QQuickItem* Part(const QString& name) const;

    std::unique_ptr<CircularMenu> _menu;
    std::deque<MenuAppButton> _buttons;
    std::unique_ptr<UIPanel> _cancelPanel;
    QHash<QString, QPointer<QQuickItem>> _parts;
    QPointer<QQuickWindow> _window;
    AnimatedElement* _overlay = nullptr;
    AnimatedElement* _barHint = nullptr;
    QMetaObject::Connection _windowChange;
    sigc::connection _apps;
    sigc::connection _loaded;
};

} // namespace brannoch
