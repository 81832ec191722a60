/*
 * Joins the desktop's visual items to the launcher's menu. Attaching walks the item tree, files
 * the items by object name, builds the menu with its services, hands it the items as animated
 * elements and only then starts it. After that, taps, holds, clicks and the Escape key are passed
 * on to the menu, under Guarded and with a check that the menu exists. Where the page's view of
 * the layout or the open app may have changed, stateChanged tells it to read again. The object
 * names and the button numbers are the contract with the page: a renamed item is simply not found.
 */
#include "DesktopScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "interface/animation/Animations.h"
#include "interface/desktop/AppsManager.h"
#include "interface/desktop/CircularMenu.h"
#include "interface/desktop/MenuAppButton.h"
#include "interface/hud/UIController.h"
#include "interface/layout/UIUtils.h"
#include "interface/panels/UIPanel.h"
#include "interface/tutorial/TutorialCanvas.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <cmath>
#include <numbers>

namespace brannoch {

namespace {
// Space between the outer edge of the buttons and the edge of the ring's background.
constexpr qreal RingPadding = 24;
// Space each button adds along the circle, measured on the arc.
constexpr qreal ButtonGap = 20;

AnimatedElement* ElementOf(QQuickItem* item)
{
    return item ? QuickElement::For(item) : nullptr;
}

/// The ring arrangements: n buttons on a circle from the top, clockwise, the circle as wide as they need.
std::vector<CircularMenu::ButtonsPanel> Arrangements()
{
    // The arrangement for n buttons stands at index n - 1, so the order of this list matters.
    std::vector<CircularMenu::ButtonsPanel> panels;
    const auto size = static_cast<float>(DesktopScreen::buttonSize());
    for (int n = 1; n <= static_cast<int>(CircularMenu::Keys.size()); ++n) {
        const float circumference = static_cast<float>(n) * (size + static_cast<float>(ButtonGap));
        // Few buttons would give too tight a circle, so the radius is at least one button wide. If
        // the size were 80, one button would ask for 100 / 6.28, about 16, and get 80, while eight
        // ask for 800 / 6.28, about 127, and get it. The background is then 2 * (127 + 40 + 24),
        // about 383 wide.
        const float radius = std::max(size, circumference / (2 * std::numbers::pi_v<float>));
        const float diameter = 2 * (radius + size / 2 + static_cast<float>(RingPadding));
        CircularMenu::ButtonsPanel panel;
        panel.background = { diameter, diameter };
        for (int i = 0; i < n; ++i) {
            // Angle 0 gives (0, -radius), the top, since y grows downwards. Of four buttons the
            // second is at a quarter turn, (radius, 0), to the right.
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
            panel.buttonPositions.push_back(
                { { radius * std::sin(angle), -radius * std::cos(angle) }, { 1, 1, 1 }, nullptr });
        }
        panels.push_back(std::move(panel));
    }
    return panels;
}
} // namespace

DesktopScreen::DesktopScreen(QObject* parent)
    : QObject(parent)
{ }

DesktopScreen::~DesktopScreen()
{
    // Hands back the two elements given to AppsManager::Start, which this screen no longer vouches
    // for. The connections go next because their slots capture this object.
    AppsManager::ReleaseDesktop(_overlay, _barHint);
    _apps.disconnect();
    _loaded.disconnect();
    if (_window)
        _window->removeEventFilter(this);
}

QStringList DesktopScreen::keys() const
{
    QStringList list;
    // The positions in this list are the indexes that openApp expects.
    for (const char* key : CircularMenu::Keys)
        list.append(QString::fromLatin1(key));
    return list;
}

bool DesktopScreen::bottomLayout() const
{
    return _menu && _menu->IsAlwaysVisibleModeEnabled();
}

int DesktopScreen::layoutChoice() const
{
    // -1 stands for no menu yet, before attach has run.
    return _menu ? _menu->LayoutSelOption() : -1;
}

void DesktopScreen::Collect(QQuickItem* item)
{
    if (!item)
        return;
    // Items without a name are passed over, but their children are still searched. If two items
    // share a name, the one met later replaces the earlier.
    if (!item->objectName().isEmpty())
        _parts.insert(item->objectName(), item);
    for (QQuickItem* child : item->childItems())
        Collect(child);
}

QQuickItem* DesktopScreen::Part(const QString& name) const
{
    // A name that was not collected gives null, which ElementOf passes on as a null element.
    return _parts.value(name).data();
}

void DesktopScreen::attach(QQuickItem* root)
{
    Guarded("Starting the desktop", [this, root] {
        // Attaching again starts from an empty list, so no item of an earlier tree is found by its
        // name.
        _parts.clear();
        Collect(root);
        Animations& animations = Animations::Instance();

        CircularMenu::Services services;
        services.screenBlocked = [] { return UIController::CheckScreenBlocked(); };
        services.refreshMainUILayoutMode = [] {
            if (UIController::Exists())
                UIController::Instance().RefreshMainUILayoutMode();
        };
        services.hasProject = [] { return CompanyDataController::Exists() && CompanyDataController::HasProject(); };
        // The launcher's part in the tutorial.
        services.tutorialPage
            = [] { return TutorialController::InTutorial() ? TutorialController::TutorialPage() : 0; };
        // The checks run in this order because the canvas may be asked for only once it has been
        // made.
        services.tutorialPageOnScreen = [](int page) {
            return TutorialController::InTutorial() && TutorialController::Instance().CanvasMade()
                && TutorialController::Instance().Canvas().PageActive(page);
        };
        services.tutorialMoveToNextPage = [] { TutorialController::Instance().MoveToNextPage(); };
        services.tutorialTryMoveNextPage = [](int page) { TutorialController::TryMoveNextPage(page); };
        services.tutorialClosePage = [] { TutorialController::Instance().ClosePage(); };
        services.cancelGameProject = [] {
            if (CompanyDataController::Exists())
                CompanyDataController::CancelGameProject();
        };
        // The ring stays on the desk: the desk is the whole canvas, and on a computer the whole screen is safe.
        services.clampToSafeArea = [root = QPointer<QQuickItem>(root)](Vec2 topLeft, Vec2 size) {
            // An item that is gone or not yet laid out has no area to clamp to, so the point comes
            // back unchanged.
            if (!root || root->width() <= 0 || root->height() <= 0)
                return topLeft;
            // The clamp works with the rectangle's centre, measured from the middle of the canvas
            // with y upwards, while the ring uses its top left corner with y downwards. On a 1000
            // by 600 canvas, a 200 by 200 ring at (900, 100) has its centre at (500, 100).
            const UIUtils::Vector2 canvas { static_cast<float>(root->width()), static_cast<float>(root->height()) };
            const UIUtils::Vector2 centre { topLeft.x + size.x / 2 - canvas.x / 2,
                canvas.y / 2 - topLeft.y - size.y / 2 };
            const UIUtils::Vector2 placed = UIUtils::ClampRectToSafeArea(
                centre, { size.x, size.y }, { 0, 0, canvas.x, canvas.y }, canvas.x, canvas.y, canvas);
            // The same conversion backwards: a centre moved to (400, 100) in that example gives
            // the top left (800, 100).
            return Vec2 { placed.x + canvas.x / 2 - size.x / 2, canvas.y / 2 - placed.y - size.y / 2 };
        };
        _menu = std::make_unique<CircularMenu>(animations, std::move(services));
        CircularMenu& menu = *_menu;

        // Parts the page lacks are stored as null, here and in the lines below.
        menu.ring = ElementOf(Part(QStringLiteral("launcherRing")));
        menu.homeButton = ElementOf(Part(QStringLiteral("launcherHome")));
        menu.submenu = ElementOf(Part(QStringLiteral("launcherSubmenu")));
        menu.bottomModeSubmenu = ElementOf(Part(QStringLiteral("launcherBarSubmenu")));
        menu.bottomModeMenuObject = ElementOf(Part(QStringLiteral("launcherBar")));
        menu.creationCancelButton = ElementOf(Part(QStringLiteral("launcherCancelProject")));
        menu.bottomModeCreationCancelButton = ElementOf(Part(QStringLiteral("launcherBarCancelProject")));
        menu.tooltip = ElementOf(Part(QStringLiteral("desktopHint")));
        menu.homeHoldCg = ElementOf(Part(QStringLiteral("homeHoldHint")));
        menu.bottomHomeHoldCg = ElementOf(Part(QStringLiteral("barHoldHint")));
        // The research app's button stands out while the studio's first own engine is to be researched.
        menu.researchesHighlightObject = ElementOf(Part(QStringLiteral("ringHighlight1")));
        menu.bottomModeResearchesHighlightObject = ElementOf(Part(QStringLiteral("barHighlight1")));
        menu.layoutSelectionPanel = ElementOf(Part(QStringLiteral("layoutChoice")));
        menu.layoutSelectionOutlines
            = { ElementOf(Part(QStringLiteral("layoutOutline0"))), ElementOf(Part(QStringLiteral("layoutOutline1"))) };
        menu.layoutSelectionConfirmCg = ElementOf(Part(QStringLiteral("layoutConfirm")));
        menu.buttonsPanels = Arrangements();

        const auto progress = [](QQuickItem* bar) -> CircularMenu::ProgressTransition {
            // An empty function tells the menu that there is no bar to drive.
            if (!bar)
                return {};
            // The kit's straight bar takes a delay as well; the ring does not.
            const bool straight = bar->metaObject()->indexOfMethod("valueTransition(QVariant,QVariant,QVariant)") >= 0;
            // The menu keeps this function, so the bar is held by a guarded pointer and a
            // destroyed bar is left alone. The number of arguments has to match the bar's own
            // method, or the call by name would not find it.
            return [bar = QPointer<QQuickItem>(bar), straight](float value, float time) {
                if (!bar)
                    return;
                const QVariant v(static_cast<double>(value));
                const QVariant t(static_cast<double>(time));
                if (straight)
                    QMetaObject::invokeMethod(
                        bar, "valueTransition", Q_ARG(QVariant, v), Q_ARG(QVariant, t), Q_ARG(QVariant, QVariant(0.0)));
                else
                    QMetaObject::invokeMethod(bar, "valueTransition", Q_ARG(QVariant, v), Q_ARG(QVariant, t));
            };
        };
        menu.homeHoldProgressBar = progress(Part(QStringLiteral("homeHoldProgress")));
        menu.bottomHomeHoldProgressBar = progress(Part(QStringLiteral("barHoldProgress")));

        // The lists that pointed at these entries belonged to the former menu, which was replaced
        // above, so they can go now.
        _buttons.clear();
        for (const QString& prefix : { QStringLiteral("ring"), QStringLiteral("bar") }) {
            std::vector<MenuAppButton*>& list
                = prefix == QStringLiteral("ring") ? menu.buttons : menu.bottomModeButtons;
            // Items are named by prefix and number, such as ringButton0, ringLock0 and
            // ringLockIcon0. The number is also the place in CircularMenu::Keys, so the page must
            // lay its buttons out in that order.
            for (std::size_t i = 0; i < CircularMenu::Keys.size(); ++i) {
                QQuickItem* button = Part(prefix + QStringLiteral("Button") + QString::number(i));
                // The first missing number ends the list, since skipping it would shift the later
                // buttons away from their keys.
                if (!button)
                    break;
                // The menu keeps the address of this entry, so _buttons must be a container that
                // leaves its elements in place as it grows.
                MenuAppButton& entry = _buttons.emplace_back(animations);
                entry.button = ElementOf(button);
                entry.locker = ElementOf(Part(prefix + QStringLiteral("Lock") + QString::number(i)));
                entry.lockerIcon = ElementOf(Part(prefix + QStringLiteral("LockIcon") + QString::number(i)));
                list.push_back(&entry);
            }
        }
        for (const QString& prefix : { QStringLiteral("submenu"), QStringLiteral("barSubmenu") }) {
            auto& list = prefix == QStringLiteral("submenu") ? menu.submenuButtons : menu.bottomModeSubmenuButtons;
            // No upper limit: the page decides how many entries there are, and the first missing
            // number ends the loop. Numbers must therefore run from 0 without a gap.
            for (int j = 0;; ++j) {
                QQuickItem* entry = Part(prefix + QStringLiteral("Entry") + QString::number(j));
                if (!entry)
                    break;
                list.push_back(
                    { ElementOf(entry), ElementOf(Part(prefix + QStringLiteral("EntryTitle") + QString::number(j))),
                        ElementOf(Part(prefix + QStringLiteral("EntryIcon") + QString::number(j))) });
            }
        }
        if (QQuickItem* dialog = Part(QStringLiteral("cancelProjectDialog"))) {
            // The panel is owned here and the menu only borrows it, so the two must be replaced
            // together.
            _cancelPanel = std::make_unique<UIPanel>(*QuickElement::For(dialog), animations);
            menu.cancelDevelopmentPanel = _cancelPanel.get();
        }

        // The elements of an earlier attach are released while the fields still name them; the
        // next lines overwrite both.
        AppsManager::ReleaseDesktop(_overlay, _barHint);
        _overlay = ElementOf(Part(QStringLiteral("desktopOverlay")));
        _barHint = ElementOf(Part(QStringLiteral("barHint")));
        AppsManager::Start(_overlay, _barHint);
        // Assigning a new connection does not cut the old one, so without this a second attach
        // would signal each change twice.
        _apps.disconnect();
        _apps = AppsManager::OnAppChanged().connect([this] { Q_EMIT stateChanged(); });

        // The root may not be in a window yet. Then nothing is watched until windowChanged brings
        // one, and a move to another window is followed the same way.
        Watch(root ? root->window() : nullptr);
        if (root) {
            disconnect(_windowChange);
            _windowChange = connect(root, &QQuickItem::windowChanged, this, &DesktopScreen::Watch);
        }

        // Comes after all the parts are in place, so that the menu starts with its elements, lists
        // and panel set.
        menu.Start();
        // Made after the scene's load, or waiting for it; without a load order there is nothing to wait for.
        _loaded.disconnect();
        // DataLoaded is called here if the load is over, otherwise once the event comes. The slot
        // then signals again, as the signal below has long been sent.
        if (!DataLoadingOrderController::Exists() || DataLoadingOrderController::DataLoaded())
            menu.DataLoaded();
        else
            _loaded = DataLoadingOrderController::ON_DATA_LOADED_EVENT().connect([this] {
                Guarded("The desktop after the load", [this] {
                    _menu->DataLoaded();
                    Q_EMIT stateChanged();
                });
            });
        Q_EMIT stateChanged();
    });
}

void DesktopScreen::Watch(QQuickWindow* window)
{
    // The Escape key is read from the window itself, whichever item has the focus.
    if (_window)
        _window->removeEventFilter(this);
    // The filter was taken off the old window first, so only one window is watched at a time. A
    // null window just ends the watching.
    _window = window;
    if (_window)
        _window->installEventFilter(this);
}

bool DesktopScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (_menu && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key repeats its events; leaving the repeats out gives the menu one press and one
        // release, so it can treat them as a hold.
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) {
            const bool press = event->type() == QEvent::KeyPress;
            Guarded("The Escape key on the desktop", [this, press] {
                if (press)
                    _menu->EscapePressed();
                else
                    _menu->EscapeReleased();
            });
        }
    }
    // The event is not consumed, so the item with the focus still receives Escape.
    return QObject::eventFilter(watched, event);
}

void DesktopScreen::desktopTap(qreal x, qreal y)
{
    Guarded("A tap on the desktop", [this, x, y] {
        if (_menu)
            _menu->MenuListenerClick({ static_cast<float>(x), static_cast<float>(y) });
    });
}

void DesktopScreen::desktopPressed()
{
    // Press and release are passed on separately from the tap, so the page has to send both ends
    // of a hold.
    Guarded("A press on the desktop", [this] {
        if (_menu)
            _menu->BottomModeCenterHoldPointerDown();
    });
}

void DesktopScreen::desktopReleased()
{
    Guarded("A release on the desktop", [this] {
        if (_menu)
            _menu->BottomModeCenterHoldPointerUp();
    });
}

void DesktopScreen::openApp(int index)
{
    Guarded("An app button", [this, index] {
        // The index comes from the page, so a negative or too large one is ignored. The sign is
        // checked before the cast, which would turn -1 into a huge number.
        if (_menu && index >= 0 && static_cast<std::size_t>(index) < CircularMenu::Keys.size())
            _menu->OpenAppClick(CircularMenu::Keys.at(static_cast<std::size_t>(index)));
    });
}

void DesktopScreen::lockClicked(int index, bool bar)
{
    Guarded("A locked app button", [this, index, bar] {
        if (!_menu || index < 0)
            return;
        // The ring and the bar have their own buttons for the same app, and the lock that was
        // clicked is the one to shake. The list may be shorter than the keys, so its own size is
        // the limit.
        const auto& list = bar ? _menu->bottomModeButtons : _menu->buttons;
        if (static_cast<std::size_t>(index) < list.size())
            list.at(static_cast<std::size_t>(index))->LockerClick();
    });
}

void DesktopScreen::submenuClicked(int index)
{
    Guarded("A submenu entry", [this, index] {
        if (_menu)
            _menu->ClickSubmenuButton(index);
    });
}

void DesktopScreen::cancelProject()
{
    // Only asks the menu to open the question; the project is given up through
    // confirmCancelProject.
    Guarded("Cancelling the project", [this] {
        if (_menu)
            _menu->OpenCancelProject();
    });
}

void DesktopScreen::confirmCancelProject()
{
    Guarded("Confirming the cancelled project", [this] {
        if (_menu)
            _menu->CancelProjectConfirmed();
    });
}

void DesktopScreen::homePressed()
{
    // Press, release and click each reach the menu as a call of their own, so telling a hold from
    // a click is left to it.
    Guarded("Holding the home button", [this] {
        if (_menu)
            _menu->HomeButtonPointerDown();
    });
}

void DesktopScreen::homeReleased()
{
    Guarded("Releasing the home button", [this] {
        if (_menu)
            _menu->HomeButtonPointerUp();
    });
}

void DesktopScreen::homeClicked()
{
    Guarded("Clicking the home button", [this] {
        if (_menu)
            _menu->HomeButtonPointerClick();
    });
}

void DesktopScreen::chooseLayout(int option)
{
    Guarded("Choosing a layout", [this, option] {
        if (_menu)
            _menu->ClickLayoutSelectionButton(option);
        // Makes the page read layoutChoice and bottomLayout again, as they are taken from the menu
        // at each reading.
        Q_EMIT stateChanged();
    });
}

void DesktopScreen::confirmLayout()
{
    Guarded("Confirming the layout", [this] {
        if (_menu)
            _menu->ConfirmLayoutSelection();
        Q_EMIT stateChanged();
    });
}

void DesktopScreen::refreshLayout()
{
    Guarded("Applying the layout", [this] {
        if (!_menu)
            return;
        // The layout mode is applied before the menu's state is refreshed, and the page is told
        // last, so it reads the finished result.
        _menu->RefreshLayoutMode();
        _menu->RefreshMenuState(false);
        Q_EMIT stateChanged();
    });
}

void DesktopScreen::tutorialFinished()
{
    Guarded("The end of the tutorial", [this] {
        if (_menu)
            _menu->TutorialFinished();
    });
}

} // namespace brannoch
