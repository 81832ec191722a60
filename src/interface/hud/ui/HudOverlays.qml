import QtQuick
import Brannoch.Time
import Brannoch.Finances
import Brannoch.Hud

// Everything that stands over play, back to front: the full-screen screens of the overlay queue, the question of a
// sold-out console, the developers' time tools, the loan notice, the bankruptcy screen, the house advert and, above
// all, the panel of a game day that failed.
Item {
    id: root
    objectName: "hudOverlays"

    // Where the queued full-screen screens (stages, releases, events, awards) are placed.
    readonly property alias queuedScreens: queued

    Item {
        id: queued
        objectName: "overlayScreens"
        anchors.fill: parent
    }
    ConsoleSoldOutDialog {
        anchors.fill: parent
    }
    DevelopmentToolsPanel {
        anchors.fill: parent
    }
    LoanNoticePanel {
        anchors.fill: parent
    }
    BankruptcyPanel {
        anchors.fill: parent
    }
    HouseAdvert {
        anchors.fill: parent
    }
    UpdateErrorPanel {
        anchors.fill: parent
    }
}
