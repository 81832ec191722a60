#include "app/SceneHost.h"

#include "core/scenes/ScenesController.h"
#include "platform/memory/FreedMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>

namespace brannoch {

SceneHost::SceneHost()
{
    _pages[StartupScene] = QUrl("qrc:/qt/qml/Brannoch/App/qml/StartupScene.qml");
    _pages[ScenesController::MainMenuScene] = QUrl("qrc:/qt/qml/Brannoch/Menu/ui/MainMenu.qml");
    _pages[ScenesController::GameScene] = QUrl("qrc:/qt/qml/Brannoch/App/qml/GameScene.qml");
    _pages[ScenesController::DataManagementScene] = QUrl("qrc:/qt/qml/Brannoch/Tools/ui/data/DataManagement.qml");
    _pages[ScenesController::DevToolsScene] = QUrl("qrc:/qt/qml/Brannoch/Tools/ui/DevTools.qml");
}

void SceneHost::Attach(QObject* loader)
{
    _loader = loader;
}

bool SceneHost::OpenNow(const std::string& scene)
{
    const auto page = _pages.find(scene);
    if (page == _pages.end() || !_loader)
        return false;
    Place(page->second);
    return true;
}

bool SceneHost::BeginLoad(const std::string& scene)
{
    const auto page = _pages.find(scene);
    if (page == _pages.end() || !_loader)
        return false;
    // The scene that asks for the change may be the one that leaves: replace it once its call has returned.
    _placing = true;
    const QUrl url = page->second;
    QMetaObject::invokeMethod(
        this, [this, url] { Place(url); }, Qt::QueuedConnection);
    return true;
}

void SceneHost::Place(const QUrl& page)
{
    _placing = false;
    if (!_loader)
        return;
    // Loading the scene that shows already makes it anew (the menu after an import, the game after a backup was
    // restored in it), so clear the loader first. The loader lets its old scene go later: that scene and the
    // components it holds must be gone before the new one makes its own.
    _loader->setProperty("source", QUrl());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _loader->setProperty("source", page);
    // The old scene's objects are gone and the new one's are made: what the change let go is free in between. The
    // script engine collects the garbage of both now, while the change covers the window, rather than in a frame of
    // play a few seconds on, where its stop-the-world marking would show.
    if (QQmlEngine* engine = qmlEngine(_loader))
        engine->collectGarbage();
    FreedMemory::Release();
}

float SceneHost::Progress() const
{
    if (_placing || !_loader)
        return 0;
    return _loader->property("progress").toFloat();
}

bool SceneHost::Finished() const
{
    if (_placing || !_loader)
        return false;
    const int status = _loader->property("status").toInt();
    return status == QQmlComponent::Ready || status == QQmlComponent::Error;
}

} // namespace brannoch
