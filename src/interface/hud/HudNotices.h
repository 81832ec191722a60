#pragma once

#include "interface/hud/ElementRef.h"
#include "interface/hud/NotificationPanel.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

class Animations;
class Tweener;
class UIController;

/// The short messages that pass over play: the notification bubble and the income and expense texts. Each keeps
/// its spacing from the one before and waits while the screen is blocked. The income and expense texts wait in one
/// queue with one delayed call at most: the weekly expenses one game day reports add up to one text at its end, and a
/// text adds to a waiting one of the same name and sign, so a studio whose money moves faster than the texts can show
/// sees each sum soon and in full. The HUD runs its frames while any of them waits.
class HudNotices {
public:
    struct Notification {
        std::string text;
        std::string iconKey;
        std::function<void()> onClickAction;
    };
    struct PopText {
        std::string key;
        std::int64_t sum = 0;
    };
    /// Where they show, in each layout; any may be missing.
    struct Elements {
        NotificationPanel legacyNotificationPanel;
        NotificationPanel bottomNotificationPanel;
        ElementRef legacyExpensesText;
        ElementRef bottomExpensesText;
    };

    HudNotices(UIController& hud, Tweener& tweener, Animations& animations);
    ~HudNotices();
    HudNotices(const HudNotices&) = delete;
    HudNotices& operator=(const HudNotices&) = delete;

    void SetElements(Elements elements) { _elements = std::move(elements); }

    void QueueNotification(Notification notification);
    void ClickNotification();
    const std::string& NotificationIcon() const { return _notificationIcon; }
    const std::string& NotificationText() const { return _notificationText; }
    bool NotificationClickable() const { return static_cast<bool>(_notificationAction); }
    /// Hides a layout's bubble at once.
    void HideNotificationPanel(bool bottomLayout);

    void ShowExpense(const std::string& key, std::int64_t sum, bool weekly);
    /// Queues a text, or adds its sum to a waiting text of the same key and sign.
    void QueuePopText(PopText text);
    void FlushWeeklyExpenses();

    /// One frame: the spacing counters run down; once the screen is free the waiting notifications take their turns
    /// and the next income or expense text is due once its counter has run out.
    void Update(float seconds, bool screenBlocked);
    /// True while a message waits or keeps its spacing.
    bool Busy() const;

private:
    void ShowNextPopText(bool screenBlocked);
    void DisplayNotification(const Notification& notification);
    void DisplayPopText(const PopText& text);
    void HidePanel(NotificationPanel& panel);

    UIController& _hud;
    Tweener& _tweener;
    Animations& _animations;
    Elements _elements;

    std::deque<Notification> _waitingNotifications;
    bool _notificationInQueue = false;
    float _notificationDelay = 0;
    std::string _notificationText;
    std::string _notificationIcon;
    std::function<void()> _notificationAction;

    std::deque<PopText> _waitingPopTexts;
    /// True from the moment the front text is due until its spacing has run out; it owns the one delayed call that
    /// shows the text, and the delay counts the spacing down.
    bool _expenseInQueue = false;
    float _expenseDelay = 0;
    std::vector<std::pair<std::string, std::int64_t>> _weeklyExpenses;
};

} // namespace brannoch
