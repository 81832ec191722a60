// Figures of the running window: the first frame after launch, the frame rates of the menu and the graphics
// settings, and, given a data folder whose settings name a slot, that slot's game scene at fast speed: the main
// thread's work per frame, the frame rate, the slowest app to open and the memory, also after many trips to the menu
// and back. The glass is on the high preset unless named otherwise. The slot's scene is set up as the figures name
// it: the studio's latest released games go back on sale until eight products are on sale.
//
// The window runs on the render loop that Qt picks for the platform, as a player's game does. The main thread's work of
// a frame is the processor time that the thread spent since the previous frame and that the synchronization with the
// render thread held it, less the drawing and the swap where they happen on the main thread (the basic render loop).
#include "app/GameProgram.h"
#include "chronicle/actions/RecentActionsController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/Game.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "interface/desktop/CircularMenu.h"
#include "interface/graphics/GraphicsPerformanceController.h"
#include "interface/hud/UIController.h"
#include "interface/tutorial/TutorialController.h"
#include "market/sales/SalesController.h"
#include "platform/files/Paths.h"
#include "platform/memory/FreedMemory.h"
#include "studio/employees/EmployeesController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <deque>
#include <fmt/format.h>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {
using namespace brannoch;

void VisitItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    visit(item);
    for (QQuickItem* child : item->childItems())
        VisitItems(child, visit);
}

QQuickItem* FindItem(QQuickItem* root, const QString& name)
{
    QQuickItem* found = nullptr;
    VisitItems(root, [&](QQuickItem* item) {
        if (!found && item->objectName() == name)
            found = item;
    });
    return found;
}

/// The resident memory of this process, in megabytes.
double ResidentMb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

/// The processor time of this process so far, on all its threads, in milliseconds.
double ProcessCpuMs()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// What each kind of thread of this process has spent so far, in milliseconds: on a processor, and waiting for one
/// while ready to run. Threads of one name (the software renderer's workers) are summed, with their count; the main
/// thread stands apart.
struct ThreadTimes {
    double runMs = 0;
    double waitMs = 0;
    int threads = 0;
};
std::map<std::string, ThreadTimes> ThreadTimesByName()
{
    std::map<std::string, ThreadTimes> times;
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        QFile schedstat(tasks.filePath(task + "/schedstat"));
        if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly))
            continue; // a thread that ended meanwhile
        // The main thread's id is the process's; other threads may carry the program's name too.
        std::string name = task.toLongLong() == QCoreApplication::applicationPid()
            ? std::string("main")
            : comm.readAll().trimmed().toStdString();
        // Numbered workers share a name: "llvmpipe-3" counts as "llvmpipe".
        if (const std::size_t dash = name.rfind('-'); dash != std::string::npos && dash + 1 < name.size()
            && std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dash) + 1, name.end(), ::isdigit))
            name.resize(dash);
        const QList<QByteArray> fields = schedstat.readAll().trimmed().split(' ');
        if (fields.size() < 2)
            continue;
        ThreadTimes& entry = times[name];
        entry.runMs += fields[0].toDouble() / 1e6;
        entry.waitMs += fields[1].toDouble() / 1e6;
        ++entry.threads;
    }
    return times;
}

/// Each kind of thread's share of a frame since `before`: its time on a processor and its time waiting for one, a
/// thread's average where there are several. A drawing worker that neither runs nor waits for much of a frame
/// waits for work: for the main thread, which prepares and presents each frame alone.
std::string ThreadShares(const std::map<std::string, ThreadTimes>& before, int frames, double wallMs)
{
    std::string text;
    if (frames <= 0)
        return text;
    for (const auto& [name, now] : ThreadTimesByName()) {
        const auto was = before.find(name);
        const double run = (now.runMs - (was == before.end() ? 0 : was->second.runMs)) / now.threads / frames;
        const double wait = (now.waitMs - (was == before.end() ? 0 : was->second.waitMs)) / now.threads / frames;
        if (run < 0.05)
            continue;
        text += fmt::format(" {}{} {:.1f} ms running, {:.1f} waiting;", name,
            now.threads > 1 ? fmt::format(" ({} threads, each)", now.threads) : "", run, wait);
    }
    return fmt::format("Of a frame's {:.1f} ms:{}", wallMs / frames, text);
}

/// Writes what the window shows to NAME.png in the folder that BRANNOCH_BENCH_SHOTS names, if any, so that one can
/// see what was measured.
void Shot(QQuickWindow& window, const std::string& name)
{
    const QByteArray folder = qgetenv("BRANNOCH_BENCH_SHOTS");
    if (folder.isEmpty())
        return;
    // Not inside the frame that is being swapped.
    QTimer::singleShot(0, &window, [&window, path = QString::fromUtf8(folder) + "/" + QString::fromStdString(name)] {
        window.grabWindow().save(path + ".png");
    });
}

/// The largest parts of the resident memory by what they map, for the error output.
/// What the allocator hands out and what it keeps free, for the error output.
std::string HeapText()
{
    const struct mallinfo2 heap = mallinfo2();
    char text[96];
    std::snprintf(text, sizeof text, "allocated %.0f MB, kept free %.0f MB",
        static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0, static_cast<double>(heap.fordblks) / 1048576.0);
    return text;
}

std::string LargestMappings()
{
    QFile maps("/proc/self/smaps");
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, double> sizes;
    QString current;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-'))
            current = fields.size() >= 6 ? QString::fromUtf8(fields[5]) : QStringLiteral("[anonymous]");
        else if (line.startsWith("Rss:") && fields.size() >= 2)
            sizes[current] += fields[1].toDouble() / 1024.0;
    }
    std::vector<std::pair<double, QString>> largest;
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        largest.emplace_back(it.value(), it.key());
    std::sort(largest.rbegin(), largest.rend());
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(6, largest.size()); ++i)
        text += " " + largest[i].second.toStdString() + " " + std::to_string(static_cast<int>(largest[i].first))
            + " MB;";
    return text;
}

void Print(const char* name, double value, const char* unit)
{
    std::printf("%s %.1f %s\n", name, value, unit);
    std::fflush(stdout);
}

/// The processor time of the calling thread so far, in milliseconds.
double ThreadCpuMs()
{
    timespec time {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Times every frame of the window: the wall time since the previous one and the main thread's work in it. With the
/// basic render loop the window is synchronized, drawn and swapped on the main thread, and its drawing and swap are
/// left out; with the threaded loop they run on the render thread, and the synchronization, which holds the main
/// thread, is counted in. The frame reaches `onFrame` on the main thread either way.
class FrameTimer {
public:
    struct Frame {
        double wallMs;
        double workMs;
    };

    explicit FrameTimer(QQuickWindow& window)
        : _window(window)
    {
        _clock.start();
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [this] {
                if (!OnMainThread())
                    _syncSince = ThreadCpuMs();
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window,
            [this] {
                if (OnMainThread())
                    _drawingSince = ThreadCpuMs();
                else
                    _syncMs.store(_syncMs.load() + ThreadCpuMs() - _syncSince);
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                if (OnMainThread()) {
                    _renderThread = false;
                    Finish(_drawingSince >= 0 ? ThreadCpuMs() - _drawingSince : 0);
                    return;
                }
                _renderThread = true;
                QMetaObject::invokeMethod(
                    &_window, [this] { Finish(0); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }

    double Now() const { return static_cast<double>(_clock.nsecsElapsed()) / 1e6; }
    /// Whether the window draws on a render thread of its own, as of the last frame.
    bool RenderThread() const { return _renderThread; }

    std::function<void(const Frame&)> onFrame;

private:
    bool OnMainThread() const { return QThread::currentThread() == _window.thread(); }

    void Finish(double drawingMs)
    {
        const double now = Now();
        const double cpu = ThreadCpuMs();
        const double work = _lastCpu >= 0 ? cpu - _lastCpu - drawingMs + _syncMs.exchange(0) : 0;
        const Frame frame { _lastFrame >= 0 ? now - _lastFrame : 0, std::max(0.0, work) };
        _lastFrame = now;
        _lastCpu = cpu;
        _drawingSince = -1;
        if (onFrame)
            onFrame(frame);
    }

    QQuickWindow& _window;
    QElapsedTimer _clock;
    double _drawingSince = -1; // the main thread's processor time when its drawing began
    double _syncSince = 0; // the render thread's, when the synchronization began
    std::atomic<double> _syncMs = 0; // the synchronizations' processor time since the last frame
    std::atomic<bool> _renderThread = false;
    double _lastCpu = -1;
    double _lastFrame = -1;
};

/// Steps that each run on the frames until they say they are done, one after the other.
class Script {
public:
    /// Called on every frame with the frame and the milliseconds since the step began; true when the step is done.
    using Step = std::function<bool(const FrameTimer::Frame&, double)>;

    void Then(Step step) { _steps.push_back(std::move(step)); }
    /// Waits `ms` of frames.
    void Wait(double ms)
    {
        Then([ms](const FrameTimer::Frame&, double since) { return since >= ms; });
    }
    /// Waits until `done` holds, giving up after `limitMs` with `what` on the error output.
    void WaitFor(std::function<bool()> done, const char* what, double limitMs = 60'000)
    {
        Then([done = std::move(done), what, limitMs](const FrameTimer::Frame&, double since) {
            if (done())
                return true;
            if (since > limitMs) {
                std::fprintf(stderr, "Gave up waiting for %s\n", what);
                QGuiApplication::exit(1);
                return true;
            }
            return false;
        });
    }
    void Do(std::function<void()> action)
    {
        Then([action = std::move(action)](const FrameTimer::Frame&, double) {
            action();
            return true;
        });
    }

    void OnFrame(const FrameTimer::Frame& frame, double now)
    {
        while (_next < _steps.size()) {
            if (_stepStart < 0)
                _stepStart = now;
            if (!_steps[_next](frame, now - _stepStart))
                return;
            ++_next;
            _stepStart = -1;
        }
        QGuiApplication::quit();
    }

private:
    std::deque<Step> _steps; // steps add steps while they run: a deque keeps the running one where it is
    std::size_t _next = 0;
    double _stepStart = -1;
};

/// Answers, as a player would, a screen that holds the clock at fast speed and asks only to be acknowledged: the
/// quarterly income of the owned companies (collected) and a random event (its first answer, or its close button),
/// and lets the clock run fast again. The buttons are looked up once, as the game scene stands.
class ScreenAnswers {
public:
    void Find(QQuickWindow& window)
    {
        _buttons.clear();
        for (const char* name : { "companiesRevenueCollect", "randomEventChoice0", "randomEventClose" })
            _buttons.emplace_back(FindItem(window.contentItem(), name));
    }
    void Answer()
    {
        for (const QPointer<QQuickItem>& button : _buttons) {
            if (button.isNull() || !button->isVisible() || !button->isEnabled())
                continue;
            std::fprintf(stderr, "Answered %s on %s\n", qPrintable(button->objectName()),
                TimeController::GetDateString().c_str());
            QMetaObject::invokeMethod(button.data(), "clicked");
            TimeController::Instance().ClickTimeButton(TimeController::SpeedFast);
            return;
        }
    }

private:
    std::vector<QPointer<QQuickItem>> _buttons;
};

/// The products on sale (games and consoles) in the scene that the frame figures name.
constexpr std::size_t ProductsOnSale = 8;

/// The studio's latest released games that are not on sale, newest first: as many as it takes for `ProductsOnSale`
/// products to be on sale.
std::vector<std::int32_t> GamesToPutBackOnSale()
{
    const SalesController& sales = SalesController::Instance();
    std::size_t onSale = sales.GetGamesOnSaleIDs().size() + sales.GetConsolesOnSaleIDs().size();
    std::vector<std::int32_t> games;
    for (std::int32_t id = CompanyDataController::GetGamesNumber() - 1; id >= 0 && onSale < ProductsOnSale; --id) {
        if (!sales.CheckGameOnSale(id)) {
            games.push_back(id);
            ++onSale;
        }
    }
    return games;
}

/// Lists the games in the loaded slot's record of what is on sale, after those already there: the game scene puts
/// them on sale as it loads. Only between scenes, while no sales component writes that record.
void ListOnSale(const std::vector<std::int32_t>& games)
{
    SalesController::Data data;
    std::string json;
    if (SavesController::TryGetFile(SalesController::FileKey, json))
        data = RecordJson::FromText<SalesController::Data>(json);
    data.gamesOnSale.insert(data.gamesOnSale.end(), games.begin(), games.end());
    SavesController::SetFile(SalesController::FileKey, RecordJson::ToText(data));
}

/// A counted frame of the measure: its main-thread work and the day that began in it, if one did.
struct WorkedFrame {
    double workMs;
    std::string date;
    bool week;
    bool month;
    /// The clock stood still or a screen covered the desk in the frame before.
    bool afterHeld;
};

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}
} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    FreedMemory::ShareThreadPools(); // as the game does
    // The render loop that Qt picks for the platform, as the game gets it when a player starts it (scripts/with-display
    // asks the journeys' basic loop); BRANNOCH_BENCH_RENDER_LOOP names another.
    if (const QByteArray loop = qgetenv("BRANNOCH_BENCH_RENDER_LOOP"); loop.isEmpty())
        qunsetenv("QSG_RENDER_LOOP");
    else
        qputenv("QSG_RENDER_LOOP", loop);
    QGuiApplication application(argc, argv);
    // A data folder of its own, unless one with a slot was given: the figures neither read nor change the player's
    // settings.
    QTemporaryDir ownData;
    const bool withSlot = argc > 1;
    Paths::SetDataFolder(withSlot ? std::string(argv[1]) : ownData.path().toStdString());
    GameProgram game;
    GameProgram::Options options;
    options.windowed = true; // the figures are for a window of a known size
    if (!game.Start(std::move(options)))
        return 1;
    QQuickWindow* window = game.Window();
    window->resize(1920, 1080);
    GraphicsPerformanceController::ApplyPreset(GraphicsSettings::High);
    const auto found = [window](const char* name) { return FindItem(window->contentItem(), name) != nullptr; };
    const auto gameSceneUp = [found] {
        return found("gameScene") && !ScenesController::Instance().IsLoading()
            && !ScenesController::Instance().GetOverlay().active;
    };
    const auto menuUp = [found] {
        return found("mainMenu") && !ScenesController::Instance().IsLoading()
            && !ScenesController::Instance().GetOverlay().active;
    };

    FrameTimer timer(*window);
    Script script;
    // Counts the frames of the next `ms` and prints their rate.
    const auto measureRate = [&script](const char* name, double ms) {
        auto frames = std::make_shared<int>(-1);
        script.Then([name, ms, frames](const FrameTimer::Frame&, double since) {
            ++*frames;
            if (since < ms)
                return false;
            Print(name, since > 0 ? *frames * 1000.0 / since : 0.0, "fps");
            return true;
        });
    };

    // The game opens on the start-up scene, which hands over to the menu after about 3.5 s; later phases only
    // let their change settle.
    const auto noteMemory = [&script, window](const char* where) {
        script.Do([where, window] {
            // What the allocator hands out, apart from what it keeps free.
            const struct mallinfo2 heap = mallinfo2();
            std::fprintf(stderr, "Resident %s: %.0f MB:%s allocated %.0f MB, kept free %.0f MB\n", where, ResidentMb(),
                LargestMappings().c_str(), static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0,
                static_cast<double>(heap.fordblks) / 1048576.0);
            QMap<QString, int> counts;
            int items = 0;
            VisitItems(window->contentItem(), [&](QQuickItem* item) {
                ++items;
                ++counts[QString::fromUtf8(item->metaObject()->className())];
            });
            std::vector<std::pair<int, QString>> most;
            for (auto it = counts.begin(); it != counts.end(); ++it)
                most.emplace_back(it.value(), it.key());
            std::sort(most.rbegin(), most.rend());
            std::string text;
            for (std::size_t i = 0; i < std::min<std::size_t>(8, most.size()); ++i)
                text += " " + most[i].second.toStdString() + " " + std::to_string(most[i].first) + ";";
            std::fprintf(stderr, "%d items:%s\n", items, text.c_str());
            // The items of each tree of the game scene's layers, the largest first.
            std::vector<std::pair<int, std::string>> trees;
            for (const char* layer : { "officeLayer", "hudLayer", "launcherLayer", "appsLayer", "overlayLayer",
                     "overlayScreens", "tutorialLayer" }) {
                QQuickItem* root = FindItem(window->contentItem(), layer);
                if (!root)
                    continue;
                QList<QQuickItem*> children = root->childItems();
                for (qsizetype i = 0; i < children.size(); ++i) {
                    QQuickItem* child = children[i];
                    // A loader's plain item that holds several trees: each of them.
                    if (child->objectName().isEmpty() && child->childItems().size() == 1
                        && child->childItems().constFirst()->objectName().isEmpty()
                        && child->childItems().constFirst()->childItems().size() > 1) {
                        children.append(child->childItems().constFirst()->childItems());
                        continue;
                    }
                    int count = 0;
                    VisitItems(child, [&count](QQuickItem*) { ++count; });
                    QQuickItem* named = child;
                    if (named->objectName().isEmpty() && !named->childItems().isEmpty())
                        named = named->childItems().constFirst(); // a loader's item
                    const QString name = named->objectName().isEmpty()
                        ? QString::fromUtf8(named->metaObject()->className())
                        : named->objectName();
                    trees.emplace_back(count, std::string(layer) + "/" + name.toStdString());
                }
            }
            std::sort(trees.rbegin(), trees.rend());
            std::string treeText;
            for (std::size_t i = 0; i < std::min<std::size_t>(16, trees.size()); ++i)
                treeText += " " + trees[i].second + " " + std::to_string(trees[i].first) + ";";
            if (!trees.empty())
                std::fprintf(stderr, "Items by tree:%s\n", treeText.c_str());
        });
    };
    script.WaitFor(menuUp, "the menu");
    script.Wait(1500);
    noteMemory("in the menu");
    measureRate("menu_fps_1080p", 4000);
    script.Do([] { GraphicsPerformanceController::ApplyPreset(GraphicsSettings::Low); });
    script.Wait(1500);
    measureRate("menu_fps_1080p_low", 4000);
    QQuickItem* settings = nullptr;
    script.Do([&] {
        GraphicsPerformanceController::ApplyPreset(GraphicsSettings::High);
        QQmlComponent component(&game.Engine());
        component.setData("import Brannoch.Kit\nGraphicsSettingsPanel { anchors.centerIn: parent }", QUrl());
        QQuickItem* canvas = FindItem(window->contentItem(), "canvas");
        settings = qobject_cast<QQuickItem*>(component.create());
        if (settings && canvas) {
            settings->setParentItem(canvas);
            settings->setParent(canvas);
        }
    });
    script.Wait(1500);
    measureRate("settings_fps_1080p", 4000);
    script.Do([&] { window->resize(3840, 2160); });
    script.Wait(1500);
    measureRate("settings_fps_2160p", 4000);
    script.Do([&] {
        delete settings;
        settings = nullptr;
        window->resize(1920, 1080);
    });
    noteMemory("after the graphics settings");

    if (withSlot) {
        script.Do([] {
            // A player who has played that long: the tutorial, its tips and the launcher's layout are behind the
            // device, and the notes of what happened while away are turned off.
            SavesController::SetBoolSetting(TutorialController::InTutorialKey, false);
            SavesController::SetBoolSetting(TutorialController::TutorialFinishedKey, true);
            SavesController::SetBoolSetting(TutorialController::EmployeesTutorialKey, true);
            SavesController::SetBoolSetting(CircularMenu::LayoutSelectionShownKey, true);
            for (const char* tip : { "companies", "marketing", "engine_feature_support", "employees_responsibility" })
                SavesController::SetBoolSetting(std::string(TutorialController::TipKeyPrefix) + tip, true);
            SavesController::SetBoolSetting(RecentActionsController::ShowSettingKey, false);
            ScenesController::LoadMainScene();
        });
        script.WaitFor(gameSceneUp, "the game scene");
        // The careful player holds a game on sale for about two months and never has eight at once: the studio's
        // latest released games go back on sale. Each starts again as the sales controller starts a game just
        // released (the popularity of its formula, with no hype of its own, and a first revenue week) with its days
        // on sale counted afresh, as the sales simulation of the developer tools starts one: a game that has sold
        // for months loses its popularity within a week or two. The games still on sale start afresh too, so that
        // none leaves sale while the figures are taken. The scene change saves them, and once the scene is gone the
        // slot's record of what is on sale lists those put back, for the game scene to put on sale as it loads again.
        auto backOnSale = std::make_shared<std::vector<std::int32_t>>();
        script.Do([backOnSale] {
            *backOnSale = GamesToPutBackOnSale();
            std::vector<std::int32_t> afresh = SalesController::Instance().GetGamesOnSaleIDs();
            afresh.insert(afresh.end(), backOnSale->begin(), backOnSale->end());
            for (const std::int32_t id : afresh) {
                Game& game = CompanyDataController::GetGameForUpdate(id);
                SalesController::SetGameStartPopularity(game, 0);
                game.revenue = { 0 };
                game.daysOnSale = 0;
            }
            ScenesController::LoadMainMenu();
        });
        script.WaitFor(menuUp, "the menu");
        script.Do([backOnSale] {
            ListOnSale(*backOnSale);
            ScenesController::LoadMainScene();
        });
        script.WaitFor(gameSceneUp, "the game scene");
        script.Wait(2000);
        noteMemory("in the game scene");
        // The game at fast speed: the main thread's work of each frame and the frame rate.
        auto work = std::make_shared<std::vector<double>>();
        script.Do([window, &timer] {
            Shot(*window, "game");
            std::fprintf(stderr, "The frames are drawn %s\n",
                timer.RenderThread() ? "on a render thread of their own" : "on the main thread");
            TimeController::Instance().ClickTimeButton(TimeController::SpeedFast);
            std::fprintf(stderr, "The slot has %d staff, %zu games and %zu consoles on sale\n",
                EmployeesController::GetEmployeesNumber(), SalesController::Instance().GetGamesOnSaleIDs().size(),
                SalesController::Instance().GetConsolesOnSaleIDs().size());
        });
        // A player answers the screens that the days at fast speed bring before watching the studio work: the income
        // of the companies it owns comes at the start of every quarter and holds the clock until collected.
        auto daysAtFast = std::make_shared<int>(-1);
        auto answers = std::make_shared<ScreenAnswers>();
        script.Then([window, daysAtFast, answers](const FrameTimer::Frame&, double since) {
            if (*daysAtFast < 0) {
                *daysAtFast = TimeController::TotalDays();
                answers->Find(*window);
            }
            answers->Answer();
            return (TimeController::TotalDays() > *daysAtFast + 1 && !TimeController::IsPaused()) || since > 10'000;
        });
        script.Wait(1000);
        auto cpuAtStart = std::make_shared<double>(-1);
        auto threadsAtStart = std::make_shared<std::map<std::string, ThreadTimes>>();
        auto wallAtStart = std::make_shared<QElapsedTimer>();
        auto dayWork = std::make_shared<std::vector<double>>();
        auto lastDay = std::make_shared<int>(-1);
        // The frames in which the clock stood still, and those in which a screen covered the desk.
        auto held = std::make_shared<std::pair<int, int>>(0, 0);
        // The frames at fast speed: those in which a screen holds the clock (a random event, until it is answered)
        // are counted apart, and the measure goes on until it has 10 s of the others.
        auto running = std::make_shared<double>(0);
        auto frames = std::make_shared<int>(0); // every frame of the measure, for the processor time
        auto worst = std::make_shared<std::vector<WorkedFrame>>(); // what passed in each counted frame
        auto wasHeld = std::make_shared<bool>(false);
        script.Then([window, answers, work, dayWork, lastDay, cpuAtStart, threadsAtStart, wallAtStart, held, running,
                        frames, worst, wasHeld](const FrameTimer::Frame& frame, double since) {
            if (*cpuAtStart < 0) {
                *cpuAtStart = ProcessCpuMs();
                *threadsAtStart = ThreadTimesByName();
                wallAtStart->start();
                std::fprintf(stderr, "The measure begins\n"); // marks the script engine's statistics
            }
            answers->Answer(); // and so it goes on while it watches: a random event is answered too
            const bool paused = TimeController::IsPaused();
            const bool covered = UIController::CheckScreenBlocked();
            *frames += since > 0 ? 1 : 0;
            if (since > 0 && !paused && !covered) {
                *running += frame.wallMs;
                work->push_back(frame.workMs);
                const int days = *lastDay >= 0 ? TimeController::TotalDays() - *lastDay : 0;
                if (days > 0)
                    dayWork->push_back(frame.workMs);
                worst->push_back({ frame.workMs, days > 0 ? TimeController::GetDateString() : std::string(),
                    days > 0 && TimeController::TotalDays() % 7 == 0, days > 0 && TimeController::Day() == 1,
                    *wasHeld });
                *wasHeld = false;
            } else if (since > 0) {
                *wasHeld = true;
                held->second += covered ? 1 : 0;
                if (paused && held->first++ == 0) {
                    Shot(*window, "game_held"); // what held the clock
                    std::fprintf(stderr, "The clock stood still on %s: %d pause layers, %zu screens queued%s\n",
                        TimeController::GetDateString().c_str(), TimeController::Instance().PanelLayers(),
                        UIController::Exists() ? UIController::Instance().OverlayPanelsCount() : 0,
                        AppsManager::AppOpened() ? ", an app open" : "");
                }
            }
            *lastDay = TimeController::TotalDays();
            if (*running < 10'000 && since < 30'000)
                return false;
            std::fprintf(stderr, "The measure ends\n");
            Shot(*window, "game_fast");
            Print("frame_p99_ms", Percentile(*work, 0.99), "ms");
            Print("fps", *running > 0 ? static_cast<double>(work->size()) * 1000.0 / *running : 0.0, "fps");
            std::fprintf(stderr, "Of %zu frames, %zu ran a day: their median work %.1f ms, the others' %.1f ms\n",
                work->size(), dayWork->size(), Percentile(*dayWork, 0.5), Percentile(*work, 0.5));
            // The frames that make the percentile, and the game days that passed in them.
            std::sort(worst->begin(), worst->end(),
                [](const WorkedFrame& a, const WorkedFrame& b) { return a.workMs > b.workMs; });
            std::string slowest;
            for (std::size_t i = 0; i < std::min<std::size_t>(8, worst->size()); ++i) {
                const WorkedFrame& slow = (*worst)[i];
                std::string what = slow.date.empty() ? "no day" : slow.date;
                if (slow.month)
                    what += ", a month";
                else if (slow.week)
                    what += ", a week";
                if (slow.afterHeld)
                    what += ", after a held frame";
                char ms[32];
                std::snprintf(ms, sizeof ms, " %.1f ms (", slow.workMs);
                slowest += ms + what + ");";
            }
            std::fprintf(stderr, "The slowest frames:%s\n", slowest.c_str());
            // What a frame costs the processors, drawing on every thread included: steadier than the rate on a busy
            // machine.
            std::fprintf(stderr, "A frame took %.1f ms of processor time\n",
                *frames == 0 ? 0.0 : (ProcessCpuMs() - *cpuAtStart) / static_cast<double>(*frames));
            std::fprintf(stderr, "%s\n",
                ThreadShares(*threadsAtStart, *frames, static_cast<double>(wallAtStart->nsecsElapsed()) / 1e6).c_str());
            if (held->first > 0 || held->second > 0)
                std::fprintf(stderr,
                    "Left out of the figures: %d frames in which the clock was paused, %d in which a screen "
                    "covered the desk\n",
                    held->first, held->second);
            return true;
        });

        // Every app of the desktop, opened and closed in turn: the longest frame from its opening until it has
        // shown for half a second.
        auto slowest = std::make_shared<std::pair<double, std::string>>(0.0, "");
        script.Do([&script, window, slowest, menuUp, gameSceneUp, noteMemory] {
            TimeController::Instance().ClickTimeButton(TimeController::SpeedPause);
            std::vector<std::string> keys;
            VisitItems(window->contentItem(), [&keys](QQuickItem* item) {
                const QString name = item->objectName();
                if (name.startsWith("appFrame_"))
                    keys.push_back(name.mid(9).toStdString());
            });
            // What the pause sets off settles before the first app opens, so that it counts in no app's frames.
            script.Wait(1000);
            for (const std::string& key : keys) {
                auto longest = std::make_shared<double>(0.0);
                auto shownAt = std::make_shared<double>(-1);
                // The app's page is found once, before it opens: a search of the whole tree on every frame would
                // count in the frames measured.
                auto page = std::make_shared<QPointer<QQuickItem>>();
                // The frames of the opening in turn, and the time of the call that opens the app, for the error
                // output.
                auto frames = std::make_shared<std::string>();
                script.Then([window, key, longest, shownAt, slowest, page, frames](
                                const FrameTimer::Frame& frame, double since) {
                    if (since == 0) {
                        QElapsedTimer search;
                        search.start();
                        *page = FindItem(window->contentItem(), QString::fromStdString("appFrame_" + key));
                        std::fprintf(stderr, "Finding the page of %s took %.1f ms\n", key.c_str(),
                            static_cast<double>(search.nsecsElapsed()) / 1e6);
                        QElapsedTimer opening;
                        opening.start();
                        if (!AppsManager::OpenApp(key))
                            return true; // not open to this studio yet
                        *frames = fmt::format(
                            "the call {:.1f} ms, then", static_cast<double>(opening.nsecsElapsed()) / 1e6);
                        return false;
                    }
                    *longest = std::max(*longest, frame.wallMs);
                    if (frame.wallMs > 20)
                        *frames += fmt::format(" {:.0f}", frame.wallMs);
                    if (*shownAt < 0 && !page->isNull() && (*page)->isVisible())
                        *shownAt = since;
                    else if (*shownAt >= 0 && since - *shownAt >= 500)
                        Shot(*window, "app_" + key);
                    if (*shownAt < 0 && since > 10'000) {
                        std::fprintf(stderr, "The app %s did not show\n", key.c_str());
                        *longest = since;
                    } else if (*shownAt < 0 || since - *shownAt < 500) {
                        return false;
                    }
                    std::fprintf(stderr, "The app %s opened in a longest frame of %.1f ms, resident %.0f MB, %s\n",
                        key.c_str(), *longest, ResidentMb(), HeapText().c_str());
                    std::fprintf(stderr, "Its frames over 20 ms: %s\n", frames->c_str());
                    if (*longest > slowest->first)
                        *slowest = { *longest, key };
                    AppsManager::CloseApp();
                    return true;
                });
                script.WaitFor([] { return !AppsManager::AppOpened(); }, "an app to close");
                script.Wait(300);
                script.Do([key] {
                    std::fprintf(stderr, "The app %s closed, resident %.0f MB, %s\n", key.c_str(), ResidentMb(),
                        HeapText().c_str());
                });
            }
            script.Do([slowest] {
                Print("app_open_ms", slowest->first, "ms");
                std::fprintf(stderr, "The slowest app to open is %s\n", slowest->second.c_str());
            });

            // Memory in the slot, then after trips to the menu and back; the first trip fills what caches keep.
            constexpr int trips = 50;
            auto memory = std::make_shared<double>(0);
            script.Do([memory] {
                *memory = ResidentMb();
                Print("memory_mb", *memory, "mb");
                std::fprintf(stderr, "Resident with the apps opened:%s\n", LargestMappings().c_str());
            });
            for (int trip = 0; trip <= trips; ++trip) {
                script.Do([] { ScenesController::LoadMainMenu(); });
                script.WaitFor(menuUp, "the menu");
                script.Do([] { ScenesController::LoadMainScene(); });
                script.WaitFor(gameSceneUp, "the game scene");
                script.Wait(500);
                if (trip == 0) {
                    script.Do([memory] { *memory = ResidentMb(); });
                    noteMemory("after the first trip");
                }
            }
            // Measured before the notes, as after the first trip: reading the mappings and counting the items takes
            // memory of its own.
            script.Do([memory] {
                const double after = ResidentMb();
                Print("memory_growth_mb", after - *memory, "mb");
                Print("memory_after_trips_mb", after, "mb");
            });
            noteMemory("after the trips");
        });
    }

    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        static bool first = true;
        if (first) {
            first = false;
            Print("first_frame_ms", static_cast<double>(sinceLaunch.nsecsElapsed()) / 1e6, "ms");
        }
        window->update();
    });
    timer.onFrame = [&](const FrameTimer::Frame& frame) { script.OnFrame(frame, timer.Now()); };
    return QGuiApplication::exec();
}
