#pragma once

#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"
#include "interface/hud/AdditionalProgressBarsPanel.h"
#include "interface/hud/ConsoleSoldOutDialog.h"
#include "interface/hud/ElementRef.h"
#include "interface/hud/HudNotices.h"
#include "interface/hud/NotificationPanel.h"
#include "interface/hud/OverlayPanel.h"
#include "interface/hud/OverlayQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

class Animations;
class HudServices;
class Tweener;
class UIPanel;
struct PlayerConsole;

/// The game scene's HUD: the headline figures, the short notifications and the income and expense texts that pass
/// over play, the queue of full-screen screens that hold the game while any of them is open, the idle-team warning,
/// the choice between the classic and the bottom-bar layout, and the question that every screen asks before it
/// interrupts the player: is the screen blocked?
///
/// Notifications and pop texts each keep 3 s apart from the one before, and wait while the screen is blocked. The
/// weekly expenses that one game day reports show as one text at its end. The overlay queue holds one pause layer
/// of the clock from its first panel to its last close; the sold-out dialog of a console holds one of its own.
///
/// One lives in the game scene; its static operations reach it.
class UIController : public SoleInstance<UIController, "a HUD", SecondInstance::TakesOver> {
public:
    static constexpr const char* BottomLayoutSettingKey = "ui_bottom_layout_enabled";
    static constexpr const char* TutorialFinishedKey = "tutorial_finished";
    static constexpr const char* TeamNotWorkingDaysKey = "team_not_working_days";
    static constexpr float Spacing = 3;
    static constexpr float OverlayTransition = OverlayQueue::Transition;
    /// How far below its place the classic bubble starts as it springs up.
    static constexpr float NotificationRise = 200;
    static constexpr float CountTime = 0.5f;

    /// The elements of the HUD; any may be missing, and each step skips what is.
    struct Elements {
        ElementRef balanceText;
        ElementRef fansText;
        ElementRef researchPointsText;
        ElementRef dateText;
        ElementRef teamNotWorkingPanel;
        NotificationPanel legacyNotificationPanel;
        NotificationPanel bottomNotificationPanel;
        ElementRef legacyExpensesText;
        ElementRef bottomExpensesText;
        std::vector<ElementRef> legacyLayoutObjects;
        std::vector<ElementRef> bottomLayoutObjects;
        /// The everyday HUD, hidden while an overlay panel is shown.
        ElementRef basicOverlaysObject;
        /// The rings of each layout, shown only in their own.
        ElementRef legacyAdditionalProgressBarsPanel;
        ElementRef bottomAdditionalProgressBarsPanel;
        ElementRef consoleAdditionalCopiesPanel;
        ElementRef consoleAdditionalCopiesMainCg;
        ElementRef consoleAdditionalCopiesProductionCg;
    };

    /// `services` must outlive the HUD; the tweener and the helper default to the interface's.
    explicit UIController(HudServices& services);
    UIController(HudServices& services, Tweener& tweener, Animations& animations);
    /// With `followLoad` the HUD starts itself when the game scene's data has loaded.
    UIController(HudServices& services, Tweener& tweener, Animations& animations, bool followLoad);
    ~UIController();

    /// True while an app is open or the overlay queue is not empty.
    static bool CheckScreenBlocked();

    /// Sets the elements, which show at once what the HUD holds; the idle warning's panel is taken from them anew.
    void SetElements(Elements elements);
    /// Sets the rings of one layout.
    void SetRingsElements(bool bottomLayout, AdditionalProgressBarsPanel::Elements elements);
    /// The rings of the layout in use.
    AdditionalProgressBarsPanel& ActiveRings();
    void ClickEmployeesSearch() { ActiveRings().ClickEmployeesSearch(); }
    Color expenseColor { 1, 0.482f, 0.482f, 1 };
    Color incomeColor { 0.494f, 0.878f, 0.690f, 1 };
    /// Seconds a notification stays fully visible before it fades.
    float notificationLifetime = 2;

    // Notifications.
    void ShowNotification(const std::string& title, const std::string& description, const std::string& iconKey,
        std::function<void()> onClickAction = {});
    void ShowNotification(
        const std::string& text, const std::string& iconKey, std::function<void()> onClickAction = {});
    /// The bubble was clicked: runs the action of the notification shown, when it has one.
    void ClickNotification();
    const std::string& NotificationIcon() const { return _notices.NotificationIcon(); }
    const std::string& NotificationText() const { return _notices.NotificationText(); }
    bool NotificationClickable() const { return _notices.NotificationClickable(); }

    // Income and expense texts.
    void ShowExpense(const std::string& key, std::int64_t sum, bool weekly);
    void ShowIncome(const std::string& key, std::int64_t sum);

    // The overlay queue.
    void ShowOverlayPanel(OverlayPanel panel);
    void CloseOverlayPanel();
    /// Puts `next` in the front panel's place at once, with no cover and no close: the pause holds throughout, and
    /// the panel that leaves keeps its layers for `outgoingSeconds` so that the two can slide past each other.
    /// With no panel in front (or one already closing) `next` is queued as usual.
    void HandOverOverlayPanel(OverlayPanel next, float outgoingSeconds);
    std::size_t OverlayPanelsCount() const { return _overlays.Count(); }

    // Layout.
    void RefreshMainUILayoutMode();
    bool BottomLayoutModeEnabled() const { return _bottomLayoutModeEnabled; }

    // The console sold-out dialog.
    void ShowConsoleAdditionalCopiesPanel(const PlayerConsole& console);
    void StopConsoleSalesClick();
    void ProduceMoreCopiesClick();
    void CancelAdditionalCopiesProduction();
    void ConfirmAdditionalCopiesProduction();
    void ConsoleAdditionalCopiesSliderValueChanged(float value);
    bool ConsoleAdditionalCopiesShown() const { return _soldOut.Shown(); }
    bool ConsoleAdditionalCopiesProductionShown() const { return _soldOut.ProductionShown(); }
    const std::string& ConsoleAdditionalCopiesText() const { return _soldOut.Text(); }
    const std::string& ConsoleAdditionalCopiesSliderText() const { return _soldOut.SliderText(); }
    const std::string& ConsoleAdditionalCopiesBalanceText() const { return _soldOut.BalanceText(); }
    float ConsoleAdditionalCopiesSliderValue() const { return _soldOut.SliderValue(); }
    std::int64_t AdditionalCopies() const { return _soldOut.AdditionalCopies(); }
    /// The copies a slider value buys: that percentage of the balance, in whole thousands, never below 0.
    static std::int64_t CopiesFor(std::int64_t balance, float sliderValue, std::int32_t productionCost)
    {
        return ConsoleSoldOutDialog::CopiesFor(balance, sliderValue, productionCost);
    }

    // Figures and the day's end.
    /// Prepares the HUD once the game data has loaded: the layout, the figures and their listeners, the idle
    /// warning, and the day-end step from then on.
    void StartUpdate();
    void DailyUpdate(bool dayEnded = true);
    /// The research component's event: the HUD's figure follows between days, other labels at once.
    void OnResearchPointsChanged(int value);
    int ResearchPoints() const;
    bool TeamNotWorkingShown() const { return _teamNotWorkingShown; }
    bool Started() const { return _started; }
    std::int64_t ShownBalance() const { return _balance; }
    std::int64_t ShownFans() const { return _fans; }
    int ShownResearchPoints() const { return _researchPoints; }

    /// One frame: the spacing counters run down, waiting texts try again, the idle warning follows the studio.
    void Update(float seconds);
    /// True while something of the HUD needs every frame; a still HUD does no work.
    bool RunsEveryFrame() const { return _frame.connected(); }

    /// Raised when the notification, the sold-out dialog or the layout changed what the screens draw.
    sigc::signal<void()> onNotificationChanged;
    sigc::signal<void()> onConsoleAdditionalCopiesChanged;
    sigc::signal<void()> onLayoutChanged;
    sigc::signal<void()> onOverlayQueueChanged;
    sigc::signal<void()> onTeamNotWorkingChanged;
    /// Raised with every change of the research points, inside a game day too.
    sigc::signal<void(int)> onResearchPointsChanged;

private:
    void UpdateTeamNotWorking();
    void ShowTeamNotWorking(bool shown);
    bool FollowsFrames() const;
    void FollowFrames();

    HudServices& _services;
    Tweener& _tweener;
    Animations& _animations;
    Elements _elements;
    std::unique_ptr<UIPanel> _teamNotWorking;
    AdditionalProgressBarsPanel _legacyRings;
    AdditionalProgressBarsPanel _bottomRings;
    bool _bottomRingsSet = false;
    bool _teamNotWorkingShown = false;

    bool _bottomLayoutModeEnabled = false;
    std::int64_t _balance = 0;
    std::int64_t _fans = 0;
    int _researchPoints = 0;

    OverlayQueue _overlays;
    HudNotices _notices;
    ConsoleSoldOutDialog _soldOut;

    bool _started = false;
    sigc::connection _frame;
    std::vector<sigc::connection> _listeners;
};

} // namespace brannoch
