/*
 * Joins the parts of the HUD and decides when they get data and frames. StartUpdate takes the
 * figures after a load and connects the listeners; from then on the labels skip changes made
 * inside a tick, and DailyUpdate counts from the last stored figure to the new one. Notices,
 * overlays, rings and the sold-out dialog work behind forwarding calls, and a queued overlay holds
 * the notices back. The frame signal is connected only while a notice or the idle-team warning
 * needs it. Elements may be set before or after the load.
 */
#include "interface/hud/UIController.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "core/text/StringUtility.h"
#include "core/text/ValueFormatter.h"
#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/hud/HudServices.h"
#include "interface/panels/UIPanel.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <utility>

namespace brannoch {

UIController::UIController(HudServices& services)
    : UIController(services, Tweener::Instance(), Animations::Instance())
{ }

UIController::UIController(HudServices& services, Tweener& tweener, Animations& animations)
    : _services(services)
    , _tweener(tweener)
    , _animations(animations)
    , _legacyRings(services, tweener, animations)
    , _bottomRings(services, tweener, animations)
    , _overlays(services, tweener, animations)
    , _notices(*this, tweener, animations)
    , _soldOut(services, animations, onConsoleAdditionalCopiesChanged)
{
    _overlays.onChanged.connect([this] { onOverlayQueueChanged.emit(); });
}

UIController::~UIController()
{
    // The connected lambdas hold a bare `this`, and the signals of the frame clock, the finances
    // and the time controller do not belong to the HUD, so each connection is cut here.
    _frame.disconnect();
    for (sigc::connection& listener : _listeners)
        listener.disconnect();
    _tweener.Kill(this);
}

bool UIController::CheckScreenBlocked()
{
    // A panel that is still closing counts as blocking too. With no controller the answer is
    // false, and the check for it must come first because Instance is used right after.
    return Exists() && (Instance()._services.AppOpened() || !Instance()._overlays.Empty());
}

UIController::UIController(HudServices& services, Tweener& tweener, Animations& animations, bool followLoad)
    : UIController(services, tweener, animations)
{
    // With `followLoad` false the caller has to run StartUpdate; until then SetElements stores
    // elements without writing figures to them.
    if (followLoad)
        _listeners.push_back(DataLoadingOrderController::ON_DATA_LOADED_EVENT().connect([this] { StartUpdate(); }));
}

void UIController::SetElements(Elements elements)
{
    // Stored first, because the parts below receive their elements out of _elements.
    _elements = std::move(elements);
    _overlays.SetEverydayHud(_elements.basicOverlaysObject);
    _notices.SetElements({ _elements.legacyNotificationPanel, _elements.bottomNotificationPanel,
        _elements.legacyExpensesText, _elements.bottomExpensesText });
    _soldOut.SetElements({ _elements.consoleAdditionalCopiesPanel, _elements.consoleAdditionalCopiesMainCg,
        _elements.consoleAdditionalCopiesProductionCg });
    // The old UIPanel is bound to the previous element, so it goes even if no new one follows. A
    // new one takes over _teamNotWorkingShown, which may have been set while there was no element.
    _teamNotWorking.reset();
    if (AnimatedElement* warning = _elements.teamNotWorkingPanel.get()) {
        _teamNotWorking = std::make_unique<UIPanel>(*warning, _animations);
        _teamNotWorking->SetEnabled(_teamNotWorkingShown);
    }
    // Before the load there are no figures to show; StartUpdate fills these elements in later.
    if (!_started)
        return;
    // Screens made after the load show what the HUD already holds, without counting to it.
    RefreshMainUILayoutMode();
    if (_elements.balanceText)
        _elements.balanceText->SetText("<sprite=0> " + StringUtility::FormatInt(_balance));
    if (_elements.fansText)
        _elements.fansText->SetText("<sprite=1> " + StringUtility::FormatInt(_fans));
    if (_elements.researchPointsText)
        _elements.researchPointsText->SetText("<sprite=2> " + StringUtility::FormatInt(_researchPoints));
    if (_elements.dateText && TimeController::Exists())
        _elements.dateText->SetText("<sprite=3> " + TimeController::GetDateString());
}

void UIController::SetRingsElements(bool bottomLayout, AdditionalProgressBarsPanel::Elements elements)
{
    (bottomLayout ? _bottomRings : _legacyRings).SetElements(elements);
    if (bottomLayout)
        _bottomRingsSet = true;
    // Rings that arrive after the load have missed the start that RefreshMainUILayoutMode gives
    // the active set, so they are started here.
    if (_started)
        (bottomLayout ? _bottomRings : _legacyRings).StartUpdate();
}

AdditionalProgressBarsPanel& UIController::ActiveRings()
{
    // The classic rings stay in use, even in the bottom layout, until the bottom ones have been
    // given elements.
    return _bottomLayoutModeEnabled && _bottomRingsSet ? _bottomRings : _legacyRings;
}

void UIController::ShowTeamNotWorking(bool shown)
{
    // The state is kept even without an element, and SetElements applies it later. The element is
    // checked besides the panel because the UIPanel was built on it and it may be gone by now.
    _teamNotWorkingShown = shown;
    if (_teamNotWorking && _elements.teamNotWorkingPanel)
        _teamNotWorking->SetEnabled(shown);
    onTeamNotWorkingChanged.emit();
    // A shown warning needs frames, since Update hides it once the team has work.
    FollowFrames();
}

// Notifications and income and expense texts -----------------------------------------------------------------------

void UIController::ShowNotification(const std::string& title, const std::string& description,
    const std::string& iconKey, std::function<void()> onClickAction)
{
    _notices.QueueNotification({ "<b>" + title + "</b>\n" + description, iconKey, std::move(onClickAction) });
    // The spacing counters move only with frames, so each call that queues a message must also
    // make sure that the HUD is connected to them.
    FollowFrames();
}

void UIController::ShowNotification(
    const std::string& text, const std::string& iconKey, std::function<void()> onClickAction)
{
    _notices.QueueNotification({ text, iconKey, std::move(onClickAction) });
    FollowFrames();
}

void UIController::ClickNotification()
{
    _notices.ClickNotification();
}

void UIController::ShowExpense(const std::string& key, std::int64_t sum, bool weekly)
{
    _notices.ShowExpense(key, sum, weekly);
    FollowFrames();
}

void UIController::ShowIncome(const std::string& key, std::int64_t sum)
{
    // Income keeps the sign it is given, while ShowExpense negates its sum; that sign later picks
    // the label and the colour.
    _notices.QueuePopText({ key, sum });
    FollowFrames();
}

// Frames -------------------------------------------------------------------------------------------------------------

bool UIController::FollowsFrames() const
{
    return _notices.Busy() || _teamNotWorkingShown;
}

void UIController::FollowFrames()
{
    // A second connection would run Update twice a frame and so halve the spacing between
    // messages.
    if (_frame.connected() || !FollowsFrames())
        return;
    _frame = FrameClock::Instance().onFrame.connect([this](double seconds) { Update(static_cast<float>(seconds)); });
}

void UIController::Update(float seconds)
{
    // The blocked state is read anew each frame, which is how waiting messages find out that the
    // screen is free again.
    _notices.Update(seconds, CheckScreenBlocked());
    // The warning goes within a frame of the team getting work, without waiting for the day's end.
    // The check below then cuts the connection unless a notice still needs it.
    if (_teamNotWorkingShown && CompanyDataController::Exists() && !CompanyDataController::CheckTeamFree())
        ShowTeamNotWorking(false);
    if (!FollowsFrames())
        _frame.disconnect();
}

// The overlay queue --------------------------------------------------------------------------------------------------

void UIController::ShowOverlayPanel(OverlayPanel panel)
{
    _overlays.Show(std::move(panel));
}

void UIController::CloseOverlayPanel()
{
    _overlays.Close();
}

void UIController::HandOverOverlayPanel(OverlayPanel next, float outgoingSeconds)
{
    _overlays.HandOver(std::move(next), outgoingSeconds);
}

// Layout -------------------------------------------------------------------------------------------------------------

void UIController::RefreshMainUILayoutMode()
{
    // The tutorial always runs on the classic layout.
    _bottomLayoutModeEnabled = SavesController::GetBoolSetting(TutorialFinishedKey, false)
        && SavesController::GetBoolSetting(BottomLayoutSettingKey, false);
    // Both settings default to false, so the bottom layout needs both to be saved as true. The
    // launcher and the music panel are told before the HUD's own elements switch.
    _services.ApplyLayout(_bottomLayoutModeEnabled);
    for (const ElementRef& element : _elements.legacyLayoutObjects)
        if (element)
            element->SetActive(!_bottomLayoutModeEnabled);
    for (const ElementRef& element : _elements.bottomLayoutObjects)
        if (element)
            element->SetActive(_bottomLayoutModeEnabled);
    // Both money texts go off whatever the layout; DisplayPopText opens the right one when the
    // next sum is due.
    if (_elements.legacyExpensesText)
        _elements.legacyExpensesText->SetActive(false);
    if (_elements.bottomExpensesText)
        _elements.bottomExpensesText->SetActive(false);
    if (_elements.legacyAdditionalProgressBarsPanel)
        _elements.legacyAdditionalProgressBarsPanel->SetActive(!_bottomLayoutModeEnabled);
    if (_elements.bottomAdditionalProgressBarsPanel)
        _elements.bottomAdditionalProgressBarsPanel->SetActive(_bottomLayoutModeEnabled);
    // The argument names the layout whose bubble goes: after a change to the bottom layout it is
    // false, so the classic bubble is hidden.
    _notices.HideNotificationPanel(!_bottomLayoutModeEnabled);
    ActiveRings().StartUpdate();
    // Raised last, so that listeners find the mode, the elements and the rings already switched.
    onLayoutChanged.emit();
}

// The console sold-out dialog ----------------------------------------------------------------------------------------

void UIController::ShowConsoleAdditionalCopiesPanel(const PlayerConsole& console)
{
    // The dialog received onConsoleAdditionalCopiesChanged in the constructor and raises it
    // itself, so this call and the forwarding ones below emit nothing.
    _soldOut.Show(console);
}

void UIController::StopConsoleSalesClick()
{
    _soldOut.StopSalesClick();
}

void UIController::ProduceMoreCopiesClick()
{
    _soldOut.ProduceMoreClick();
}

void UIController::ConsoleAdditionalCopiesSliderValueChanged(float value)
{
    _soldOut.SliderValueChanged(value);
}

void UIController::CancelAdditionalCopiesProduction()
{
    _soldOut.CancelProduction();
}

void UIController::ConfirmAdditionalCopiesProduction()
{
    _soldOut.ConfirmProduction();
}

// Figures and the day's end ------------------------------------------------------------------------------------------

void UIController::StartUpdate()
{
    RefreshMainUILayoutMode();
    // Stored before DailyUpdate runs at the end, so its count starts from the loaded figures and
    // not from what the fields held earlier.
    _balance = FinancesController::Balance();
    _fans = FinancesController::Fans();
    _researchPoints = _services.ResearchPoints();
    // StartUpdate can run again with a later load. The listeners are connected once, as a second
    // set would handle each change twice.
    if (!_started) {
        _started = true;
        _listeners.push_back(FinancesController::OnBalanceChanged().connect([this](std::int64_t balance) {
            // Inside a tick both the label and _balance stay as they are, so the day's end counts
            // from the figure last shown: 1000 before the tick and 1500 after it give a single
            // count from 1000 to 1500.
            if (TimeController::InTick())
                return;
            _balance = ValueFormatter::FormatBalanceForListener(balance);
            if (_elements.balanceText)
                _elements.balanceText->SetText("<sprite=0> " + StringUtility::FormatInt(_balance));
        }));
        _listeners.push_back(FinancesController::OnFansNumberChanged().connect([this](std::int64_t fans) {
            if (TimeController::InTick())
                return;
            _fans = ValueFormatter::FormatFansForListener(fans);
            if (_elements.fansText)
                _elements.fansText->SetText("<sprite=1> " + StringUtility::FormatInt(_fans));
        }));
        if (TimeController::Exists())
            _listeners.push_back(TimeController::Instance().dailyUpdateEndedEvent.connect([this] { DailyUpdate(); }));
    }
    // Brings the warning back from the saved idle count: with an idle team 7 shows it and 6 does
    // not, and a team at work hides it whatever the count.
    ShowTeamNotWorking(CompanyDataController::Exists() && CompanyDataController::CheckTeamFree()
        && SavesController::GetInt(TeamNotWorkingDaysKey, 0) > 6);
    // A new company's start counts as its first day end. A loaded game's last day end was counted before it was
    // saved: counting it again would move the idle count with every load instead of with the days.
    const bool firstDay = TimeController::Exists() && TimeController::TotalDays() <= 1
        && SavesController::GetInt(TeamNotWorkingDaysKey, 0) == 0;
    // Runs on each load, as it also writes the date and updates the rings; the flag only decides
    // whether the idle count moves. The test for a saved count of 0 keeps a reload on the first
    // day from counting it twice, since an idle team has left a 1 there.
    DailyUpdate(firstDay);
}

int UIController::ResearchPoints() const
{
    return _services.ResearchPoints();
}

void UIController::OnResearchPointsChanged(int value)
{
    // Listeners hear of the change at once, even inside a tick; only the HUD's own label waits for
    // the day's end.
    onResearchPointsChanged.emit(value);
    if (TimeController::InTick())
        return;
    _researchPoints = value;
    if (_elements.researchPointsText)
        _elements.researchPointsText->SetText("<sprite=2> " + StringUtility::FormatInt(value));
}

void UIController::DailyUpdate(bool dayEnded)
{
    const std::int64_t balance = ValueFormatter::FormatBalanceForDisplay(FinancesController::Balance());
    const std::int64_t fans = ValueFormatter::FormatFansForDisplay(FinancesController::Fans());
    const int research = _services.ResearchPoints();
    // The three animations count from the stored figures, so the fields must not take the new
    // values until all of them have been started.
    if (AnimatedElement* label = _elements.balanceText.get())
        _animations.TextFormattedValueAnimation(*label, "<sprite=0> {0}", _balance, balance, CountTime);
    if (AnimatedElement* label = _elements.researchPointsText.get())
        _animations.TextFormattedValueAnimation(*label, "<sprite=2> {0}", _researchPoints, research, CountTime);
    if (AnimatedElement* label = _elements.fansText.get())
        _animations.TextFormattedValueAnimation(*label, "<sprite=1> {0}", _fans, fans, CountTime);
    if (AnimatedElement* label = _elements.dateText.get(); label && TimeController::Exists())
        label->SetText("<sprite=3> " + TimeController::GetDateString());
    // Stored even where a label is missing, so that elements set later show the current figures.
    _balance = balance;
    _fans = fans;
    _researchPoints = research;
    ActiveRings().UpdateProgressBars();
    if (dayEnded)
        UpdateTeamNotWorking();
    // Turns the expenses gathered during the tick into one text. FollowFrames has to come after
    // it, because that text may be what makes the notices busy.
    _notices.FlushWeeklyExpenses();
    FollowFrames();
}

void UIController::UpdateTeamNotWorking()
{
    if (!CompanyDataController::Exists())
        return;
    const bool free = CompanyDataController::CheckTeamFree();
    // While the warning is shown the saved count stands still; a day's end only hides the warning
    // once the team has work.
    if (_teamNotWorkingShown) {
        if (!free)
            ShowTeamNotWorking(false);
        return;
    }
    if (!free) {
        // One day's end with a busy team clears the count, so only idle days in a row add up to
        // the warning.
        SavesController::SetInt(TeamNotWorkingDaysKey, 0);
        return;
    }
    // The count lives in the saves, which lets StartUpdate restore the warning after a load.
    if (SavesController::AddInt(TeamNotWorkingDaysKey, 1, 0) > 7)
        ShowTeamNotWorking(true);
}

} // namespace brannoch
