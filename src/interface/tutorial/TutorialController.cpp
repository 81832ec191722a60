/*
 * Keeps the tutorial's progress in the settings and drives the cards of TutorialCanvas from it.
 * Other screens report actions through the static calls, which move on only when the reported page
 * is the current one. Work that needs cards goes through CreateCanvas, which queues it until
 * CanvasReady, so queued callbacks test the state again when they run. Delayed calls hang on the
 * channels of _timers, and the timeline demonstration is a loop of moves that goes on until it is
 * stopped or one of its copies is gone.
 */
#include "interface/tutorial/TutorialController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/desktop/Motion.h"
#include "interface/tutorial/TutorialCanvas.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
constexpr const char* StartDateKey = "start_date";
// The fallback when the balance values have no start date. CheckFirstOpen compares dates as text,
// so it must have the same format as GetDateString.
constexpr const char* DefaultStartDate = "01.01.1995";
// The timeline demonstration's moves.
constexpr float ToTimelineTime = 1.0f;
constexpr float BackTime = 0.5f;
constexpr float CopyScaleTime = 0.25f;

// Pages count from 0. LoadData puts the card back up for these only: resuming on 14 shows it,
// resuming on 13 does not.
bool PageEndsByItsOwnButton(int page)
{
    return page == 0 || page == 14 || page == 17 || page == 18;
}
} // namespace

TutorialController::TutorialController()
    : TutorialController(Animations::Instance(), Services {})
{ }

// The canvas object exists from here on, though empty, so _canvas is never null; _canvasMade tells
// whether the screen has filled it.
TutorialController::TutorialController(Animations& animations, Services services)
    : _animations(animations)
    , _services(std::move(services))
    , _localization(LanguageController::LoadCustomLocalizationFile("Tutorial/"))
    , _canvas(std::make_unique<TutorialCanvas>(*this, animations))
{ }

TutorialController::~TutorialController()
{
    // Each channel is a separate slot for one delayed call: Alpha for the engine check, Scale for
    // the demonstration's start, Text for the begin event, Position for the second copy's move,
    // Size for a delayed page move. Their callbacks use this object, so they must end with it.
    for (const auto channel : { AnimationTarget::Channel::Alpha, AnimationTarget::Channel::Scale,
             AnimationTarget::Channel::Text, AnimationTarget::Channel::Position, AnimationTarget::Channel::Size })
        _animations.Tweens().Kill(_timers.Key(channel));
    // Each tip shown called Panel(true) once; the layers still held are matched here with as many
    // Panel(false) calls.
    while (_tipLayers > 0)
        ReleaseTipLayer();
}

bool TutorialController::InTutorial()
{
    return Exists() && Instance()._inTutorial;
}

int TutorialController::TutorialPage()
{
    // 0 means the first page as well as no tutorial at all; InTutorial tells them apart.
    return Exists() ? Instance()._tutorialPage : 0;
}

void TutorialController::TryMoveNextPage(int page)
{
    // The exact match makes late or repeated reports harmless: a report for page 5 does nothing
    // once page 6 is reached.
    if (!InTutorial() || Instance()._tutorialPage != page)
        return;
    Instance().MoveToNextPage();
}

void TutorialController::TryMoveNextPageAfter(int page, float seconds)
{
    if (!InTutorial() || Instance()._tutorialPage != page)
        return;
    TutorialController& self = Instance();
    // When the wait is over, TryMoveNextPage tests the page again, so a player who has moved on
    // meanwhile is not pushed a page further.
    self._animations.Tweens().Delay(
        self._timers.Key(AnimationTarget::Channel::Size), seconds, [page] { TryMoveNextPage(page); },
        self._timers.AliveGuard());
}

void TutorialController::ShowTip(const std::string& key)
{
    if (!Exists() || SavesController::GetBoolSetting(TipKeyPrefix + key, false))
        return;
    TutorialController& self = Instance();
    self.CreateCanvas([&self, key] {
        // A second request may have come while the canvas was being made.
        if (SavesController::GetBoolSetting(TipKeyPrefix + key, false))
            return;
        const auto* tip = self._canvas->FindTip(key);
        // A key without a card returns before anything is paused or saved, so the tip is not
        // marked as shown.
        if (!tip)
            return;
        TimeController::Panel(true);
        // Counted together with Panel(true), because ReleaseTipLayer gives back only what is
        // counted here.
        ++self._tipLayers;
        SavesController::SetBoolSetting(TipKeyPrefix + key, true);
        tip->Open(self._animations);
    });
}

void TutorialController::OpenEmployeesTutorial()
{
    if (!Exists())
        return;
    TutorialController& self = Instance();
    self.CreateCanvas([&self] { self._canvas->OpenEmployeeTutorial(); });
}

std::string TutorialController::GetString(const std::string& key)
{
    if (Exists()) {
        const auto found = Instance()._localization.find(key);
        if (found != Instance()._localization.end())
            return StringUtility::ToCap(found->second);
    }
    return StringUtility::ToCap(key);
}

// ---- The main sequence -----------------------------------------------------------------------------------------

void TutorialController::LoadData()
{
    // Without a running tutorial in the settings this is the new-company case, which
    // CheckFirstOpen decides.
    if (!SavesController::GetBoolSetting(InTutorialKey, false)) {
        CheckFirstOpen();
        return;
    }
    // The setting belongs to the device and may have been edited: a page before the first is the first.
    _tutorialPage = std::max(0, SavesController::GetIntSetting(TutorialPageKey, 0));
    // Having reached the last page counts as finished on the next load: a stored 19 only updates
    // the settings, and tutorialFinishedEvent is not raised.
    if (_tutorialPage >= LastPage) {
        SavesController::SetBoolSetting(TutorialFinishedKey, true);
        SavesController::SetBoolSetting(InTutorialKey, false);
        _inTutorial = false;
        return;
    }
    // Must be set before CreateCanvas, which may run the callback at once, and the callback tests
    // it.
    _inTutorial = true;
    // Most pages show again when the player does what they ask; these end only by their own button, so they
    // must be on screen.
    CreateCanvas([this] {
        // The canvas may come much later, so this reads the page of that moment, not the one
        // loaded.
        if (_inTutorial && PageEndsByItsOwnButton(_tutorialPage))
            _canvas->OpenPage(_tutorialPage);
    });
    Log::Info(fmt::format("In tutorial, page: {}", _tutorialPage));
    // Started whatever the page is; CheckOwnEngine does nothing unless the page is OwnEnginePage.
    _animations.Tweens().Delay(
        _timers.Key(AnimationTarget::Channel::Alpha), OwnEngineCheckDelay, [this] { CheckOwnEngine(); },
        _timers.AliveGuard());
}

void TutorialController::CheckFirstOpen()
{
    // Off first, so that each early return below leaves the tutorial not running.
    _inTutorial = false;
    if (!TimeController::Exists() || !CompanyDataController::Exists())
        return;
    if (TimeController::GetDateString() != BalanceValuesController::GetString(StartDateKey, DefaultStartDate))
        return;
    if (SavesController::GetBoolSetting(TutorialFinishedKey, false) || CompanyDataController::HasProject())
        return;
    _inTutorial = true;
    _tutorialPage = 0;
    // Saved before the card shows, so that a restart on the first page resumes through LoadData.
    SavesController::SetBoolSetting(InTutorialKey, true);
    SavesController::SetIntSetting(TutorialPageKey, 0);
    CreateCanvas([this] {
        if (!_inTutorial || _tutorialPage != 0)
            return;
        _canvas->OpenPage(0);
        _animations.Tweens().Delay(
            _timers.Key(AnimationTarget::Channel::Text), 0, [this] { LogEvent("tutorial_begin"); },
            _timers.AliveGuard());
    });
}

void TutorialController::MoveToNextPage()
{
    // The last page ends by closing it, never by moving past it.
    if (!_inTutorial || _tutorialPage >= LastPage)
        return;
    // The page being left is noted before the counter moves, as the demonstration must stop for
    // the old page, not the new one.
    const int left = _tutorialPage;
    const int page = ++_tutorialPage;
    // The demonstration belongs to its page: it would otherwise go on over the next screens.
    if (left == TimelinePage)
        StopTimelineDemonstration();
    // The page number is captured by value. If the player goes from 3 to 5 before the canvas is
    // ready, the callback for 4 finds a different page and only 5 opens.
    CreateCanvas([this, page] {
        if (_inTutorial && _tutorialPage == page)
            _canvas->SwitchPage(page);
    });
    LogEvent("tutorial_step", { { "step_number", page } });
    SavesController::SetIntSetting(TutorialPageKey, page);
    // The start tests the page again after the wait, so leaving page 12 within the 0.25 seconds
    // starts nothing.
    if (page == TimelinePage)
        _animations.Tweens().Delay(
            _timers.Key(AnimationTarget::Channel::Scale), TimelineDemonstrationDelay,
            [this] { StartTimelineDemonstration(); }, _timers.AliveGuard());
    // The own engine may have become available on an earlier page: this page would then wait for a moment that
    // has passed.
    if (page == OwnEnginePage)
        _animations.Tweens().Delay(
            _timers.Key(AnimationTarget::Channel::Alpha), OwnEngineCheckDelay, [this] { CheckOwnEngine(); },
            _timers.AliveGuard());
}

void TutorialController::ClosePage()
{
    // Closing a card leaves _tutorialPage as it is; the sequence moves on only through
    // MoveToNextPage.
    const int page = _tutorialPage;
    if (_canvasMade)
        _canvas->ClosePage(page);
    // Finish comes before the event, so listeners already see InTutorial() as false. It also makes
    // a second close of the last page raise nothing.
    if (page == LastPage && _inTutorial) {
        Finish();
        LogEvent("tutorial_complete");
        tutorialFinishedEvent.emit(false);
    }
    if (page == TimelinePage)
        StopTimelineDemonstration();
}

void TutorialController::SkipTutorial()
{
    if (!_inTutorial)
        return;
    LogEvent("tutorial_skip", { { "step_number", _tutorialPage } });
    Finish();
    if (_canvasMade)
        _canvas->ClosePage(0);
    tutorialFinishedEvent.emit(true);
}

// Leaves _tutorialPage at the page reached and raises no event; ClosePage and SkipTutorial do that
// with their own flag.
void TutorialController::Finish()
{
    SavesController::SetBoolSetting(TutorialFinishedKey, true);
    SavesController::SetBoolSetting(InTutorialKey, false);
    _inTutorial = false;
}

void TutorialController::CheckOwnEngine()
{
    // A missing service counts as not available, and the page then waits for a report from
    // elsewhere.
    if (_inTutorial && _tutorialPage == OwnEnginePage && _services.ownEngineAvailable && _services.ownEngineAvailable())
        MoveToNextPage();
}

void TutorialController::LogEvent(const std::string& event, const std::vector<std::pair<std::string, int>>& parameters)
{
    // With a handler set, the event goes there and not to the log. Without one, a move to page 4
    // logs "Tutorial progress: tutorial_step step_number=4".
    if (_services.analytics) {
        _services.analytics(event, parameters);
        return;
    }
    std::string line = "Tutorial progress: " + event;
    for (const auto& [name, value] : parameters)
        line += fmt::format(" {}={}", name, value);
    Log::Info(line);
}

// ---- The canvas ------------------------------------------------------------------------------------------------

void TutorialController::CreateCanvas(std::function<void()> completion)
{
    if (_canvasMade) {
        if (completion)
            completion();
        return;
    }
    // Read before the push: only the first waiter asks for the canvas, later ones just join the
    // queue.
    const bool first = _waitingForCanvas.empty();
    if (completion)
        _waitingForCanvas.push_back(std::move(completion));
    else
        _waitingForCanvas.emplace_back([] {});
    // Emitted after queueing, since a listener may answer with CanvasReady during the emit and the
    // callback must be in the queue by then.
    if (first)
        onCanvasRequested.emit();
}

void TutorialController::CanvasReady()
{
    // Set before the callbacks run, so a CreateCanvas call inside one of them completes at once.
    _canvasMade = true;
    std::vector<std::function<void()>> waiting;
    // The queue is emptied before the loop, so the callbacks run once, in the order asked, and
    // none of them can change the list being walked.
    waiting.swap(_waitingForCanvas);
    for (const auto& completion : waiting)
        completion();
}

void TutorialController::CanvasGone()
{
    // Goes before Reset, because stopping needs the canvas's destroyCopy, which Reset clears.
    StopTimelineDemonstration();
    _canvasMade = false;
    _canvas->Reset();
}

bool TutorialController::ReleaseTipLayer()
{
    // Gives back one layer per call and keeps the count from falling below zero.
    if (_tipLayers <= 0)
        return false;
    --_tipLayers;
    TimeController::Panel(false);
    return true;
}

// ---- The timeline demonstration --------------------------------------------------------------------------------

void TutorialController::StartTimelineDemonstration()
{
    if (!_inTutorial || _tutorialPage != TimelinePage || !_canvasMade || DemonstrationRunning())
        return;
    TutorialCanvas& canvas = *_canvas;
    // Only over its own page: a page closed before the start would leave the features hidden for good.
    if (!canvas.PageActive(TimelinePage) || !canvas.timelineFeatures || !canvas.copyFeature)
        return;
    const std::vector<AnimatedElement*> features = canvas.timelineFeatures();
    // The demonstration needs two features; with fewer it does not start, and no card has been
    // hidden yet.
    if (features.size() < 2 || !features[0] || !features[1])
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        AnimatedElement* copy = canvas.copyFeature(*features[i]);
        if (!copy) {
            // The first pair may already be recorded at this point. Stopping removes its copy and
            // brings its hidden feature back.
            StopTimelineDemonstration();
            return;
        }
        copy->SetScale({ 1, 1, 1 });
        _copies[i] = copy;
        _copiesAlive[i] = copy->AliveGuard();
        _timelineFeatures[i] = features[i];
        _featuresAlive[i] = features[i]->AliveGuard();
        // The copy's place right after it is made is the home DemonstrationBack returns it to.
        _featureDefaultPositions[i] = copy->Position();
    }
    // The first copy travels from 0 to 1 second and the second from 0.75 to 1.75, so they overlap
    // a little.
    DemonstrationToTimeline(0, 0.75f);
}

bool TutorialController::DemonstrationAlive() const
{
    // The running test must come first: when nothing runs the guards are empty functions, and
    // calling an empty std::function throws.
    return DemonstrationRunning() && _copiesAlive[0]() && _copiesAlive[1]();
}

void TutorialController::DemonstrationToTimeline(float firstDelay, float secondDelay)
{
    if (!DemonstrationAlive())
        return;
    Tweener& tweener = _animations.Tweens();
    const std::array<Vec2, 2> targets = _canvas->timelineTargets;
    Motion::Move(tweener, *_copies[0], targets[0], ToTimelineTime, Ease::OutQuad, firstDelay);
    // The second copy may still be on its way home: its next move waits apart instead of cutting that one short.
    tweener.Delay(
        _timers.Key(AnimationTarget::Channel::Position), secondDelay,
        [this, target = targets[1]] {
            if (!DemonstrationAlive())
                return;
            // Only the second copy's move carries the loop on, because it lands last: at 1.75
            // seconds in the first round and 2 in later ones, against 1 and 1.25 for the first
            // copy.
            Motion::Move(_animations.Tweens(), *_copies[1], target, ToTimelineTime, Ease::OutQuad, 0,
                [this, alive = _timers.AliveGuard()] {
                    // The guard is a copy held by the lambda, so it can be asked before anything
                    // of this object is touched.
                    if (alive())
                        DemonstrationBack();
                });
        },
        _timers.AliveGuard());
}

void TutorialController::DemonstrationBack()
{
    if (!DemonstrationAlive())
        return;
    Tweener& tweener = _animations.Tweens();
    Motion::Move(tweener, *_copies[1], _featureDefaultPositions[1], BackTime, Ease::OutQuad, 0.25f);
    // The first copy is home after 0.5 seconds and starts the next round. The second, leaving 0.25
    // later, is home at 0.75, well before its next move at 0.5 + 1.0 = 1.5.
    Motion::Move(tweener, *_copies[0], _featureDefaultPositions[0], BackTime, Ease::OutQuad, 0,
        [this, alive = _timers.AliveGuard()] {
            if (alive())
                DemonstrationToTimeline(0.25f, 1.0f);
        });
}

void TutorialController::StopTimelineDemonstration()
{
    Tweener& tweener = _animations.Tweens();
    // Drops the second copy's waiting move, which hangs on _timers and not on the copy.
    tweener.Kill(_timers.Key(AnimationTarget::Channel::Position));
    for (std::size_t i = 0; i < 2; ++i) {
        AnimatedElement* copy = _copies[i];
        if (copy && _copiesAlive[i] && _copiesAlive[i]()) {
            _animations.Stop(*copy);
            tweener.Kill(copy->Key(AnimationTarget::Channel::Position));
            // Copied out of the canvas because the shrinking takes 0.25 seconds, and after
            // CanvasGone the canvas's own callback is already cleared.
            auto destroy = _canvas->destroyCopy;
            Motion::Scale(tweener, *copy, { 0, 0, 0 }, CopyScaleTime, Ease::InBack, 0, [copy, destroy] {
                if (destroy)
                    destroy(copy);
            });
        }
        AnimatedElement* feature = _timelineFeatures[i];
        if (feature && _featuresAlive[i] && _featuresAlive[i]()) {
            // copyFeature hid the card, so it is set to nothing, activated and grown back while
            // its copy shrinks away.
            feature->SetScale({ 0, 0, 0 });
            feature->SetActive(true);
            Motion::Scale(tweener, *feature, { 1, 1, 1 }, CopyScaleTime, Ease::OutBack);
        }
        // A null first copy is what DemonstrationRunning() reads: a second stop finds nothing to
        // do, and a new demonstration may start.
        _copies[i] = nullptr;
        _copiesAlive[i] = {};
        _timelineFeatures[i] = nullptr;
        _featuresAlive[i] = {};
    }
}

} // namespace brannoch
