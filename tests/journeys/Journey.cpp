/*
 * Runs the real game on a clock that stands still until a test moves it, and offers the player's
 * actions on top. SetUp installs the clock and the message handler once per process, then gives
 * the test an empty data folder and starts the game. Advance is the heart of it: it steps Qt's
 * animations, the game's frame clock and the event queue together, and the clicks, drags and keys
 * end with it so that their effects can show. Items are found by object name in the window's item
 * tree. Warnings and missing texts or sprites gather in one shared list, which TearDown checks
 * after the game has been destroyed.
 */
#include "journeys/Journey.h"

#include "core/saves/SavesController.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "core/scenes/ScenesController.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "core/text/LanguageController.h"
#include "interface/desktop/CircularMenu.h"
#include "interface/screen/CanvasScaleController.h"
#include "interface/tutorial/TutorialController.h"
#include "market/events/RandomEventsController.h"
#include "menu/settings/SettingsMenu.h"
#include "platform/files/Paths.h"
#include "platform/time/FrameClock.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantAnimation>
#include <QtQuickTest/quicktest.h>
#include <functional>
#include <limits>

namespace brannoch::testing {

namespace {
/// Qt's animations and the frame clock both read this time, which moves only when a test advances it. Qt takes
/// `elapsed` for the time since the driver's last start, and adds it to the time it had then.
class VirtualDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return _ms - _startedAt; }
    void start() override
    {
        // If the driver starts again at 5,000 ms, elapsed begins at 0 and reads 16 after the next
        // step; Qt adds the earlier time itself.
        _startedAt = _ms;
        QAnimationDriver::start();
    }
    void Step(qint64 ms)
    {
        // The time must move first, because advance() reads elapsed() to update the animations.
        _ms += ms;
        advance();
    }
    // Counts from the driver's creation and not from its last start, so the game's clock does not
    // jump back when Qt restarts the driver.
    double Seconds() const { return static_cast<double>(_ms) / 1000.0; }

private:
    qint64 _ms = 0;
    qint64 _startedAt = 0;
};

// Made by the first SetUp and kept for the whole process, so virtual time runs on from one test to
// the next. Advance and the game's clock use it unchecked and need SetUp to have run.
VirtualDriver* driver = nullptr;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtDebugMsg && type != QtInfoMsg)
        Complaints().append(message);
}

// Visits an item before its children, hidden ones included. The visitor cannot stop the walk, so
// Find keeps its first match by itself.
void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    visit(item);
    for (QQuickItem* child : item->childItems())
        Walk(child, visit);
}

// Qt's visible flag says nothing about opacity, so an item inside a faded-out parent is found out
// by climbing to the root. Opacities are tested one by one and not multiplied.
bool ReallyVisible(QQuickItem* item)
{
    for (QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.001)
            return false;
    }
    return true;
}
} // namespace

QStringList& Complaints()
{
    static QStringList complaints;
    return complaints;
}

void Journey::SetUp()
{
    if (!driver) {
        driver = new VirtualDriver;
        driver->install();
        // While nothing but pauses run (a screen waiting to show its next part), Qt stops the driver and waits on
        // the wall clock. An endless animation keeps the driver going, so that a pause lasts its time here too.
        auto* keepRunning = new QVariantAnimation(QCoreApplication::instance());
        keepRunning->setStartValue(0.0);
        keepRunning->setEndValue(1.0);
        keepRunning->setDuration(1000);
        keepRunning->setLoopCount(-1);
        keepRunning->start();
        qInstallMessageHandler(Collect);
    }
    Complaints().clear();
    LanguageController::Reset();
    LanguageController::SetMissingKeyObserver(
        [](const std::string& key) { Complaints().append(QString("missing text key: ") + key.c_str()); });
    RuntimeSpritesController::Reset();
    RuntimeSpritesController::SetMissingSpriteObserver(
        [](const std::string& key) { Complaints().append(QString("missing sprite: ") + key.c_str()); });
    _data = std::make_unique<QTemporaryDir>();
    // The folder has to be in place before the game starts, or the start would not work on this
    // test's own data.
    Paths::SetDataFolder(_data->path().toStdString());
    StartGame();
}

bool Journey::GameSceneUp()
{
    return Find("gameScene") && !ScenesController::Instance().GetOverlay().active;
}

bool Journey::EnterNewGame(double settle)
{
    PlayNewCompany();
    // An ASSERT that fails inside PlayNewCompany returns from that method alone, so the failure
    // has to be asked for here.
    if (HasFatalFailure() || !AdvanceUntil([&] { return GameSceneUp(); }, 20))
        return false;
    Advance(settle);
    return true;
}

void Journey::StartGame()
{
    _game = std::make_unique<GameProgram>();
    GameProgram::Options options;
    options.clock = [] { return driver->Seconds(); };
    options.firstScene = firstScene;
    options.windowed = true;
    options.referenceScale = true;
    options.ownServices = !programServices;
    // Screenshot sweeps draw the screens at another interface scale ("BRANNOCH_UI_SCALING", in per cent) and in
    // another window ("BRANNOCH_WINDOW", "1280x720"); the journeys' own clicks assume neither.
    const int uiScaling = qEnvironmentVariableIntValue("BRANNOCH_UI_SCALING");
    // A missing or non-numeric scale variable reads as 0 and leaves the setting alone. The scale
    // is captured by value, as the hook is handed on with the options.
    options.settingsRead = [this, uiScaling] {
        if (languageChosen)
            SavesController::SetBoolSetting(SettingsMenu::LanguageSelectedKey, true);
        if (uiScaling > 0)
            SavesController::SetIntSetting(CanvasScaleController::KeyUiScaling, uiScaling);
    };
    ASSERT_TRUE(_game->Start(std::move(options)));
    // Unless the journey is about the tutorial, the device has finished it, seen its tips and chosen the ring layout
    // before a game scene opens, whichever way the journey gets there; a journey that set the tutorial's end keeps
    // its own.
    _sceneLoads.disconnect();
    _sceneLoads = ScenesController::ON_START_LOADING_SCENE().connect([this](const std::string& scene) {
        if (scene != ScenesController::GameScene || tutorial
            || SavesController::GetBoolSetting(TutorialController::TutorialFinishedKey, false))
            return;
        SavesController::SetBoolSetting(TutorialController::TutorialFinishedKey, true);
        SavesController::SetBoolSetting(CircularMenu::LayoutSelectionShownKey, true);
        SavesController::SetBoolSetting(TutorialController::EmployeesTutorialKey, true);
        for (const char* tip : { "companies", "marketing", "engine_feature_support", "employees_responsibility" })
            SavesController::SetBoolSetting(std::string(TutorialController::TipKeyPrefix) + tip, true);
    });
    _dataLoads.disconnect();
    _dataLoads = DataLoadingOrderController::ON_DATA_LOADED_EVENT().connect([this] {
        // Half the largest 32-bit value, 1,073,741,823, leaves as much room again before a sum
        // with it would overflow.
        if (!randomEvents && RandomEventsController::Exists())
            RandomEventsController::Instance().Data().delay = std::numeric_limits<std::int32_t>::max() / 2;
    });
    QSize size(1920, 1080);
    // Anything but two parts around an "x" keeps 1920 by 1080. A part that is no number reads as 0
    // and is raised to the minimum; "800x200" gives 800 by 360.
    if (const QStringList window = qEnvironmentVariable("BRANNOCH_WINDOW").split('x'); window.size() == 2)
        size = QSize(window[0].toInt(), window[1].toInt()).expandedTo(QSize(640, 360));
    Window()->resize(size);
    Window()->show();
    // The window system answers in real time, so this waits on the machine's clock and not on the
    // driver's.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    Advance(0.1);
}

void Journey::Restart()
{
    // Objects shown by the test were made by the game's engine and must go before it. The data
    // folder stays, and so do the complaints: a warning from before the restart still fails the
    // test.
    _shown.clear();
    _game.reset();
    QCoreApplication::processEvents();
    LanguageController::Reset();
    StartGame();
}

void Journey::TearDown()
{
    // Both handlers use this journey and must not be called once it is gone.
    _sceneLoads.disconnect();
    _dataLoads.disconnect();
    if (!_game)
        return;
    _shown.clear();
    _game.reset();
    QCoreApplication::processEvents();
    QStringList complaints;
    for (const QString& complaint : Complaints()) {
        bool allowed = false;
        for (const QString& expected : allowedWarnings)
            allowed = allowed || complaint.contains(expected);
        if (!allowed)
            complaints.append(complaint);
    }
    // A failed EXPECT lets the method go on, so the data folder is still reset and removed.
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join("\n").toStdString();
    Paths::SetDataFolder({});
    _data.reset();
}

void Journey::Advance(double seconds)
{
    // Rounds to whole frames and runs at least one, even for 0 seconds: 0.7 gives 42. A frame
    // moves the clock 16 ms, so 60 frames come to 960 ms.
    const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
    for (int i = 0; i < frames; ++i) {
        driver->Step(16);
        // The frame clock follows the driver's step, so the game's frame and the animations see
        // the same time before events are handled.
        FrameClock::Instance().AdvanceTo(driver->Seconds());
        QCoreApplication::processEvents();
    }
}

bool Journey::AdvanceUntil(const std::function<bool()>& done, double seconds)
{
    // The condition is tested before a frame is spent, so one that already holds costs no time;
    // the check after the loop covers the last frame.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        if (done())
            return true;
        Advance(1.0 / 60);
    }
    return done();
}

// Gives the first match in tree order, or null. The window keeps the item, and a delegate may be
// destroyed as frames pass, so look it up again after advancing.
QQuickItem* Journey::Find(const QString& name, bool visibleOnly) const
{
    QQuickItem* found = nullptr;
    Walk(Window()->contentItem(), [&](QQuickItem* item) {
        if (!found && item->objectName() == name && (!visibleOnly || ReallyVisible(item)))
            found = item;
    });
    return found;
}

QQuickItem* Journey::Get(const QString& name) const
{
    // This marks the test as failed but does not end it, so null comes back and callers have to be
    // ready for it, as Click and Drag are.
    QQuickItem* item = Find(name);
    EXPECT_NE(item, nullptr) << "no visible item named " << name.toStdString();
    return item;
}

QList<QQuickItem*> Journey::FindAll(const QString& name) const
{
    QList<QQuickItem*> items;
    Walk(Window()->contentItem(), [&](QQuickItem* item) {
        if (item->objectName() == name && ReallyVisible(item))
            items.append(item);
    });
    return items;
}

QPointF Journey::CentreOf(QQuickItem* item) const
{
    // Positioners and views lay out their items when the window polishes, which its next frame does on the clock of
    // the machine, not the test's. A point taken before that polish would be stale, and the events that a mouse move
    // delivers may run the polish between the move and the press, so that the press lands where the item has left.
    if (QQuickTest::qIsPolishScheduled(Window()))
        QQuickTest::qWaitForPolish(Window(), 2000);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void Journey::Click(const QString& name)
{
    QQuickItem* item = Get(name);
    if (item)
        ClickAt(CentreOf(item));
}

void Journey::ClickAt(QPointF point)
{
    // The move comes first so that the item under the pointer gets its hover before the press.
    QTest::mouseMove(Window(), point.toPoint());
    QTest::mouseClick(Window(), Qt::LeftButton, {}, point.toPoint());
    Advance(1.0 / 60);
}

void Journey::Drag(const QString& name, QPointF by)
{
    QQuickItem* item = Get(name);
    if (!item)
        return;
    const QPoint from = CentreOf(item).toPoint();
    QTest::mousePress(Window(), Qt::LeftButton, {}, from);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        // The way is split into ten moves, a frame apart: 200 pixels go as 20, 40 and so on up to
        // 200. Measuring from the start point keeps rounding from adding up.
        QTest::mouseMove(Window(), from + (by * i / steps).toPoint());
        Advance(1.0 / 60);
    }
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, from + by.toPoint());
    Advance(1.0 / 60);
}

void Journey::PlayNewCompany(const QString& studio, const QString& character)
{
    Click("playButton");
    // No wizard within a second means that a company is already loaded, and the method goes
    // straight to waiting for the scene. The mods page is optional in the same way.
    if (AdvanceUntil([&] { return Find("wizardCharacterName") != nullptr; }, 1)) {
        Advance(0.5);
        Click("wizardCharacterName");
        Type(character);
        Click("wizardCharacterNext");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardStudioName") != nullptr; }, 2));
        Advance(0.5);
        Click("wizardStudioName");
        Type(studio);
        Click("wizardStudioNext");
        if (AdvanceUntil([&] { return Find("wizardModsPage") != nullptr; }, 0.5)) {
            Advance(0.5);
            Click("wizardStart");
        }
    }
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
}

// The characters go to whatever has focus, all within one frame, so click the field first.
// Characters outside Latin-1 cannot be typed this way, as toLatin1 turns them into 0.
void Journey::Type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(Window(), c.toLatin1());
    Advance(1.0 / 60);
}

void Journey::Key(int key)
{
    QTest::keyClick(Window(), static_cast<Qt::Key>(key));
    Advance(1.0 / 60);
}

void Journey::Choose(const QString& slot, const QString& choice)
{
    Click(slot);
    Advance(0.5);
    Click(choice);
    Advance(0.5);
}

void Journey::Hold(const QString& name, double seconds)
{
    const QPoint at = CentreOf(Get(name)).toPoint();
    QTest::mouseMove(Window(), at);
    QTest::mousePress(Window(), Qt::LeftButton, {}, at);
    Advance(seconds);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, at);
    Advance(1.0 / 60);
}

QObject* Journey::MakeQml(const QString& qml, bool alone)
{
    QQmlComponent component(&_game->Engine());
    // The two import lines are put before the text, so line numbers in QML errors are two higher
    // than in the caller's string.
    component.setData(("import QtQuick\nimport Brannoch.Kit\n" + qml).toUtf8(), QUrl("qrc:/journeys/Shown.qml"));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    if (!object)
        return nullptr;
    if (auto* item = qobject_cast<QQuickItem*>(object.get())) {
        QQuickItem* canvas = Get("canvas");
        if (alone) {
            // Hiding comes before the new item joins the canvas, or it would be hidden too. The
            // children are not shown again afterwards.
            for (QQuickItem* child : canvas->childItems())
                child->setVisible(false);
        }
        item->setParentItem(canvas);
        item->setZ(100);
    }
    // Parenting on the canvas is for display alone; this list owns the object and keeps it until
    // TearDown or Restart.
    _shown.push_back(std::move(object));
    return _shown.back().get();
}

void Journey::Screenshot(const QString& path)
{
    // One more frame lets the latest changes reach the picture.
    Advance(1.0 / 60);
    Window()->grabWindow().save(path);
}

} // namespace brannoch::testing
