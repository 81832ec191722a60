#include "interface/hud/UIController.h"

#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "core/text/StringUtility.h"
#include "core/text/ValueFormatter.h"
#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/audio/AudioController.h"
#include "interface/hud/HudServices.h"
#include "interface/panels/UIPanel.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace brannoch {

namespace {
/// The in-exponential curve of the notification's fade: it stays nearly opaque, then drops.
float InExpo(float t)
{
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}

std::int64_t Truncate(float value)
{
    if (!std::isfinite(value) || std::abs(value) > 1e9f)
        throw std::out_of_range("A slider value out of range");
    return static_cast<std::int64_t>(std::trunc(value));
}

std::int64_t CheckedProduct(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        throw std::overflow_error("A sum too large to count");
    return product;
}
} // namespace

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
{
    instance = this;
    _overlays.onChanged.connect([this] { onOverlayQueueChanged.emit(); });
}

UIController::~UIController()
{
    _frame.disconnect();
    for (sigc::connection& listener : _listeners)
        listener.disconnect();
    _tweener.Kill(this);
    _tweener.Kill(&_notificationInQueue);
    _tweener.Kill(&_expenseInQueue);
    // The clock of this scene must not stay paused by a dialog that is gone.
    if (_soldOutShown)
        TimeController::Panel(false);
    if (instance == this)
        instance = nullptr;
}

UIController& UIController::Instance()
{
    if (!instance)
        throw std::logic_error("There is no HUD in this scene");
    return *instance;
}

bool UIController::Exists()
{
    return instance != nullptr;
}

bool UIController::CheckScreenBlocked()
{
    return instance && (instance->_services.AppOpened() || !instance->_overlays.Empty());
}

UIController::UIController(HudServices& services, Tweener& tweener, Animations& animations, bool followLoad)
    : UIController(services, tweener, animations)
{
    if (followLoad)
        _listeners.push_back(DataLoadingOrderController::ON_DATA_LOADED_EVENT().connect([this] { StartUpdate(); }));
}

void UIController::SetElements(Elements elements)
{
    _elements = std::move(elements);
    _overlays.SetEverydayHud(_elements.basicOverlaysObject);
    _teamNotWorking.reset();
    if (AnimatedElement* warning = _elements.teamNotWorkingPanel.get()) {
        _teamNotWorking = std::make_unique<UIPanel>(*warning, _animations);
        _teamNotWorking->SetEnabled(_teamNotWorkingShown);
    }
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
    if (_started)
        (bottomLayout ? _bottomRings : _legacyRings).StartUpdate();
}

AdditionalProgressBarsPanel& UIController::ActiveRings()
{
    return _bottomLayoutModeEnabled && _bottomRingsSet ? _bottomRings : _legacyRings;
}

void UIController::ShowTeamNotWorking(bool shown)
{
    _teamNotWorkingShown = shown;
    if (_teamNotWorking && _elements.teamNotWorkingPanel)
        _teamNotWorking->SetEnabled(shown);
    onTeamNotWorkingChanged.emit();
    FollowFrames();
}

// Notifications ------------------------------------------------------------------------------------------------------

void UIController::ShowNotification(const std::string& title, const std::string& description,
    const std::string& iconKey, std::function<void()> onClickAction)
{
    QueueNotification({ "<b>" + title + "</b>\n" + description, iconKey, std::move(onClickAction) });
}

void UIController::ShowNotification(
    const std::string& text, const std::string& iconKey, std::function<void()> onClickAction)
{
    QueueNotification({ text, iconKey, std::move(onClickAction) });
}

void UIController::QueueNotification(Notification notification)
{
    if (CheckScreenBlocked()) {
        _waitingNotifications.push_back(std::move(notification));
        FollowFrames();
        return;
    }
    _tweener.Delay(&_notificationInQueue, _notificationDelay,
        [this, notification = std::move(notification)] { DisplayNotification(notification); });
    _notificationInQueue = true;
    _notificationDelay += Spacing;
    FollowFrames();
}

void UIController::DisplayNotification(const Notification& notification)
{
    const bool bottom = _bottomLayoutModeEnabled && _elements.bottomNotificationPanel.rt;
    NotificationPanel& panel = bottom ? _elements.bottomNotificationPanel : _elements.legacyNotificationPanel;
    NotificationPanel& other = bottom ? _elements.legacyNotificationPanel : _elements.bottomNotificationPanel;
    if (!panel.Complete())
        return;
    AudioController::SoundTransition("bubble", 0.3f, 0.2f, 2, 5, 0.6f, 0.6f, 0, true);
    HideNotificationPanel(other);

    AnimatedElement& rt = *panel.rt.get();
    AnimatedElement& cg = *panel.cg.get();
    rt.SetActive(true);
    cg.SetAlpha(1);
    panel.text->SetText(notification.text);
    _notificationText = notification.text;
    _notificationIcon = notification.iconKey;
    _notificationAction = notification.onClickAction;
    _animations.Stop(rt);
    _animations.Stop(cg);
    onNotificationChanged.emit();

    if (!bottom) {
        // The classic bubble springs up from below its place.
        const Vec2 rest { rt.Position().x, 0 };
        rt.SetPosition({ rest.x, rest.y + NotificationRise });
        Tweener::Options rise;
        rise.ease = Ease::OutBack;
        rise.alive = rt.AliveGuard();
        _tweener.Run(
            rt.Key(AnimationTarget::Channel::PositionY), 0.5f,
            [&rt, rest](float e) {
                rt.SetPosition({ rt.Position().x, rest.y + NotificationRise * (1 - e) });
            },
            rise);
    }
    Tweener::Options fade;
    fade.ease = Ease::Linear;
    fade.delay = notificationLifetime;
    fade.alive = cg.AliveGuard();
    fade.onComplete = [&rt, alive = rt.AliveGuard()] {
        if (alive())
            rt.SetActive(false);
    };
    _tweener.Run(
        cg.Key(AnimationTarget::Channel::Alpha), 0.5f, [&cg](float e) { cg.SetAlpha(1 - InExpo(e)); }, fade);
}

void UIController::HideNotificationPanel(NotificationPanel& panel)
{
    if (AnimatedElement* rt = panel.rt.get()) {
        _animations.Stop(*rt);
        if (AnimatedElement* cg = panel.cg.get())
            _animations.Stop(*cg);
        rt->SetActive(false);
    }
}

void UIController::ClickNotification()
{
    if (_notificationAction) {
        const std::function<void()> action = _notificationAction;
        action();
    }
}

// Income and expense texts -------------------------------------------------------------------------------------------

void UIController::ShowExpense(const std::string& key, std::int64_t sum, bool weekly)
{
    if (weekly && TimeController::InTick()) {
        weeklyExpenses.emplace_back(key, sum);
        return;
    }
    QueuePopText({ key, -sum });
}

void UIController::ShowIncome(const std::string& key, std::int64_t sum)
{
    QueuePopText({ key, sum });
}

void UIController::QueuePopText(PopText text)
{
    if (CheckScreenBlocked()) {
        _waitingPopTexts.push_back(std::move(text));
        FollowFrames();
        return;
    }
    _tweener.Delay(&_expenseInQueue, _expenseDelay, [this, text = std::move(text)] { DisplayPopText(text); });
    _expenseInQueue = true;
    _expenseDelay += Spacing;
    FollowFrames();
}

void UIController::DisplayPopText(const PopText& text)
{
    const bool bottom = _bottomLayoutModeEnabled && _elements.bottomExpensesText;
    AnimatedElement* target = bottom ? _elements.bottomExpensesText.get() : _elements.legacyExpensesText.get();
    if (!target)
        return;
    const bool expense = text.sum < 0;
    const std::string label = bottom ? LanguageController::GetCapString(expense ? "expenses" : "income")
                                     : LanguageController::Localize(text.key, true);
    const Color& color = expense ? expenseColor : incomeColor;
    target->SetText(label + ": \n" + StringUtility::ColorString(expense ? "-0$" : "+0$", color));
    _animations.OpenGraphic(*target, 0.25f);
    _animations.TextFormattedValueAnimation(*target,
        label + ": \n" + StringUtility::ColorString(expense ? "{0}$" : "+{0}$", color), 0, text.sum, 0.25f, 0.25f);
    _animations.CloseGraphic(*target, 0.25f, 2.5f);
}

void UIController::FlushWeeklyExpenses()
{
    if (weeklyExpenses.empty())
        return;
    if (weeklyExpenses.size() == 1) {
        QueuePopText({ weeklyExpenses.front().first, -weeklyExpenses.front().second });
    } else {
        std::int64_t total = 0;
        for (const auto& [key, amount] : weeklyExpenses)
            if (__builtin_add_overflow(total, amount, &total))
                throw std::overflow_error("The week's expenses are too large to add up");
        QueuePopText({ "weekly_expenses", -total });
    }
    weeklyExpenses.clear();
}

// Frames -------------------------------------------------------------------------------------------------------------

bool UIController::FollowsFrames() const
{
    return _notificationInQueue || _expenseInQueue || !_waitingNotifications.empty() || !_waitingPopTexts.empty()
        || _teamNotWorkingShown;
}

void UIController::FollowFrames()
{
    if (_frame.connected() || !FollowsFrames())
        return;
    _frame = FrameClock::Instance().onFrame.connect([this](double seconds) { Update(static_cast<float>(seconds)); });
}

void UIController::Update(float seconds)
{
    if (_notificationInQueue) {
        _notificationDelay -= seconds;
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
    if (!CheckScreenBlocked()) {
        std::deque<Notification> notifications = std::move(_waitingNotifications);
        _waitingNotifications.clear();
        for (Notification& notification : notifications)
            QueueNotification(std::move(notification));
        std::deque<PopText> texts = std::move(_waitingPopTexts);
        _waitingPopTexts.clear();
        for (PopText& text : texts)
            QueuePopText(std::move(text));
    }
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
    _services.ApplyLayout(_bottomLayoutModeEnabled);
    for (const ElementRef& element : _elements.legacyLayoutObjects)
        if (element)
            element->SetActive(!_bottomLayoutModeEnabled);
    for (const ElementRef& element : _elements.bottomLayoutObjects)
        if (element)
            element->SetActive(_bottomLayoutModeEnabled);
    if (_elements.legacyExpensesText)
        _elements.legacyExpensesText->SetActive(false);
    if (_elements.bottomExpensesText)
        _elements.bottomExpensesText->SetActive(false);
    if (_elements.legacyAdditionalProgressBarsPanel)
        _elements.legacyAdditionalProgressBarsPanel->SetActive(!_bottomLayoutModeEnabled);
    if (_elements.bottomAdditionalProgressBarsPanel)
        _elements.bottomAdditionalProgressBarsPanel->SetActive(_bottomLayoutModeEnabled);
    HideNotificationPanel(
        _bottomLayoutModeEnabled ? _elements.legacyNotificationPanel : _elements.bottomNotificationPanel);
    ActiveRings().StartUpdate();
    onLayoutChanged.emit();
}

// The console sold-out dialog ----------------------------------------------------------------------------------------

std::int64_t UIController::CopiesFor(std::int64_t balance, float sliderValue, std::int32_t productionCost)
{
    if (productionCost == 0)
        return 0;
    const std::int64_t copies = CheckedProduct(balance, Truncate(sliderValue)) / productionCost / 100000 * 1000;
    // A company in debt buys nothing, and a negative count must not reach the books.
    return copies < 0 ? 0 : copies;
}

void UIController::ShowConsoleAdditionalCopiesPanel(const PlayerConsole& console)
{
    if ((_soldOutShown && _additionalCopiesConsole == console.title)
        || std::find(_waitingConsoles.begin(), _waitingConsoles.end(), console.title) != _waitingConsoles.end())
        return;
    _waitingConsoles.push_back(console.title);
    if (!_soldOutShown)
        OpenNextConsole();
}

void UIController::OpenNextConsole()
{
    while (!_waitingConsoles.empty()) {
        const std::string title = _waitingConsoles.front();
        _waitingConsoles.pop_front();
        const PlayerConsole* console
            = CompanyDataController::Exists() ? CompanyDataController::GetConsole(title) : nullptr;
        if (!console)
            continue;
        _additionalCopiesConsole = title;
        _productionCost = console->productionCost;
        _additionalCopies = 0;
        _soldOutShown = true;
        _productionShown = false;
        _soldOutText = LanguageController::GetCapString("all_copies_sold");
        // The dialog's text is markup; the console's name shows as the player typed it.
        if (const std::size_t at = _soldOutText.find("{0}"); at != std::string::npos)
            _soldOutText.replace(at, 3, RichText::Escape(title));
        if (_elements.consoleAdditionalCopiesPanel)
            _elements.consoleAdditionalCopiesPanel->SetActive(true);
        if (AnimatedElement* main = _elements.consoleAdditionalCopiesMainCg.get()) {
            main->SetActive(true);
            main->SetAlpha(1);
        }
        if (_elements.consoleAdditionalCopiesProductionCg)
            _elements.consoleAdditionalCopiesProductionCg->SetActive(false);
        TimeController::Panel(true);
        onConsoleAdditionalCopiesChanged.emit();
        return;
    }
}

void UIController::CloseConsoleAdditionalCopiesPanel()
{
    if (!_soldOutShown)
        return;
    _soldOutShown = false;
    _productionShown = false;
    if (_elements.consoleAdditionalCopiesPanel)
        _animations.CloseCG(*_elements.consoleAdditionalCopiesPanel.get());
    TimeController::Panel(false);
    onConsoleAdditionalCopiesChanged.emit();
    // The next console that sold out meanwhile asks its own question.
    OpenNextConsole();
}

void UIController::StopConsoleSalesClick()
{
    if (!_soldOutShown)
        return;
    _services.StopConsoleSales(_additionalCopiesConsole);
    CloseConsoleAdditionalCopiesPanel();
}

void UIController::ProduceMoreCopiesClick()
{
    if (!_soldOutShown)
        return;
    _productionShown = true;
    AnimatedElement* main = _elements.consoleAdditionalCopiesMainCg.get();
    AnimatedElement* production = _elements.consoleAdditionalCopiesProductionCg.get();
    if (main && production)
        _animations.SwitchCGs(*main, *production, 0.25f, 0.1f);
    ConsoleAdditionalCopiesSliderValueChanged(50);
}

void UIController::ConsoleAdditionalCopiesSliderValueChanged(float value)
{
    if (!_soldOutShown)
        return;
    _sliderValue = value;
    const std::int64_t balance = FinancesController::Balance();
    _additionalCopies = CopiesFor(balance, value, _productionCost);
    const std::int64_t cost = CheckedProduct(_additionalCopies, _productionCost);
    _sliderText = StringUtility::ToFormattedString(_additionalCopies, false) + " "
        + LanguageController::GetString("copies") + " / -" + StringUtility::ToFormattedString(cost, true) + "$";
    _soldOutBalanceText = "<alpha=#AA>" + StringUtility::ToFormattedString(balance, true) + "$ -> <alpha=#FF> "
        + StringUtility::ToFormattedString(balance - cost, true) + "$ ";
    onConsoleAdditionalCopiesChanged.emit();
}

void UIController::CancelAdditionalCopiesProduction()
{
    if (!_soldOutShown)
        return;
    _productionShown = false;
    AnimatedElement* main = _elements.consoleAdditionalCopiesMainCg.get();
    AnimatedElement* production = _elements.consoleAdditionalCopiesProductionCg.get();
    if (main && production)
        _animations.SwitchCGs(*production, *main, 0.25f, 0.1f);
    onConsoleAdditionalCopiesChanged.emit();
}

void UIController::ConfirmAdditionalCopiesProduction()
{
    if (!_soldOutShown)
        return;
    const std::int64_t copies = _additionalCopies;
    const std::int64_t cost = CheckedProduct(copies, _productionCost);
    // The console's books change only when the money was really taken.
    if (FinancesController::RemoveMoney(cost, FinancesController::ExpenseType::ConsolesManufacturing)) {
        if (PlayerConsole* console = CompanyDataController::GetConsoleForUpdate(_additionalCopiesConsole)) {
            console->copiesProduced += copies;
            console->profit -= cost;
            console->expenses += cost;
        }
    }
    CloseConsoleAdditionalCopiesPanel();
}

// Figures and the day's end ------------------------------------------------------------------------------------------

void UIController::StartUpdate()
{
    RefreshMainUILayoutMode();
    _balance = FinancesController::Balance();
    _fans = FinancesController::Fans();
    _researchPoints = _services.ResearchPoints();
    if (!_started) {
        _started = true;
        _listeners.push_back(FinancesController::OnBalanceChanged().connect([this](std::int64_t balance) {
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
    ShowTeamNotWorking(CompanyDataController::Exists() && CompanyDataController::CheckTeamFree()
        && SavesController::GetInt(TeamNotWorkingDaysKey, 0) > 6);
    // A new company's start counts as its first day end. A loaded game's last day end was counted before it was
    // saved: counting it again would move the idle count with every load instead of with the days.
    const bool firstDay = TimeController::Exists() && TimeController::TotalDays() <= 1
        && SavesController::GetInt(TeamNotWorkingDaysKey, 0) == 0;
    DailyUpdate(firstDay);
}

int UIController::ResearchPoints() const
{
    return _services.ResearchPoints();
}

void UIController::OnResearchPointsChanged(int value)
{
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
    if (AnimatedElement* label = _elements.balanceText.get())
        _animations.TextFormattedValueAnimation(*label, "<sprite=0> {0}", _balance, balance, CountTime);
    if (AnimatedElement* label = _elements.researchPointsText.get())
        _animations.TextFormattedValueAnimation(*label, "<sprite=2> {0}", _researchPoints, research, CountTime);
    if (AnimatedElement* label = _elements.fansText.get())
        _animations.TextFormattedValueAnimation(*label, "<sprite=1> {0}", _fans, fans, CountTime);
    if (AnimatedElement* label = _elements.dateText.get(); label && TimeController::Exists())
        label->SetText("<sprite=3> " + TimeController::GetDateString());
    _balance = balance;
    _fans = fans;
    _researchPoints = research;
    ActiveRings().UpdateProgressBars();
    if (dayEnded)
        UpdateTeamNotWorking();
    FlushWeeklyExpenses();
}

void UIController::UpdateTeamNotWorking()
{
    if (!CompanyDataController::Exists())
        return;
    const bool free = CompanyDataController::CheckTeamFree();
    if (_teamNotWorkingShown) {
        if (!free)
            ShowTeamNotWorking(false);
        return;
    }
    if (!free) {
        SavesController::SetInt(TeamNotWorkingDaysKey, 0);
        return;
    }
    if (SavesController::AddInt(TeamNotWorkingDaysKey, 1, 0) > 7)
        ShowTeamNotWorking(true);
}

} // namespace brannoch
