/*
 * Passes the toast's items and the HUD's current layout on to a CurrentSongPanel that it owns. The
 * layout is read once at construction and again on every layout signal. Without a UIController
 * nothing is connected and bottom layout mode stays off.
 */
#include "interface/hud/ui/SongToastScreen.h"

#include "interface/audio/CurrentSongPanel.h"
#include "interface/hud/UIController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"

#include <QQuickItem>

namespace brannoch {

namespace {
AnimatedElement* ElementOf(const QVariant& value)
{
    auto* item = qobject_cast<QQuickItem*>(value.value<QObject*>());
    return item ? QuickElement::For(item) : nullptr;
}
} // namespace

SongToastScreen::SongToastScreen(QObject* parent)
    : QObject(parent)
    , _panel(std::make_unique<CurrentSongPanel>())
{
    if (UIController::Exists())
        _layout = UIController::Instance().onLayoutChanged.connect([this] { FollowLayout(); });
    FollowLayout();
}

SongToastScreen::~SongToastScreen()
{
    // The slot captures a bare this, so a signal raised after destruction would reach a dead
    // object.
    _layout.disconnect();
}

void SongToastScreen::FollowLayout()
{
    _panel->SetBottomLayoutMode(UIController::Exists() && UIController::Instance().BottomLayoutModeEnabled());
}

void SongToastScreen::attach(const QVariantMap& items)
{
    Guarded("Showing the song toast", [&] {
        // A missing key yields an invalid QVariant, which ElementOf turns into a null element.
        _panel->SetElements({ ElementOf(items.value("legacyRect")), ElementOf(items.value("legacyText")),
            ElementOf(items.value("bottomCg")), ElementOf(items.value("bottomText")) });
    });
}

qreal SongToastScreen::shownHeight() const
{
    return CurrentSongPanel::ShownHeight;
}

} // namespace brannoch
