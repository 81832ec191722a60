#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

class GameWorld;

/// The game scene's root: it makes the studio's world when the scene's page is built, loads it from the slot
/// before the first frame, and shows the load-failure panel when that fails. The panel's two ways out are the
/// support mail and the main menu.
class GameSceneScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded CONSTANT)
    Q_PROPERTY(bool failed READ failed CONSTANT)
    Q_PROPERTY(QString failureText READ failureText CONSTANT)

public:
    explicit GameSceneScreen(QObject* parent = nullptr);
    ~GameSceneScreen() override;

    bool loaded() const { return _loaded; }
    bool failed() const { return !_loaded; }
    QString failureText() const { return _failureText; }

    Q_INVOKABLE void contactSupport();
    Q_INVOKABLE void backToMenu();

private:
    std::unique_ptr<GameWorld> _world;
    bool _loaded = false;
    QString _failureText;
};

} // namespace brannoch
