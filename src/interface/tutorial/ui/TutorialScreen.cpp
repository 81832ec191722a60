/*
 * Connects the QML cards of the tutorial with TutorialController. The constructor listens for the
 * request for a canvas and passes it on as canvasWanted; once the canvas exists, attach fills the
 * TutorialCanvas with its cards and with callbacks that reach into the scene, starts the clock and
 * reports the canvas ready. From then on tick drives the bindings, and locate finds the named
 * controls through the cache in Find. The button methods forward to the controller or its canvas
 * inside Guarded, so an exception ends in the log and not in Qt. The destructor takes the
 * connections, the clock and the canvas down again.
 */
#include "TutorialScreen.h"

#include "interface/animation/AnimationTarget.h"
#include "interface/tutorial/TutorialCanvas.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

#include <QQuickWindow>
#include <algorithm>

namespace brannoch {

namespace {
/// How often a card that follows a control looks where it went, and how long a control that is not on screen
/// waits before it is searched for again.
constexpr double TickSeconds = 0.1;
constexpr double SearchPause = 0.3;

// isVisible already covers hidden ancestors, but opacity holds only an item's own value, so the
// whole parent chain has to be walked. Each level is tested by itself: a control at opacity 1
// inside a panel at 0 counts as not on screen. An item without area fails as well, and null is
// allowed.
bool OnScreen(const QQuickItem* item)
{
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->opacity() < 0.01)
            return false;
    }
    return true;
}

// Walks the visual tree depth first and puts a parent before its children. The walk goes on below
// a match, so items that share a name, such as the timeline blocks, are all gathered.
void Collect(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& found)
{
    if (!item)
        return;
    if (item->objectName() == name)
        found.push_back(item);
    for (QQuickItem* child : item->childItems())
        Collect(child, name, found);
}

// Reads one {group, text, key} map from QML. An entry that is missing or is not a QQuickItem ends
// as a null pointer, which TutorialPage accepts: without a group the card never opens, without a
// text it only fades.
TutorialPage PageOf(const QVariant& entry)
{
    const QVariantMap map = entry.toMap();
    auto* group = qobject_cast<QQuickItem*>(map.value(QStringLiteral("group")).value<QObject*>());
    auto* text = qobject_cast<QQuickItem*>(map.value(QStringLiteral("text")).value<QObject*>());
    return { group ? QuickElement::For(group) : nullptr, text ? QuickElement::For(text) : nullptr,
        map.value(QStringLiteral("key")).toString().toStdString() };
}
} // namespace

// Whether a controller exists is settled once, here. Without one the screen stays unavailable for
// its whole life, nothing is connected and attach returns at once.
TutorialScreen::TutorialScreen(QObject* parent)
    : QObject(parent)
    , _available(TutorialController::Exists())
    , _timers(std::make_unique<AnimationTarget>())
{
    if (!_available)
        return;
    TutorialController& tutorial = TutorialController::Instance();
    // The load order may have asked for the canvas before this screen was made.
    _canvasWanted = tutorial.CanvasWaiting();
    // The request can come more than once, but QML is told only of the first, so one canvas is
    // made.
    _connections.push_back(tutorial.onCanvasRequested.connect([this] {
        if (_canvasWanted)
            return;
        _canvasWanted = true;
        Q_EMIT canvasWantedChanged();
    }));
    _connections.push_back(tutorial.tutorialFinishedEvent.connect([this](bool skipped) { Q_EMIT finished(skipped); }));
}

TutorialScreen::~TutorialScreen()
{
    // The slots capture this, so they have to be cut before the members go.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
    // The clock's callback writes to this object and must end with it.
    Tweener::Instance().Kill(_timers.get());
    if (_attached && TutorialController::Exists())
        Guarded("Letting go of the tutorial's canvas", [] { TutorialController::Instance().CanvasGone(); });
}

// Takes over the cards, sets the callbacks and starts the clock, in that order, with CanvasReady
// last so that the controller meets a complete canvas. The callbacks look at _canvas when they are
// called and not at the time of attaching, since QML may have destroyed it by then.
void TutorialScreen::attach(QQuickItem* canvas, const QVariantList& pages, const QVariantList& staff,
    const QVariantList& tips, QQuickItem* copies)
{
    if (!_available || !TutorialController::Exists())
        return;
    Guarded("Making the tutorial's canvas", [&] {
        _canvas = canvas;
        _copies = copies;
        TutorialController& tutorial = TutorialController::Instance();
        TutorialCanvas& board = tutorial.Canvas();
        // The canvas has a set number of page slots. Surplus entries from QML are ignored, and
        // slots without an entry keep what they held.
        for (std::size_t i = 0; i < board.pages.size() && i < static_cast<std::size_t>(pages.size()); ++i)
            board.pages.at(i) = PageOf(pages.at(static_cast<qsizetype>(i)));
        board.employeesPages.clear();
        for (const QVariant& entry : staff)
            board.employeesPages.push_back(PageOf(entry));
        board.tipPages.clear();
        for (const QVariant& entry : tips)
            board.tipPages.push_back(PageOf(entry));

        // Picks up to two blocks for the demonstration and works out where on the strip they
        // should land. If the strip is not found or no block is left, timelineTargets keeps its
        // earlier values.
        board.timelineFeatures = [this]() -> std::vector<AnimatedElement*> {
            std::vector<QQuickItem*> blocks;
            if (_canvas && _canvas->window())
                Collect(_canvas->window()->contentItem(), QStringLiteral("timelineBlock"), blocks);
            std::erase_if(blocks, [](QQuickItem* block) {
                return !OnScreen(block) || block->property("info").toMap().value(QStringLiteral("onStrip")).toBool();
            });
            // The order of the visual tree need not be the order of the blocks, so their index
            // property decides which two come first.
            std::sort(blocks.begin(), blocks.end(), [](QQuickItem* a, QQuickItem* b) {
                return a->property("index").toInt() < b->property("index").toInt();
            });
            if (blocks.size() > 2)
                blocks.resize(2);
            QQuickItem* strip = Find(QStringLiteral("timelineStrip"));
            if (strip && _copies && !blocks.empty()) {
                // The first two places at the start of the strip.
                const QRectF area = strip->mapRectToItem(_copies, QRectF(0, 0, strip->width(), strip->height()));
                const qreal gap = 16;
                const qreal width = blocks.front()->width();
                // The block is centred on the strip's height. With a strip at (100, 500) that is
                // 120 high and blocks of 200 by 80, y is 500 + (120 - 80) / 2 = 520, and the two
                // places start at x 116 and 332.
                const qreal y = area.y() + (area.height() - blocks.front()->height()) / 2;
                TutorialCanvas& target = TutorialController::Instance().Canvas();
                target.timelineTargets = { Vec2 { static_cast<float>(area.x() + gap), static_cast<float>(y) },
                    Vec2 { static_cast<float>(area.x() + gap * 2 + width), static_cast<float>(y) } };
            }
            std::vector<AnimatedElement*> features;
            for (QQuickItem* block : blocks)
                features.push_back(QuickElement::For(block));
            return features;
        };
        board.copyFeature = [this](AnimatedElement& feature) -> AnimatedElement* {
            auto* element = dynamic_cast<QuickElement*>(&feature);
            if (!element || !element->Item() || !_canvas)
                return nullptr;
            QVariant copy;
            // The copy is made by the canvas's own QML function makeCopy. If the call fails, the
            // variant stays empty and the result is null.
            QMetaObject::invokeMethod(_canvas, "makeCopy", Q_RETURN_ARG(QVariant, copy),
                Q_ARG(QVariant, QVariant::fromValue<QObject*>(element->Item())));
            auto* item = qobject_cast<QQuickItem*>(copy.value<QObject*>());
            return item ? QuickElement::For(item) : nullptr;
        };
        board.destroyCopy = [](AnimatedElement* copy) {
            if (auto* element = dynamic_cast<QuickElement*>(copy); element && element->Item()) {
                // deleteLater waits for the event loop; hiding the copy first takes it off the
                // screen at once.
                element->Item()->setVisible(false);
                element->Item()->deleteLater();
            }
        };
        board.themeSelectionClick
            = [this](int slot) { InvokeOn(QStringLiteral("themePicker"), "open", QVariant(slot)); };
        board.genreSelectionClick
            = [this](int slot) { InvokeOn(QStringLiteral("genrePicker"), "open", QVariant(slot)); };
        board.openEmployeesSearch = [this] { InvokeOn(QStringLiteral("employeesTabs"), "selectSection", QVariant(1)); };

        // Attaching again must not leave two clocks running, or _clock would advance at double
        // speed and the search pause would halve.
        Tweener::Instance().Kill(_timers.get());
        Tweener::Instance().Every(
            _timers.get(),
            [this, passed = 0.0](float seconds) mutable {
                _clock += seconds;
                passed += seconds;
                // Frames are added up until a tenth of a second has passed. At 0.016 s a frame the
                // seventh brings 0.112 and raises the tick; the excess of 0.012 is dropped, which
                // is why ticks come slightly slower than TickSeconds.
                if (passed >= TickSeconds) {
                    passed = 0;
                    ++_tick;
                    Q_EMIT tickChanged();
                }
                return true;
            },
            _timers->AliveGuard());
        // Set before CanvasReady, so that the destructor still calls CanvasGone if that call
        // throws.
        _attached = true;
        tutorial.CanvasReady();
    });
}

// Returns the control from the cache while it is on screen and walks the scene again only when it
// is not. Bindings ask at every tick, and a full walk each time would be costly. The first match
// on screen wins, since several screens may use the same name.
QQuickItem* TutorialScreen::Find(const QString& name)
{
    if (name.isEmpty() || !_canvas || !_canvas->window())
        return nullptr;
    // This reference points into _found, so nothing may be inserted into that hash until the
    // method returns. The QPointer turns null by itself when the control is destroyed.
    QPointer<QQuickItem>& known = _found[name];
    if (OnScreen(known))
        return known;
    // A walk at clock 5.0 blocks the next one until about 5.3, whether or not it found something.
    // A control that hides at 5.1 therefore reads as missing until then, even if another of its
    // name is showing.
    const auto last = _lastSearch.find(name);
    if (last != _lastSearch.end() && _clock - last.value() < SearchPause)
        return nullptr;
    _lastSearch.insert(name, _clock);
    std::vector<QQuickItem*> matches;
    Collect(_canvas->window()->contentItem(), name, matches);
    known = nullptr;
    for (QQuickItem* match : matches) {
        if (OnScreen(match)) {
            known = match;
            break;
        }
    }
    return known;
}

// The rectangle is in the canvas's coordinates and is not clipped: a control that is half outside
// is returned whole.
QRectF TutorialScreen::locate(const QString& name)
{
    QQuickItem* item = Find(name);
    if (!item || !_canvas)
        return {};
    const QRectF rect = item->mapRectToItem(_canvas, QRectF(0, 0, item->width(), item->height()));
    // A control that slid out of the canvas is not on screen.
    if (!rect.intersects(QRectF(0, 0, _canvas->width(), _canvas->height())))
        return {};
    return rect;
}

// Unlike Find, this takes the first match even when it is hidden, because a picker is not on
// screen before it is opened.
void TutorialScreen::InvokeOn(const QString& name, const char* method, const QVariant& argument)
{
    std::vector<QQuickItem*> matches;
    if (_canvas && _canvas->window())
        Collect(_canvas->window()->contentItem(), name, matches);
    if (matches.empty())
        return;
    // A function of QML takes its argument as a variant, an operation of C++ as a whole number.
    QObject* target = matches.front();
    // invokeMethod matches the argument types exactly, so the signature, for example
    // open(QVariant), decides which form of the call will be found.
    if (target->metaObject()->indexOfMethod(QByteArray(method) + "(QVariant)") >= 0)
        QMetaObject::invokeMethod(target, method, Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(target, method, Q_ARG(int, argument.toInt()));
}

void TutorialScreen::next()
{
    // A click that arrives after the sequence has ended does nothing.
    Guarded("The tutorial's next page", [] {
        if (TutorialController::InTutorial())
            TutorialController::Instance().MoveToNextPage();
    });
}

void TutorialScreen::skip()
{
    Guarded("Skipping the tutorial", [] { TutorialController::Instance().SkipTutorial(); });
}

void TutorialScreen::closePage()
{
    Guarded("Closing the tutorial's page", [] { TutorialController::Instance().ClosePage(); });
}

void TutorialScreen::startGame()
{
    Guarded("Starting the clock", [] {
        TutorialController& tutorial = TutorialController::Instance();
        tutorial.Canvas().StartGame();
        // Its work done, the card steps aside until the next one comes.
        tutorial.ClosePage();
    });
}

void TutorialScreen::themeSelection()
{
    Guarded("Opening the theme picker", [] {
        TutorialController& tutorial = TutorialController::Instance();
        // The picker comes over the wizard: the card that holds everything else back steps aside.
        tutorial.ClosePage();
        tutorial.Canvas().ThemeSelectionClick();
    });
}

void TutorialScreen::genreSelection()
{
    Guarded("Opening the genre picker", [] {
        TutorialController& tutorial = TutorialController::Instance();
        tutorial.ClosePage();
        tutorial.Canvas().GenreSelectionClick();
    });
}

void TutorialScreen::staffNext()
{
    Guarded("The next staff page", [] { TutorialController::Instance().Canvas().EmployeeSwitchPage(); });
}

void TutorialScreen::staffClose()
{
    Guarded("Closing the staff pages", [] { TutorialController::Instance().Canvas().CloseEmployeePage(); });
}

// Brings up the search section first and then turns the card, so that the next staff page appears
// over the section it belongs to.
void TutorialScreen::staffSearch()
{
    Guarded("Showing the candidate search", [] {
        TutorialCanvas& canvas = TutorialController::Instance().Canvas();
        canvas.OpenEmployeesSearch();
        canvas.EmployeeSwitchPage();
    });
}

void TutorialScreen::closeTip(const QString& key)
{
    // Guarded runs the operation before it returns, so holding the key by reference is enough.
    Guarded("Closing a tip", [&key] { TutorialController::Instance().Canvas().CloseTip(key.toStdString()); });
}

} // namespace brannoch
