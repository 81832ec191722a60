/*
 * Shows the HUD's passing messages and spaces them out in time. Notifications and money texts take
 * separate paths: each waits in a deque while it cannot show, then goes through a delayed call on
 * the tweener to a display step that fills and animates the element of the current layout. The
 * boolean of each path is both the key of its delayed calls and the sign that its spacing still
 * runs. The counters move only in Update, so frames must keep coming while Busy holds. Weekly
 * expenses reported inside a tick stay aside until FlushWeeklyExpenses joins them.
 */
#include "interface/hud/HudNotices.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/audio/AudioController.h"
#include "interface/hud/UIController.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
/// The in-exponential curve of the notification's fade: it stays nearly opaque, then drops.
float InExpo(float t)
{
    // The bubble's alpha is 1 minus this: at half time 2^-5 is about 0.03, so alpha is still 0.97;
    // at nine tenths 2^-1 gives 0.5; at the end alpha is 0.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
} // namespace

HudNotices::HudNotices(UIController& hud, Tweener& tweener, Animations& animations)
    : _hud(hud)
    , _tweener(tweener)
    , _animations(animations)
{ }

HudNotices::~HudNotices()
{
    // The delayed calls capture this object, so both keys are cancelled before it goes. The
    // bubble's own tweens capture only elements, each behind an alive guard.
    _tweener.Kill(&_notificationInQueue);
    _tweener.Kill(&_expenseInQueue);
}

// Notifications ------------------------------------------------------------------------------------------------------

void HudNotices::QueueNotification(Notification notification)
{
    // Notifications come far slower than they can show, a burst now and then, so each is given its turn as it
    // arrives (or once the screen is free) and keeps it even if an app opens meanwhile.
    if (UIController::CheckScreenBlocked()) {
        _waitingNotifications.push_back(std::move(notification));
        return;
    }
    // The delay is the sum of the turns already given out. Three notifications in one frame,
    // starting from a counter of 0, get delays of 0, one Spacing and two, and leave the counter at
    // three.
    _tweener.Delay(&_notificationInQueue, _notificationDelay,
        [this, notification = std::move(notification)] { DisplayNotification(notification); });
    _notificationInQueue = true;
    _notificationDelay += UIController::Spacing;
}

void HudNotices::DisplayNotification(const Notification& notification)
{
    // The classic bubble also serves the bottom layout when that layout has no bubble. If the
    // chosen one is incomplete, the text, icon and action of the previous message stay in place.
    const bool bottom = _hud.BottomLayoutModeEnabled() && _elements.bottomNotificationPanel.rt;
    NotificationPanel& panel = bottom ? _elements.bottomNotificationPanel : _elements.legacyNotificationPanel;
    NotificationPanel& other = bottom ? _elements.legacyNotificationPanel : _elements.bottomNotificationPanel;
    if (!panel.Complete())
        return;
    AudioController::SoundTransition("bubble", 0.3f, 0.2f, 2, 5, 0.6f, 0.6f, 0, true);
    HidePanel(other);

    AnimatedElement& rt = *panel.rt.get();
    AnimatedElement& cg = *panel.cg.get();
    rt.SetActive(true);
    cg.SetAlpha(1);
    panel.text->SetText(notification.text);
    _notificationText = notification.text;
    _notificationIcon = notification.iconKey;
    _notificationAction = notification.onClickAction;
    // The previous message may still be fading on this bubble, and its fade would dim the new
    // text.
    _animations.Stop(rt);
    _animations.Stop(cg);
    // Raised once text, icon and action are all stored, so a listener reads the new message
    // through the getters.
    _hud.onNotificationChanged.emit();

    if (!bottom) {
        // The classic bubble springs up from below its place.
        const Vec2 rest { rt.Position().x, 0 };
        rt.SetPosition({ rest.x, rest.y + UIController::NotificationRise });
        Tweener::Options rise;
        rise.ease = Ease::OutBack;
        rise.alive = rt.AliveGuard();
        // The offset shrinks from the full NotificationRise at e = 0 to nothing at e = 1. OutBack
        // passes 1 for a moment, which carries the bubble slightly beyond its place before it
        // settles.
        _tweener.Run(
            rt.Key(AnimationTarget::Channel::PositionY), 0.5f,
            [&rt, rest](float e) {
                rt.SetPosition({ rt.Position().x, rest.y + UIController::NotificationRise * (1 - e) });
            },
            rise);
    }
    Tweener::Options fade;
    fade.ease = Ease::Linear;
    fade.delay = _hud.notificationLifetime;
    fade.alive = cg.AliveGuard();
    // The fade is guarded by the alpha group, but this step touches the rectangle, a separate
    // element that may be gone first, so it carries a guard of its own.
    fade.onComplete = [&rt, alive = rt.AliveGuard()] {
        if (alive())
            rt.SetActive(false);
    };
    _tweener.Run(
        cg.Key(AnimationTarget::Channel::Alpha), 0.5f, [&cg](float e) { cg.SetAlpha(1 - InExpo(e)); }, fade);
}

void HudNotices::HideNotificationPanel(bool bottomLayout)
{
    HidePanel(bottomLayout ? _elements.bottomNotificationPanel : _elements.legacyNotificationPanel);
}

void HudNotices::HidePanel(NotificationPanel& panel)
{
    if (AnimatedElement* rt = panel.rt.get()) {
        _animations.Stop(*rt);
        if (AnimatedElement* cg = panel.cg.get())
            _animations.Stop(*cg);
        rt->SetActive(false);
    }
}

void HudNotices::ClickNotification()
{
    if (_notificationAction) {
        // A copy is called because the action may lead to a new _notificationAction, which would
        // destroy the function while it runs.
        const std::function<void()> action = _notificationAction;
        action();
    }
}

// Income and expense texts -------------------------------------------------------------------------------------------

void HudNotices::ShowExpense(const std::string& key, std::int64_t sum, bool weekly)
{
    if (weekly && TimeController::InTick()) {
        // Gathered amounts keep the sign they came with; FlushWeeklyExpenses negates them, as the
        // direct path below does.
        _weeklyExpenses.emplace_back(key, sum);
        return;
    }
    QueuePopText({ key, -sum });
}

void HudNotices::QueuePopText(PopText text)
{
    // A text adds to a waiting one of its key and sign: the label stays, and the queue holds about one text of each
    // whatever the pace of the books. Two sums too large for one number keep a text each.
    const bool expense = text.sum < 0;
    // Zero counts as income. A waiting -300 and a new -200 under one key become -500, while +200
    // under that key gets an entry of its own, so income and expense do not cancel out.
    const auto same = std::find_if(_waitingPopTexts.begin(), _waitingPopTexts.end(),
        [&](const PopText& waiting) { return waiting.key == text.key && (waiting.sum < 0) == expense; });
    std::int64_t total = 0;
    if (same != _waitingPopTexts.end() && !__builtin_add_overflow(same->sum, text.sum, &total))
        same->sum = total;
    else
        _waitingPopTexts.push_back(std::move(text));
    ShowNextPopText(UIController::CheckScreenBlocked());
}

void HudNotices::ShowNextPopText(bool screenBlocked)
{
    if (_expenseInQueue || screenBlocked || _waitingPopTexts.empty())
        return;
    // The text leaves the deque as soon as its call is set up, so later sums of its key start a
    // new entry and cannot change what is about to show.
    _tweener.Delay(&_expenseInQueue, 0, [this, text = std::move(_waitingPopTexts.front())] { DisplayPopText(text); });
    _waitingPopTexts.pop_front();
    _expenseInQueue = true;
    // Set, not added to as for notifications, since one text at a time is under way.
    _expenseDelay = UIController::Spacing;
}

void HudNotices::DisplayPopText(const PopText& text)
{
    const bool bottom = _hud.BottomLayoutModeEnabled() && _elements.bottomExpensesText;
    AnimatedElement* target = bottom ? _elements.bottomExpensesText.get() : _elements.legacyExpensesText.get();
    if (!target)
        return;
    const bool expense = text.sum < 0;
    const std::string label = bottom ? LanguageController::GetCapString(expense ? "expenses" : "income")
                                     : LanguageController::Localize(text.key, true);
    const Color& color = expense ? _hud.expenseColor : _hud.incomeColor;
    target->SetText(label + ": \n" + StringUtility::ColorString(expense ? "-0$" : "+0$", color));
    _animations.OpenGraphic(*target, 0.25f);
    // A negative sum brings its own minus, so only the income format adds a sign: -500 ends as
    // -500$ and 500 as +500$.
    _animations.TextFormattedValueAnimation(*target,
        label + ": \n" + StringUtility::ColorString(expense ? "{0}$" : "+{0}$", color), 0, text.sum, 0.25f, 0.25f);
    _animations.CloseGraphic(*target, 0.25f, 2.5f);
}

void HudNotices::FlushWeeklyExpenses()
{
    if (_weeklyExpenses.empty())
        return;
    // A lone expense keeps its own name; two or more, say 300 and 200, become one text of -500.
    // The addition is checked because signed overflow is undefined in C++.
    if (_weeklyExpenses.size() == 1) {
        QueuePopText({ _weeklyExpenses.front().first, -_weeklyExpenses.front().second });
    } else {
        std::int64_t total = 0;
        for (const auto& [key, amount] : _weeklyExpenses)
            if (__builtin_add_overflow(total, amount, &total))
                throw std::overflow_error("The week's expenses are too large to add up");
        QueuePopText({ "weekly_expenses", -total });
    }
    _weeklyExpenses.clear();
}

// Frames -------------------------------------------------------------------------------------------------------------

bool HudNotices::Busy() const
{
    // Gathered weekly expenses do not count here: they wait for FlushWeeklyExpenses, not for
    // frames.
    return _notificationInQueue || _expenseInQueue || !_waitingNotifications.empty() || !_waitingPopTexts.empty();
}

void HudNotices::Update(float seconds, bool screenBlocked)
{
    if (_notificationInQueue) {
        _notificationDelay -= seconds;
        // Setting the counter back to 0 keeps the overshoot of a long frame out of the next
        // notification's delay.
        if (_notificationDelay <= 0) {
            _notificationDelay = 0;
            _notificationInQueue = false;
        }
    }
    if (_expenseInQueue) {
        _expenseDelay -= seconds;
        if (_expenseDelay <= 0) {
            _expenseDelay = 0;
            _expenseInQueue = false;
        }
    }
    if (!screenBlocked) {
        // QueueNotification puts an entry back into _waitingNotifications if it finds the screen
        // blocked, so the loop walks a separate deque. The clear gives the moved-from member a
        // known empty state.
        std::deque<Notification> notifications = std::move(_waitingNotifications);
        _waitingNotifications.clear();
        for (Notification& notification : notifications)
            QueueNotification(std::move(notification));
    }
    // Comes after the countdown, so a text whose spacing ended in this frame makes way for the
    // next one at once.
    ShowNextPopText(screenBlocked);
}

} // namespace brannoch
