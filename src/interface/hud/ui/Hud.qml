import QtQuick
import Brannoch.Kit
import Brannoch.Time
import Brannoch.Hud

// The HUD over the office: the studio's figures top left, the clock top right, the project's cards down the left
// and the sale cards down the right, the notification bubble and the texts of money coming and going. The
// columns are filled by the screens of the projects and the sales; where there is nothing, nothing shows.
Item {
    id: root
    objectName: "hud"

    // Where the project's and the sales' cards go.
    readonly property alias projectColumn: projectCards
    readonly property alias saleColumn: saleCards

    HudScreen {
        id: hud
        expenseColor: Theme.bad
        incomeColor: Theme.money
    }

    Component.onCompleted: hud.attach({
        "balanceText": balanceText,
        "fansText": fansText,
        "researchPointsText": researchText,
        "teamNotWorkingPanel": idleWarning,
        "legacyNotificationRt": classicBubble,
        "legacyNotificationCg": classicBubble,
        "legacyNotificationText": classicBubble.label,
        "bottomNotificationRt": bottomBubble,
        "bottomNotificationCg": bottomBubble,
        "bottomNotificationText": bottomBubble.label,
        "legacyExpensesText": classicExpenses,
        "bottomExpensesText": bottomExpenses,
        "basicOverlaysObject": everyday
    })

    // The bubble of a notification: its icon and its text; a click opens what it is about.
    component Bubble: GlassPanel {
        id: bubble
        property alias label: bubbleText
        property string labelName
        visible: false
        width: Math.min(bubbleRow.implicitWidth + 2 * Theme.gap, 760)
        height: Math.max(bubbleRow.implicitHeight + 2 * Theme.unit * 2, Theme.control + 2 * Theme.unit)
        radius: Theme.radiusInner + Theme.unit
        tint: area.pressed ? Theme.glassPressed : area.containsMouse && hud.notificationClickable ? Theme.glassHover : Theme.glass

        Row {
            id: bubbleRow
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit * 2
            Rectangle {
                width: Theme.control - Theme.unit
                height: width
                radius: width / 2
                color: Theme.glassInner
                anchors.verticalCenter: parent.verticalCenter
                Image {
                    anchors.centerIn: parent
                    width: parent.width * 0.6
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    source: hud.notificationIcon.length > 0 ? "image://sprite/" + hud.notificationIcon : ""
                }
            }
            RichLabel {
                id: bubbleText
                objectName: bubble.labelName
                width: Math.min(implicitWidth, 760 - 2 * Theme.gap - Theme.control - Theme.unit)
                wrapMode: Text.Wrap
                maximumLineCount: 3
                lineHeight: 1.1
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: hud.notificationClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (hud.notificationClickable) {
                    Feedback.click();
                    hud.clickNotification();
                }
            }
        }
    }

    // The everyday HUD, which steps aside while a full-screen screen is shown.
    Item {
        id: everyday
        objectName: "hudEveryday"
        anchors.fill: parent

        GlassPanel {
            id: figures
            objectName: "hudFigures"
            x: Theme.gap * 1.5
            y: Theme.gap * 1.5
            width: figureRow.implicitWidth + 2 * Theme.gap
            height: Theme.control + 3 * Theme.unit

            Row {
                id: figureRow
                anchors.centerIn: parent
                spacing: Theme.gap * 1.5
                RichLabel {
                    id: balanceText
                    objectName: "hudBalance"
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: Texts.cap("hud_balance")
                }
                RichLabel {
                    id: fansText
                    objectName: "hudFans"
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: Texts.cap("hud_fans")
                }
                RichLabel {
                    id: researchText
                    objectName: "hudResearch"
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: Texts.cap("hud_research")
                }
            }
        }

        // The classic layout's money text, beside the figures.
        RichLabel {
            id: classicExpenses
            objectName: "hudExpenses"
            visible: false
            x: figures.x + figures.width + Theme.gap
            anchors.verticalCenter: figures.verticalCenter
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.DemiBold
            lineHeight: 1.1
        }

        TimeControls {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap * 1.5
        }

        Column {
            id: projectCards
            objectName: "projectCards"
            x: figures.x
            y: figures.y + figures.height + Theme.gap
            width: 500
            spacing: Theme.gap

            GlassPanel {
                id: idleWarning
                objectName: "teamNotWorking"
                visible: false
                width: parent.width
                height: idleRow.implicitHeight + 2 * Theme.gap
                tint: Qt.rgba(Theme.caution.r, Theme.caution.g, Theme.caution.b, 0.12)
                Row {
                    id: idleRow
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.unit * 2
                    Icon {
                        name: "hourglass_empty"
                        color: Theme.caution
                        font.pixelSize: Theme.sizeHeading
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Column {
                        width: idleWarning.width - 3 * Theme.gap - Theme.sizeHeading
                        spacing: Theme.unit / 2
                        KitText {
                            width: parent.width
                            text: Texts.cap("hud_team_idle")
                            font.weight: Font.DemiBold
                        }
                        KitText {
                            width: parent.width
                            secondary: true
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            font.pixelSize: Theme.sizeSmall
                            text: Texts.cap("hud_team_idle_hint")
                        }
                    }
                }
            }
        }

        Column {
            id: saleCards
            objectName: "saleCards"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap * 1.5
            y: figures.y + figures.height + Theme.gap
            width: 420
            spacing: Theme.gap
        }
    }

    // The classic bubble springs up into its place under the top row; the bottom-bar bubble waits above the bar.
    Item {
        objectName: "classicBubbleHost"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap * 2.5 + Theme.control + 3 * Theme.unit
        width: classicBubble.width
        height: classicBubble.height
        Bubble {
            id: classicBubble
            objectName: "notificationBubble"
            labelName: "notificationText"
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap * 1.5 + Theme.control * 2
        width: bottomBubble.width
        height: bottomBubble.height
        Bubble {
            id: bottomBubble
            objectName: "bottomNotificationBubble"
        }
    }
    RichLabel {
        id: bottomExpenses
        objectName: "hudBottomExpenses"
        visible: false
        x: Theme.gap * 1.5
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap * 1.5 + Theme.control * 2
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.DemiBold
        lineHeight: 1.1
    }
}
