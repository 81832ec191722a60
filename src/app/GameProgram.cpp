#include "app/GameProgram.h"

#include "app/FrameSource.h"
#include "app/SceneHost.h"
#include "core/adverts/AdsController.h"
#include "core/cloud/CloudSavesController.h"
#include "core/cloud/CloudServicesController.h"
#include "core/mods/ModdingManager.h"
#include "core/saves/SavesController.h"
#include "core/scenes/SaveServiceSaving.h"
#include "core/scenes/ScenesController.h"
#include "core/services/CrashlyticsTools.h"
#include "core/services/RemoteConfigController.h"
#include "core/text/LanguageController.h"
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
#include "platform/documents/DocumentDatabase.h"
#include "platform/documents/WebDocuments.h"
#include "platform/files/Paths.h"
#include "platform/images/ImageCodec.h"
#include "platform/log/Log.h"
#include "platform/mail/CurlMailClient.h"
#include "platform/services/FolderGameService.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"
#include "platform/web/CurlWebClient.h"
#include "platform/web/SystemBrowser.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QResource>
#include <QUrl>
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
        if (!QFileInfo(path).isFile())
            continue;
        // The fonts are stored whole in the program, so the font database reads them where they lie: a font named
        // by its path would be copied into memory once when added and again for each face opened from it.
        const QResource resource(path);
        const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
            : resource.uncompressedData();
        if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0)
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

/// The mail server and account from the "services" settings; never logged.
MailSettings MailSettingsFromConfig()
{
    const Config& config = Config::Get();
    MailSettings settings;
    settings.host = config.Service("mail_host");
    if (const std::string port = config.Service("mail_port"); !port.empty()) {
        try {
            settings.port = std::stoi(port);
        } catch (const std::exception&) {
            Log::Warning("The mail port is not a number; the default port is used.");
        }
    }
    settings.account = config.Service("mail_account");
    settings.password = config.Service("mail_password");
    settings.recipient = config.Service("mail_recipient");
    settings.caFile = config.Service("mail_ca_file");
    return settings;
}

void PostToMainThread(std::function<void()> action)
{
    MainThreadDispatcher::Enqueue(std::move(action));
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
    StopServices();
    _tweens.disconnect();
    _reloads.disconnect();
    _uploads.disconnect();
    BackgroundTasks::WaitAll(); // a packing that runs finishes its archive before the program ends
    SavesController::FinishHeldSave(); // a save asked while that packing read the saves
}

void GameProgram::InstallOutsideServices()
{
    auto web = std::make_unique<CurlWebClient>(PostToMainThread);
    _webClient = web.get();
    WebClient::Install(std::move(web));
    MailSettings mail = MailSettingsFromConfig();
    if (mail.Complete()) {
        auto client = std::make_unique<CurlMailClient>(std::move(mail), PostToMainThread);
        _mailClient = client.get();
        MailClient::Install(std::move(client));
    } else {
        MailClient::Install(nullptr);
    }
    SystemBrowser::Install([](const std::string& address) {
        if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode)))
            Log::Warning("The system could not open a link.");
    });
    _remoteConfig = std::make_unique<RemoteConfigController>(Config::Get().Service("remote_config_address"));
    _installedServices = true;
}

void GameProgram::StartServices(bool ownServices)
{
    if (!ownServices)
        InstallOutsideServices();
    CrashlyticsTools::Start();
    _crashKeys = SavesController::OnCrashReportKey().connect(
        [](const std::string& key, const std::string& value) { CrashlyticsTools::SetCustomKey(key, value); });
    LanguageController::SetCrashReportKeySink(
        [](const std::string& key, const std::string& value) { CrashlyticsTools::SetCustomKey(key, value); });
    if (const std::string language = LanguageController::CurrentLanguage(); !language.empty())
        CrashlyticsTools::SetCustomKey("language", language);
}

void GameProgram::StopServices()
{
    _crashKeys.disconnect();
    LanguageController::SetCrashReportKeySink({});
    if (_installedServices)
        SystemBrowser::Install({});
    _installedServices = false;
    // A request under way ends within its time limit; its answer is dropped with the clients. A test may have
    // replaced a client meanwhile; the replaced one waited for its requests when it went.
    const bool ownWeb = _webClient && &WebClient::Current() == _webClient;
    const bool ownMail = _mailClient && &MailClient::Current() == _mailClient;
    if (ownWeb)
        _webClient->WaitAll();
    if (ownMail)
        _mailClient->WaitAll();
    _remoteConfig.reset();
    if (ownWeb)
        WebClient::Install(nullptr);
    if (ownMail)
        MailClient::Install(nullptr);
    _webClient = nullptr;
    _mailClient = nullptr;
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
    StartServices(options.ownServices);
    _mods = std::make_unique<ModdingManager>();
    _scenes->SetModsLoader([](std::function<void()> done) {
        const int slot = SavesController::GetSaveId();
        if (slot < 0) {
            ModdingManager::Instance().UnloadMods();
            done();
            return;
        }
        ModdingManager::LoadModsIEnumerator(ModdingManager::SlotModsFolder(slot), done);
    });
    // The community pages read the studio's database when one is configured, else the documents shipped with the game.
    if (const std::string documents = Config::Get().Service("documents_address"); !documents.empty())
        DocumentDatabase::Install(std::make_unique<WebDocuments>(documents));
    // A backup restored in the game scene is played at once: the scene loads again from the restored slot.
    _reloads = SavesController::OnGameSceneReloadRequested().connect([] { ScenesController::LoadMainScene(); });
    if (options.windowed)
        SavesController::SetBoolSetting(CanvasScaleController::KeyFullScreen, false);
    if (options.referenceScale)
        SavesController::SetIntSetting(CanvasScaleController::KeyUiScaling, 100);
    if (options.settingsRead)
        options.settingsRead();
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
    _ads = std::make_unique<AdsController>();

    DisplaySurface::Prepare();
    _engine.addImportPath("qrc:/qt/qml");
    _engine.addImageProvider(QStringLiteral("sprite"), new SpriteImageProvider);
    _engine.addImageProvider(
        QStringLiteral("preview"), new SpriteImageProvider(SpriteImageProvider::Source::GamePreviews));
    _engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brannoch/App/qml/Main.qml")));
    // The engine sets up its file selector as it first loads. It would look for a variant folder of each URL it
    // resolves (several file system checks each time); the game has no variants, and a rich label resolves its
    // pictograms at every change of its text, so that a counting figure paid for them at every frame.
    for (QQmlAbstractUrlInterceptor* interceptor : _engine.urlInterceptors())
        _engine.removeUrlInterceptor(interceptor);
    if (_engine.rootObjects().isEmpty())
        return false;
    _window = qobject_cast<QQuickWindow*>(_engine.rootObjects().constFirst());
    if (!_window)
        return false;
    DisplaySurface::Configure(*_window);
    _frames = new FrameSource(_window, std::move(options.clock));

    _sceneHost->Attach(_window->findChild<QObject*>("sceneLoader"));
    if (!_sceneHost->OpenNow(options.firstScene)) {
        Log::Error("No scene named " + options.firstScene);
        return false;
    }
    return true;
}

} // namespace brannoch
