#include "app/GameProgram.h"

#include "app/FrameSource.h"
#include "app/SceneHost.h"
#include "core/cloud/CloudSavesController.h"
#include "core/cloud/CloudServicesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/SaveServiceSaving.h"
#include "core/scenes/ScenesController.h"
#include "core/utility/BackgroundTasks.h"
#include "core/utility/MainThreadDispatcher.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "interface/audio/MusicController.h"
#include "interface/screen/CanvasScaleController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/import/QtImageCodec.h"
#include "interface/ui/screen/DisplaySurface.h"
#include "interface/ui/sprites/SpriteImageProvider.h"
#include "platform/audio/NoHapticDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/config/Config.h"
#include "platform/files/Paths.h"
#include "platform/images/ImageCodec.h"
#include "platform/log/Log.h"
#include "platform/services/FolderGameService.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <chrono>
#include <thread>

Q_IMPORT_QML_PLUGIN(Brannoch_KitPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_MenuPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_TimePlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_DebugPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_FinancesPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_HudPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_DesktopPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_StudioPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_DevelopmentPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_MarketPlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_ChroniclePlugin)
Q_IMPORT_QML_PLUGIN(Brannoch_AppPlugin)

namespace brannoch {

namespace {
void LoadFonts()
{
    QDirIterator it(":/fonts", QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).isFile() && QFontDatabase::addApplicationFont(path) < 0)
            Log::Warning("Cannot load the font " + path.toStdString());
    }
    QFont font("Inter");
    font.setPixelSize(24);
    QGuiApplication::setFont(font);
}

/// The game's emblem as the windows' icon, sharp at each size the window system draws it.
void SetProgramIcon()
{
    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256, 512 })
        icon.addFile(QStringLiteral(":/pictures/icon/brannoch-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

/// How long quitting waits for the cloud copy of the saves to be uploaded.
constexpr std::chrono::seconds QuitUploadLimit { 5 };

bool UploadsOnLeaving()
{
    return SavesController::GetIntSetting("cloud_saves_mode", 0) == 1;
}

/// Saves when the program goes to the background, loses focus or quits, and uploads the saves then when the player
/// chose so. A save that fails is logged and reported; the game goes on, and the files it did not reach keep their
/// last whole version. Quitting waits for the upload's result, up to a limit, running the main thread's share of it.
void SaveOnLeaving(QObject* context, MainThreadDispatcher& dispatcher)
{
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, context, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            return;
        SavesController::SaveGuarded("Saving when the game lost focus");
        if (UploadsOnLeaving())
            CloudSavesController::SaveToCloud(nullptr);
        if (state == Qt::ApplicationSuspended)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, context, [&dispatcher] {
        SavesController::SaveGuarded("Saving on quit");
        if (!UploadsOnLeaving() || !CloudServicesController::IsAuthenticated())
            return;
        CloudSavesController::UploadBeforeQuit(QuitUploadLimit, [&dispatcher] { dispatcher.RunPending(); });
    });
}

/// The game service the configuration names: a folder that holds the saved game, the achievements and the scores;
/// with none, the player stays signed out.
void InstallGameService()
{
    const std::string folder = Config::Get().Service("game_service_folder");
    if (folder.empty())
        return;
    GameService::Install(std::make_unique<FolderGameService>(folder));
    Log::Info("The game service keeps its data in the configured folder");
}
} // namespace

GameProgram::GameProgram()
    : _saves(std::make_unique<SavesController>())
    , _dispatcher(std::make_unique<MainThreadDispatcher>())
    , _sceneHost(std::make_unique<SceneHost>())
    , _sceneSaving(std::make_unique<SaveServiceSaving>())
    , _scenes(std::make_unique<ScenesController>(*_sceneHost, _sceneSaving.get()))
{ }

GameProgram::~GameProgram()
{
    _tweens.disconnect();
    _reloads.disconnect();
    _uploads.disconnect();
    BackgroundTasks::WaitAll(); // a packing that runs finishes its archive before the program ends
    SavesController::FinishHeldSave(); // a save asked while that packing read the saves
}

bool GameProgram::Start(Options options)
{
    try {
        Config::Load();
    } catch (const ConfigError& error) {
        Log::Error(error.what());
        _startProblem = error.what();
        return false;
    }
    // Only a valid configuration reaches the saves: without its key nothing is read or written.
    if (!Guarded("Reading the settings", [this] { _saves->LoadSettings(); }))
        return false;
    InstallGameService();
    _cloudServices = std::make_unique<CloudServicesController>();
    _cloudSaves = std::make_unique<CloudSavesController>();
    // "cloud_saves_mode" 2 uploads after every save.
    _uploads = SavesController::OnCloudUploadRequested().connect([] { CloudSavesController::SaveToCloud(nullptr); });
    SaveOnLeaving(&_engine, *_dispatcher);
    // A backup restored in the game scene is played at once: the scene loads again from the restored slot.
    _reloads = SavesController::OnGameSceneReloadRequested().connect([] { ScenesController::LoadMainScene(); });
    if (options.windowed)
        SavesController::SetBoolSetting(CanvasScaleController::KeyFullScreen, false);
    if (options.referenceScale)
        SavesController::SetIntSetting(CanvasScaleController::KeyUiScaling, 100);
    LoadFonts();
    SetProgramIcon();
    static QtImageCodec imageCodec; // the player's pictures, read and written for the whole run
    ImageCodec::Install(&imageCodec);
    // The output opens in the background; sounds played before it is open are not heard.
    _audioDevice = std::make_unique<SdlAudioDevice>();
    _audio = std::make_unique<AudioController>(*_audioDevice);
    _audio->AddSounds(Paths::Resources() / "Sounds");
    _hapticDevice = std::make_unique<NoHapticDevice>();
    _haptics = std::make_unique<HapticController>(*_hapticDevice);
    _music = std::make_unique<MusicController>(
        _audioDevice->Music(), MusicController::Folders { Paths::Resources(), Paths::DataFolder() });
    _tweens = FrameClock::Instance().onFrame.connect([](double seconds) { Tweener::Instance().Update(seconds); });

    DisplaySurface::Prepare();
    _engine.addImportPath("qrc:/qt/qml");
    _engine.addImageProvider(QStringLiteral("sprite"), new SpriteImageProvider);
    _engine.addImageProvider(
        QStringLiteral("preview"), new SpriteImageProvider(SpriteImageProvider::Source::GamePreviews));
    _engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brannoch/App/qml/Main.qml")));
    if (_engine.rootObjects().isEmpty())
        return false;
    _window = qobject_cast<QQuickWindow*>(_engine.rootObjects().constFirst());
    if (!_window)
        return false;
    _frames = new FrameSource(_window, std::move(options.clock));

    _sceneHost->Attach(_window->findChild<QObject*>("sceneLoader"));
    if (!_sceneHost->OpenNow(options.firstScene)) {
        Log::Error("No scene named " + options.firstScene);
        return false;
    }
    return true;
}

} // namespace brannoch
