/*
 * Ties one page to the register of apps through an adapter object, made once the page is complete
 * and its key is not blank. The register's questions are answered from the page's current fields,
 * while the page's open and close go out through AppsManager. A changed rule is announced to the
 * page's bindings and, if the adapter exists, to the register's listeners too.
 */
#include "DesktopApp.h"

#include "interface/animation/Animations.h"
#include "interface/desktop/App.h"
#include "interface/desktop/AppsManager.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"

#include <QVariantMap>

namespace brannoch {

/// The app as the register sees it, reading its rules from the page.
class DesktopApp::Registered final : public App {
public:
    Registered(DesktopApp& owner, std::string key)
        : App(std::move(key), Animations::Instance())
        , _owner(owner)
    { }

    bool CheckAvailability() const override { return _owner._available; }
    bool IsUnlocked() const override { return _owner._unlocked; }
    std::vector<SubmenuOption> GetSubmenu() const override
    {
        // Built anew at each call, so it shows the submenu as the page holds it now.
        std::vector<SubmenuOption> entries;
        for (int i = 0; i < _owner._submenu.size(); ++i) {
            const QVariantMap entry = _owner._submenu.at(i).toMap();
            SubmenuOption option;
            option.titleKey = entry.value(QStringLiteral("title")).toString().toStdString();
            option.iconKey = entry.value(QStringLiteral("icon")).toString().toStdString();
            option.localizeTitle = entry.value(QStringLiteral("localize"), true).toBool();
            // The entry may outlive the page, so it holds a guarded pointer and then does nothing.
            // The index is the position at the time the list was built.
            option.onClickEvent = [owner = QPointer<DesktopApp>(&_owner), i] {
                if (owner)
                    Q_EMIT owner->submenuChosen(i);
            };
            entries.push_back(std::move(option));
        }
        return entries;
    }

    void StartOpenAnim() override
    {
        // Comes first so that a handler of the signal can still set the picture this transition
        // will use.
        Q_EMIT _owner.opening();
        TakeAnimImage();
        App::StartOpenAnim();
    }

    void StartCloseAnim() override
    {
        TakeAnimImage();
        App::StartCloseAnim();
    }

private:
    // Looked up for each transition, since the page may have swapped the item or the item may have
    // been destroyed.
    void TakeAnimImage() { animImage = _owner._animImage ? QuickElement::For(_owner._animImage) : nullptr; }

    DesktopApp& _owner;
};

DesktopApp::DesktopApp(QObject* parent)
    : QObject(parent)
{
    _changed = AppsManager::OnAppChanged().connect([this] { Q_EMIT openedChanged(); });
}

DesktopApp::~DesktopApp()
{
    // The slot captures this object, so it must not outlive it.
    _changed.disconnect();
}

void DesktopApp::setKey(const QString& key)
{
    if (key == _key)
        return;
    _key = key;
    // A new key means a new registration; before the page is complete this does nothing, and
    // componentComplete does it instead.
    Register();
    Q_EMIT keyChanged();
}

void DesktopApp::setUnlocked(bool unlocked)
{
    if (unlocked == _unlocked)
        return;
    _unlocked = unlocked;
    Q_EMIT rulesChanged();
    // Without an adapter there is no registered app whose rules could have changed.
    if (_app)
        Guarded("An app's rules changed", [] { AppsManager::OnAppsChanged().emit(); });
}

void DesktopApp::setAvailable(bool available)
{
    if (available == _available)
        return;
    _available = available;
    Q_EMIT rulesChanged();
    if (_app)
        Guarded("An app's rules changed", [] { AppsManager::OnAppsChanged().emit(); });
}

void DesktopApp::setWindow(QQuickItem* window)
{
    if (window == _window)
        return;
    _window = window;
    // The window is passed on at once, unlike the picture, which waits for the next transition.
    if (_app)
        _app->window = window ? QuickElement::For(window) : nullptr;
    Q_EMIT windowChanged();
}

void DesktopApp::setSubmenu(const QVariantList& submenu)
{
    _submenu = submenu;
    Q_EMIT submenuChanged();
}

void DesktopApp::setAnimImage(QQuickItem* image)
{
    if (image == _animImage)
        return;
    _animImage = image;
    Q_EMIT animImageChanged();
}

bool DesktopApp::opened() const
{
    return !_key.isEmpty() && AppsManager::OpenedApp() == _key.toStdString();
}

void DesktopApp::componentComplete()
{
    _complete = true;
    Register();
}

void DesktopApp::Register()
{
    if (!_complete)
        return;
    Guarded("Registering an app", [this] {
        // The old adapter goes before the new one is made, so the page never has two at a time. A
        // blank key leaves it with none.
        _app.reset();
        if (_key.trimmed().isEmpty())
            return;
        _app = std::make_unique<Registered>(*this, _key.toStdString());
        _app->window = _window ? QuickElement::For(_window) : nullptr;
    });
}

bool DesktopApp::open()
{
    // Stays false unless the call inside gets as far as an answer.
    bool opened = false;
    Guarded("Opening an app", [this, &opened] { opened = AppsManager::OpenApp(_key.toStdString()); });
    return opened;
}

void DesktopApp::close()
{
    Guarded("Closing an app", [] { AppsManager::CloseApp(); });
}

} // namespace brannoch
