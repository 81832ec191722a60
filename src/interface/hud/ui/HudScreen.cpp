/*
 * Links the QML side of the HUD with UIController. QML hands its items over by name through attach
 * and attachRings, which wrap them as elements and rings for the controller to drive. In the other
 * direction, the controller's signals are relayed so that bindings read its state again, and
 * clicks are passed to it. The destructor takes back what was handed over, because the items and
 * rings live no longer than this screen.
 */
#include "HudScreen.h"

#include "QuickRing.h"

#include "interface/hud/UIController.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"

#include <QQuickItem>

namespace brannoch {

namespace {
// A missing key, a null or an object that is not a QQuickItem ends as a null element, which the
// HUD treats as absent and skips.
AnimatedElement* ElementOf(const QVariant& value)
{
    auto* item = qobject_cast<QQuickItem*>(value.value<QObject*>());
    return item ? QuickElement::For(item) : nullptr;
}

// Entries that are not items are left out, so a list of three with one null gives two elements. A
// value that is not a list gives none.
std::vector<ElementRef> ElementsOf(const QVariant& value)
{
    std::vector<ElementRef> elements;
    for (const QVariant& entry : value.toList())
        if (AnimatedElement* element = ElementOf(entry))
            elements.emplace_back(element);
    return elements;
}

} // namespace

HudScreen::HudScreen(QObject* parent)
    : QObject(parent)
    , _available(UIController::Exists())
{
    // Decided once: a screen built without a HUD stays detached for good, and attach and
    // attachRings then do nothing.
    if (!_available)
        return;
    UIController& hud = UIController::Instance();
    _connections.push_back(hud.onLayoutChanged.connect([this] { Q_EMIT layoutChanged(); }));
    _connections.push_back(hud.onNotificationChanged.connect([this] { Q_EMIT notificationChanged(); }));
    _connections.push_back(hud.onTeamNotWorkingChanged.connect([this] { Q_EMIT teamNotWorkingChanged(); }));
    // Replaces the HUD's own default colours with this screen's, even when QML sets neither.
    ApplyColours();
}

HudScreen::~HudScreen()
{
    // Comes first, so that whatever the HUD raises while its elements are cleared below no longer
    // emits from a screen being destroyed.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
    // The elements go with this screen: the HUD must not keep them.
    if (_available && UIController::Exists())
        Guarded("Letting go of the HUD's elements", [this] {
            // Only a screen that handed elements over clears them, so one that never attached
            // leaves the HUD's elements alone.
            if (_attached)
                UIController::Instance().SetElements({});
            // Slot 0 stands for the classic layout and slot 1 for the bottom bar. The HUD has to
            // drop its ring pointers in this body, because _rings is destroyed right after it.
            for (bool bottom : { false, true })
                if (_attachedRings[bottom ? 1 : 0])
                    UIController::Instance().SetRingsElements(bottom, {});
        });
}

bool HudScreen::bottomLayout() const
{
    return _available && UIController::Exists() && UIController::Instance().BottomLayoutModeEnabled();
}

QString HudScreen::notificationIcon() const
{
    return _available && UIController::Exists() ? QString::fromStdString(UIController::Instance().NotificationIcon())
                                                : QString();
}

bool HudScreen::notificationClickable() const
{
    return _available && UIController::Exists() && UIController::Instance().NotificationClickable();
}

bool HudScreen::teamNotWorking() const
{
    return _available && UIController::Exists() && UIController::Instance().TeamNotWorkingShown();
}

void HudScreen::setExpenseColor(const QColor& color)
{
    _expenseColor = color;
    ApplyColours();
    Q_EMIT coloursChanged();
}

void HudScreen::setIncomeColor(const QColor& color)
{
    _incomeColor = color;
    ApplyColours();
    Q_EMIT coloursChanged();
}

void HudScreen::ApplyColours()
{
    // The setters have stored the colour by now, so without a HUD the property still reads back
    // what QML set.
    if (!_available || !UIController::Exists())
        return;
    UIController::Instance().expenseColor = FromQColor(_expenseColor);
    UIController::Instance().incomeColor = FromQColor(_incomeColor);
}

void HudScreen::attach(const QVariantMap& items)
{
    if (!_available)
        return;
    Guarded("Showing the HUD", [&] {
        UIController::Elements elements;
        elements.balanceText = ElementOf(items.value("balanceText"));
        elements.fansText = ElementOf(items.value("fansText"));
        elements.researchPointsText = ElementOf(items.value("researchPointsText"));
        elements.dateText = ElementOf(items.value("dateText"));
        elements.teamNotWorkingPanel = ElementOf(items.value("teamNotWorkingPanel"));
        // The three are filled in by position, so their order must follow that of
        // NotificationPanel.
        elements.legacyNotificationPanel = { ElementOf(items.value("legacyNotificationRt")),
            ElementOf(items.value("legacyNotificationCg")), ElementOf(items.value("legacyNotificationText")) };
        elements.bottomNotificationPanel = { ElementOf(items.value("bottomNotificationRt")),
            ElementOf(items.value("bottomNotificationCg")), ElementOf(items.value("bottomNotificationText")) };
        elements.legacyExpensesText = ElementOf(items.value("legacyExpensesText"));
        elements.bottomExpensesText = ElementOf(items.value("bottomExpensesText"));
        elements.legacyLayoutObjects = ElementsOf(items.value("legacyLayoutObjects"));
        elements.bottomLayoutObjects = ElementsOf(items.value("bottomLayoutObjects"));
        elements.basicOverlaysObject = ElementOf(items.value("basicOverlaysObject"));
        elements.legacyAdditionalProgressBarsPanel = ElementOf(items.value("legacyRings"));
        elements.bottomAdditionalProgressBarsPanel = ElementOf(items.value("bottomRings"));
        UIController::Instance().SetElements(std::move(elements));
        // Tells the destructor that there are elements to withdraw.
        _attached = true;
    });
    // Raised whether or not the HUD signalled anything itself, so that bindings read the layout
    // and the idle warning again once the items are in place.
    Q_EMIT layoutChanged();
    Q_EMIT teamNotWorkingChanged();
}

void HudScreen::attachRings(bool bottomLayout, const QVariantMap& items)
{
    if (!_available)
        return;
    Guarded("Showing the HUD's rings", [&] {
        // The screen owns each QuickRing and the HUD receives a bare pointer. Holding them by
        // unique_ptr keeps those pointers valid when the vector grows. A value that is not an item
        // gives null and stores nothing.
        const auto ring = [this](const QVariant& value) -> ProgressRing* {
            auto* item = qobject_cast<QQuickItem*>(value.value<QObject*>());
            if (!item)
                return nullptr;
            _rings.push_back(std::make_unique<QuickRing>(item));
            return _rings.back().get();
        };
        AdditionalProgressBarsPanel::Elements elements;
        elements.employeesSearchProgressBarBg = ElementOf(items.value("searchHolder"));
        elements.employeesSearchProgressBar = ring(items.value("searchRing"));
        elements.employeesSearchFill = ElementOf(items.value("searchFill"));
        elements.announcementProgressBarBg = ElementOf(items.value("announcementHolder"));
        elements.announcementProgressBar = ring(items.value("announcementRing"));
        elements.announcementFill = ElementOf(items.value("announcementFill"));
        elements.spacer = ElementOf(items.value("spacer"));
        // The spacer is used only where QML passed an item for it, so a layout without one simply
        // leaves out the key.
        elements.useSpacer = static_cast<bool>(elements.spacer);
        UIController::Instance().SetRingsElements(bottomLayout, elements);
        _attachedRings[bottomLayout ? 1 : 0] = true;
    });
}

void HudScreen::clickEmployeesSearch()
{
    Guarded("Opening the candidate search", [] {
        // Checked at the click, as the HUD may have gone since this screen was built; the click
        // then does nothing.
        if (UIController::Exists())
            UIController::Instance().ClickEmployeesSearch();
    });
}

void HudScreen::clickNotification()
{
    Guarded("Opening what the notification is about", [] {
        if (UIController::Exists())
            UIController::Instance().ClickNotification();
    });
}

} // namespace brannoch
