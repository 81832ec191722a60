/*
 * Presents the compatibility panel held by a PartnerPanelOwner to QML and passes the user's edits
 * back to it. The panel is an optional that stays with the owner; this class keeps just a
 * reference, so the owner must outlive it. Title, rows and the open flag are worked out from that
 * optional at each read, and the changed signal is what makes QML read them again.
 */
#include "tools/ui/data/PartnerPanelScreen.h"

#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "tools/data/CompatibilityEditor.h"
#include "tools/ui/data/FeatureRowValues.h"

#include <QVariantMap>

namespace brannoch {

PartnerPanelScreen::PartnerPanelScreen(PartnerPanelOwner& owner, QObject* parent)
    : QObject(parent)
    , _owner(owner)
{ }

bool PartnerPanelScreen::open() const
{
    return _owner.Compatibility().has_value();
}

QString PartnerPanelScreen::title() const
{
    const std::optional<PartnerPanel>& panel = _owner.Compatibility();
    // With no panel open the title is an empty string, and rows likewise gives an empty list.
    if (!panel)
        return {};
    return Q(Cap(panel->titleKey) + " " + LanguageController::GetString("compatibility"));
}

QVariantList PartnerPanelScreen::rows() const
{
    QVariantList list;
    const std::optional<PartnerPanel>& panel = _owner.Compatibility();
    if (!panel)
        return list;
    for (const CompatibilityPartner& partner : panel->partners) {
        list.append(QVariantMap { { QStringLiteral("key"), Q(partner.key) },
            { QStringLiteral("title"), Q(Cap(partner.titleKey)) },
            { QStringLiteral("icon"), FeatureIconSource(partner.iconKey) },
            { QStringLiteral("value"), Q(partner.value) }, { QStringLiteral("included"), partner.included } });
    }
    return list;
}

QColor PartnerPanelScreen::bandColour(const QString& text) const
{
    return ToQColor(CompatibilityEditor::BandColour(text.toStdString()));
}

void PartnerPanelScreen::openFor(int row)
{
    Guarded("Opening a feature's compatibility", [&] {
        // A negative row would turn into a huge index once cast to std::size_t.
        if (row < 0)
            return;
        _owner.OpenCompatibility(static_cast<std::size_t>(row));
        Q_EMIT changed();
    });
}

void PartnerPanelScreen::setValue(int partner, const QString& text)
{
    // The typed text stays in its input; only the band dot follows it, so the rows are not read anew.
    if (std::optional<PartnerPanel>& panel = _owner.Compatibility(); panel && partner >= 0)
        panel->SetValue(static_cast<std::size_t>(partner), text.toStdString());
}

void PartnerPanelScreen::setIncluded(int partner, bool included)
{
    // Does nothing without an open panel or with a negative partner. Unlike setValue it signals a
    // change, since the included flag is shown from the rows.
    if (std::optional<PartnerPanel>& panel = _owner.Compatibility(); panel && partner >= 0) {
        panel->SetIncluded(static_cast<std::size_t>(partner), included);
        Q_EMIT changed();
    }
}

void PartnerPanelScreen::confirm()
{
    Guarded("Confirming a feature's compatibility", [this] {
        _owner.ConfirmCompatibility();
        // Sent after the owner has confirmed, so that open, title and rows are read from its new
        // state.
        Q_EMIT changed();
    });
}

} // namespace brannoch
