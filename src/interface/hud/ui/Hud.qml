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
    /// The view that scrolls the sale cards: the column shows from its `contentY`, as high as the view.
    readonly property alias saleView: saleCardsScroll
    /// The bar of apps in the bar layout, in the HUD's own frame; the sale cards stop above it where they would
    /// meet it (a large interface scale leaves the bar wide enough to reach the column).
    property Item appBar: null
    /// The line at the foot of the desk, in the HUD's own frame; the song toast keeps above it when it steps aside.
    property Item deskHint: null

    HudScreen {
        id: hud
        expenseColor: Theme.bad
        incomeColor: Theme.money
    }

    Component.onCompleted: {
        hud.attachRings(false, {
            "searchHolder": searchHolder,
            "searchRing": searchRing,
            "searchFill": searchFill,
            "announcementHolder": announcementHolder,
            "announcementRing": announcementRing,
            "announcementFill": announcementFill
        });
        hud.attach({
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
        "basicOverlaysObject": everyday,
        "legacyRings": classicRings
        });
    }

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

    // The glass disc of a ring, with what it is about under it while the pointer rests on it.
    component RingHolder: GlassPanel {
        id: holder
        property string tip
        property bool clickable: false
        signal clicked
        visible: false
        width: Theme.control + 3 * Theme.unit
        height: width
        radius: width / 2
        Accessible.name: tip
        tint: ringArea.pressed && clickable ? Theme.glassPressed : ringArea.containsMouse && clickable ? Theme.glassHover : Theme.glass

        MouseArea {
            id: ringArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: holder.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (holder.clickable) {
                    Feedback.click();
                    holder.clicked();
                }
            }
        }
        Rectangle {
            anchors.top: parent.bottom
            anchors.topMargin: Theme.unit * 1.5
            anchors.horizontalCenter: parent.horizontalCenter
            width: tipText.implicitWidth + Theme.gap
            height: tipText.implicitHeight + Theme.unit * 1.5
            radius: height / 2
            color: Theme.ground
            border.width: 1.5
            border.color: Theme.edgeTop
            opacity: ringArea.containsMouse ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.fast
                }
            }
            KitText {
                id: tipText
                anchors.centerIn: parent
                text: holder.tip
                font.pixelSize: Theme.sizeSmall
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
            id: clock
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap * 1.5
        }

        // Rings for the work that runs over days, beside the clock: the candidate search and the announcement.
        Row {
            id: classicRings
            objectName: "hudRings"
            anchors.right: clock.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: clock.verticalCenter
            spacing: Theme.unit * 2

            RingHolder {
                id: searchHolder
                objectName: "searchRing"
                tip: Texts.cap("hud_candidate_search")
                clickable: true
                onClicked: hud.clickEmployeesSearch()
                CircularProgressBar {
                    id: searchRing
                    anchors.centerIn: parent
                    progressBarRadius: parent.width / 2 - Theme.unit
                    progressBarWidth: Theme.unit
                    fillColor: Theme.fans
                    capStartColor: Theme.fans
                    capEndColor: Qt.lighter(Theme.fans, 1.2)
                }
                Icon {
                    anchors.centerIn: parent
                    name: "person_search"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeBody
                }
                Rectangle {
                    id: searchFill
                    visible: false
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.fans
                    Icon {
                        anchors.centerIn: parent
                        name: "person_add"
                        color: Theme.accentText
                        font.pixelSize: Theme.sizeBody
                    }
                }
            }
            RingHolder {
                id: announcementHolder
                objectName: "announcementRing"
                tip: Texts.cap("hud_announcement")
                CircularProgressBar {
                    id: announcementRing
                    anchors.centerIn: parent
                    progressBarRadius: parent.width / 2 - Theme.unit
                    progressBarWidth: Theme.unit
                    fillColor: Theme.design
                    capStartColor: Theme.design
                    capEndColor: Qt.lighter(Theme.design, 1.2)
                }
                Icon {
                    anchors.centerIn: parent
                    name: "campaign"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeBody
                }
                Rectangle {
                    id: announcementFill
                    visible: false
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.design
                    Icon {
                        anchors.centerIn: parent
                        name: "campaign"
                        color: Theme.accentText
                        font.pixelSize: Theme.sizeBody
                    }
                }
            }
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

        // More cards than the window's height holds (a large interface scale) scroll within it.
        Flickable {
            id: saleCardsScroll
            objectName: "saleCardsScroll"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap * 1.5
            y: figures.y + figures.height + Theme.gap
            width: saleCards.width
            readonly property bool besideBar: root.appBar !== null && root.appBar.visible && root.appBar.x + root.appBar.width > x
            height: Math.min(saleCards.height, (besideBar ? root.appBar.y - Theme.gap : parent.height - Theme.gap * 1.5) - y)
            contentHeight: saleCards.height
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: saleCards
                objectName: "saleCards"
                width: 420
                spacing: Theme.gap
            }
        }
    }

    // The classic bubble springs up into its place under the top row; the bottom-bar bubble waits above the bar.
    Item {
        objectName: "classicBubbleHost"
        // Centred, unless the project cards reach under it (a large interface scale): then it stands beside them.
        x: Math.max(projectCards.height > 0 ? projectCards.x + projectCards.width + Theme.gap : 0, (parent.width - width) / 2)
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
        // Clear of the bar of the bar layout: its margin, its height and a gap.
        anchors.bottomMargin: Theme.gap * 4 + Theme.unit * 10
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
        anchors.bottomMargin: Theme.gap * 4 + Theme.unit * 10
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.DemiBold
        lineHeight: 1.1
    }
    // The toast steps aside with the everyday HUD, so that no full-screen screen covers half a title.
    SongToast {
        visible: everyday.visible
        column: saleCardsScroll
        hint: root.deskHint
    }
}
