#pragma once

#include "core/scenes/SceneLoader.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <map>
#include <string>

namespace brannoch {

/// The window's place for the current scene: a QML loader that builds a scene's page. A scene's components are made
/// with its page and destroyed when the next scene replaces it. Pages are built in one go between two frames: the
/// scenes so far build in a few milliseconds, and Qt's background building stalls under a driven animation clock.
class SceneHost final : public QObject, public SceneLoader {
public:
    static constexpr const char* StartupScene = "Startup";

    SceneHost();

    /// The loader item of the window that shows the scene.
    void Attach(QObject* loader);
    /// Shows `scene` at once (the first scene of the program).
    bool OpenNow(const std::string& scene);

    bool BeginLoad(const std::string& scene) override;
    float Progress() const override;
    bool Finished() const override;

private:
    void Place(const QUrl& page);

    QPointer<QObject> _loader;
    std::map<std::string, QUrl> _pages;
    bool _placing = false;
};

} // namespace brannoch
