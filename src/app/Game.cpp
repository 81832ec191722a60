/*
 * Brings the game up in order: configuration, fonts, tween updates, then the QML window and its
 * frame source. Start gives up with false when the configuration, the page or the window fails.
 * Once running, each frame passes from the window through FrameSource and FrameClock to the
 * Tweener.
 */
#include "app/Game.h"

#include "app/FrameSource.h"
#include "core/saves/SavesController.h"
#include "interface/animation/Tweener.h"
#include "interface/ui/screen/DisplaySurface.h"
#include "platform/config/Config.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Brannoch_KitPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_MenuPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_AppPlugin)

namespace brannoch {

namespace {
void LoadFonts()
{
    QDirIterator it(":/fonts", QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The iterator also yields folders, which are skipped; a font that fails to load costs a
        // warning, not the start.
        if (QFileInfo(path).isFile() && QFontDatabase::addApplicationFont(path) < 0)
            Log::Warning("Cannot load the font " + path.toStdString());
    }
    QFont font("Inter");
    font.setPixelSize(24);
    QGuiApplication::setFont(font);
}
} // namespace

Game::Game()
    : _saves(std::make_unique<SavesController>())
{ }

Game::~Game()
{
    // The frame clock is shared, so a connection left behind would update the tweener twice per
    // frame once another Game started.
    _tweens.disconnect();
}

bool Game::Start(Options options)
{
    try {
        Config::Load();
    } catch (const ConfigError& error) {
        Log::Error(error.what());
        return false;
    }
    LoadFonts();
    _tweens = FrameClock::Instance().onFrame.connect([](double seconds) { Tweener::Instance().Update(seconds); });

    DisplaySurface::Prepare();
    _engine.addImportPath("qrc:/qt/qml");
    _engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brannoch/App/qml/Main.qml")));
    if (_engine.rootObjects().isEmpty())
        return false;
    _window = qobject_cast<QQuickWindow*>(_engine.rootObjects().constFirst());
    if (!_window)
        return false;
    // The window is its QObject parent and deletes it.
    _frames = new FrameSource(_window, std::move(options.clock));
    return true;
}

} // namespace brannoch
