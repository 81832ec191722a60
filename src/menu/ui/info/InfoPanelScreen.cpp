/*
 * Connects QML to an InfoPanel, which holds the state of the page. Panel signals arrive through
 * sigc++ connections and leave as the Qt signals fadesChanged, stateChanged and pulse, on which
 * QML reads the properties again. User actions go the other way: each invokable wraps one panel
 * call in Guarded. The constructor connects before it starts the panel, and the destructor cuts
 * the connections, since the handlers hold a bare pointer to this screen.
 */
#include "menu/ui/info/InfoPanelScreen.h"

#include "interface/ui/ScreenGuard.h"

#include <QVariantMap>

namespace brannoch {

namespace {
/// The pictogram of each link's button.
QString LinkIcon(const std::string& key)
{
    if (key == "email")
        return QStringLiteral("mail");
    if (key == "website" || key == "steam")
        return QStringLiteral("language");
    if (key == "privacy_policy")
        return QStringLiteral("policy");
    if (key == "youtube")
        return QStringLiteral("smart_display");
    if (key == "instagram")
        return QStringLiteral("photo_camera");
    // Also the fallback: a key without a case of its own gets this pictogram, so a new link still
    // has an icon.
    return QStringLiteral("forum");
}
} // namespace

InfoPanelScreen::InfoPanelScreen(QObject* parent)
    : QObject(parent)
    , _panel(std::make_unique<InfoPanel>())
{
    const auto fades = [this] { Q_EMIT fadesChanged(); };
    // Each fading page has a signal of its own, but they share one handler, so a change in one
    // makes QML read all the fade properties again.
    for (MenuPage* page : _panel->Fades())
        _connections.push_back(page->onChanged.connect(fades));
    _connections.push_back(_panel->RingSpin().onChanged.connect(fades));
    // Both signals are needed here: the ring's fill is read from the panel itself but is announced
    // by fadesChanged, while the texts and usable flags listen to stateChanged.
    _connections.push_back(_panel->onChanged.connect([this] {
        Q_EMIT stateChanged();
        Q_EMIT fadesChanged();
    }));
    _connections.push_back(_panel->onPulse.connect([this](InfoPanel::Pulse part) {
        switch (part) {
        case InfoPanel::Pulse::Placeholder:
            Q_EMIT pulse(QStringLiteral("placeholder"));
            break;
        case InfoPanel::Pulse::Description:
            Q_EMIT pulse(QStringLiteral("description"));
            break;
        case InfoPanel::Pulse::SendIcon:
            Q_EMIT pulse(QStringLiteral("send"));
            break;
        case InfoPanel::Pulse::ZipIcon:
            Q_EMIT pulse(QStringLiteral("zip"));
            break;
        }
    }));
    // Start comes last so that changes it makes already reach the handlers above.
    Guarded("InfoPanelScreen", [this] { _panel->Start(); });
}

InfoPanelScreen::~InfoPanelScreen()
{
    // Destroying a sigc::connection does not disconnect it, so this is done by hand while the
    // panel and this object still exist.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

void InfoPanelScreen::setDescription(const QString& text)
{
    // Writing back an equal text ends here, which stops a two-way binding with the QML field from
    // circling through stateChanged.
    if (text == description())
        return;
    _panel->SetDescription(text.toStdString());
    Q_EMIT stateChanged();
}

void InfoPanelScreen::setContact(const QString& text)
{
    if (text == contact())
        return;
    _panel->SetContact(text.toStdString());
    Q_EMIT stateChanged();
}

QVariantList InfoPanelScreen::links() const
{
    QVariantList links;
    for (const std::string& key : InfoPanel::LinkKeys()) {
        // Skipped keys leave no gap, so a position in this list need not match one in LinkKeys;
        // openLink therefore takes the key. The key "email" gives the text key "link_email" and
        // the icon "mail".
        if (!InfoPanel::HasLink(key))
            continue;
        links.append(QVariantMap {
            { "key", QString::fromStdString(key) },
            { "textKey", QString::fromStdString("link_" + key) },
            { "icon", LinkIcon(key) },
        });
    }
    return links;
}

QVariantList InfoPanelScreen::thanks() const
{
    QVariantList rows;
    // The order of ThankRows is kept and no row is left out, because clickThank uses the position
    // in this list as its index.
    for (const ThankPrefab& row : _panel->ThankRows()) {
        rows.append(QVariantMap {
            { "name", QString::fromStdString(row.Name()) },
            { "contribution", QString::fromStdString(row.ForText()) },
            { "linkShown", row.LinkShown() },
        });
    }
    return rows;
}

void InfoPanelScreen::open()
{
    Guarded("InfoPanelScreen::open", [this] { _panel->Open(); });
}

void InfoPanelScreen::close()
{
    Guarded("InfoPanelScreen::close", [this] { _panel->Close(); });
}

void InfoPanelScreen::openLink(const QString& key)
{
    Guarded("InfoPanelScreen::openLink", [&] { InfoPanel::OpenLink(key.toStdString()); });
}

void InfoPanelScreen::openThanks()
{
    Guarded("InfoPanelScreen::openThanks", [this] { _panel->OpenThanksPanel(); });
}

void InfoPanelScreen::openBugReport()
{
    Guarded("InfoPanelScreen::openBugReport", [this] { _panel->OpenBugReport(); });
}

void InfoPanelScreen::send()
{
    Guarded("InfoPanelScreen::send", [this] { _panel->SendBugReportClick(); });
}

void InfoPanelScreen::clickThank(int index)
{
    Guarded("InfoPanelScreen::clickThank", [&] {
        const auto& rows = _panel->ThankRows();
        // With three rows, 0 to 2 are clicked, while -1 and 3 do nothing. The sign is tested
        // before the cast, which would turn a negative index into a huge one.
        if (index >= 0 && index < static_cast<int>(rows.size()))
            rows[static_cast<std::size_t>(index)].Click();
    });
}

void InfoPanelScreen::openTorvane2()
{
    Guarded("InfoPanelScreen::openTorvane2", [] { InfoPanel::OpenTorvane2Page(); });
}

void InfoPanelScreen::openSellwick()
{
    Guarded("InfoPanelScreen::openSellwick", [] { InfoPanel::OpenSellwickPage(); });
}

} // namespace brannoch
