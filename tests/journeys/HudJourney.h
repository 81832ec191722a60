#pragma once

#include "journeys/Journey.h"

#include "core/scenes/ScenesController.h"

#include <QQuickItem>
#include <QVariant>

namespace brannoch::testing {

/// The game scene with its HUD, entered from the main menu as a player does.
class HudJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (HasFatalFailure())
            return;
        PlayNewCompany();
        ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
        Advance(1);
    }
    /// Shown and not fading: the item is visible and mostly opaque.
    bool Shown(const QString& name)
    {
        QQuickItem* item = Find(name, false);
        return item != nullptr && item->isVisible() && item->opacity() > 0.5;
    }
    /// A development screen that has come to the front of the overlay queue.
    bool ScreenShown(const QString& name)
    {
        QQuickItem* screen = Find(name, false);
        return screen != nullptr && screen->property("shown").toBool();
    }
    void ClickWhenShown(const QString& name, double seconds = 15)
    {
        ASSERT_TRUE(AdvanceUntil([&] { return Shown(name); }, seconds)) << name.toStdString();
        Advance(0.3);
        Click(name);
    }
    QString Markup(const QString& name)
    {
        QQuickItem* item = Find(name, false);
        return item ? item->property("markup").toString() : QString();
    }
    /// A full-screen screen in the overlay layer: a dimmed background, a card, and its transition cover.
    QObject* MakeOverlayScreen(const QString& name)
    {
        QQuickItem* screen = ShowQml("import Brannoch.Hud\n"
                                     "Item { id: root; anchors.fill: parent\n"
                                     "  property alias handle: overlay\n"
                                     "  property int openings: 0\n"
                                     "  HudOverlayPanel { id: overlay; background: bg; foreground: fg;"
                                     "    transitionImage: cover; cards: [card]; onOpened: root.openings++ }\n"
                                     "  Rectangle { id: bg; visible: false; anchors.fill: parent; color: Theme.scrim\n"
                                     "    GlassPanel { id: card; objectName: '"
                + name
                + "'; width: 720; height: 360; anchors.centerIn: parent\n"
                  "      KitText { anchors.centerIn: parent; text: Texts.cap('confirm') } } }\n"
                  "  Item { id: fg; visible: false; anchors.fill: parent\n"
                  "    Rectangle { id: cover; anchors.fill: parent; radius: Theme.radius; color: Theme.ground;"
                  "      visible: false } } }",
            false);
        return screen ? screen->property("handle").value<QObject*>() : nullptr;
    }
};

} // namespace brannoch::testing
