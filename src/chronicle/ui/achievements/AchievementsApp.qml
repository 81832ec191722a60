import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Chronicle

// The achievements app: how many are collected on the left with the ways to the game service, and every
// achievement under the heading of its category on the right. Sandbox saves and saves with the player's own data
// collect none, and the launcher does not offer the app there.
AppFrame {
    id: app
    objectName: "achievementsApp"
    appKey: "Achievements"
    icon: "emoji_events"
    title: Texts.cap("app_achievements")
    unlocked: screen.unlocked

    AchievementsAppScreen {
        id: screen
        onChanged: ring.valueTransition(screen.share, 0.6)
    }
    onVisibleChanged: {
        if (visible) {
            screen.open();
            list.positionViewAtBeginning();
        }
    }

    // The summary and the list keep to a readable width, in the middle of a wide canvas (a small interface scale),
    // so that a row's name and its progress stay near each other.
    GlassPanel {
        id: summary
        objectName: "achievementsSummary"
        x: Math.max(0, (parent.width - width - Theme.gap - listPanel.width) / 2)
        width: 520
        height: parent.height

        CircularProgressBar {
            id: ring
            objectName: "achievementsRing"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap * 1.5
            // A short panel (a large interface scale) takes a smaller ring, so the counts keep clear of the sign-in.
            progressBarRadius: Math.min(115, summary.height * 0.125)
            progressBarWidth: Theme.unit * 2
        }
        Icon {
            anchors.centerIn: ring
            name: "emoji_events"
            color: Theme.accent
            font.pixelSize: Theme.sizeTitle * 2
        }
        KitText {
            id: heading
            objectName: "achievementsHeading"
            anchors.top: ring.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            text: screen.heading
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }

        // Each category's count under the total.
        Column {
            objectName: "achievementsCategories"
            anchors.top: heading.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.gap
            spacing: Theme.unit * 2
            Repeater {
                model: screen.categories
                delegate: Column {
                    id: category
                    required property var modelData
                    required property int index
                    width: parent.width
                    spacing: Theme.unit
                    Item {
                        width: parent.width
                        height: categoryTitle.implicitHeight
                        KitText {
                            id: categoryTitle
                            anchors.left: parent.left
                            anchors.right: categoryCount.left
                            anchors.rightMargin: Theme.unit
                            text: category.modelData.title
                            font.pixelSize: Theme.sizeSmall
                            secondary: true
                        }
                        KitText {
                            id: categoryCount
                            objectName: "achievementsCategoryCount" + category.index
                            anchors.right: parent.right
                            text: category.modelData.text
                            font.pixelSize: Theme.sizeSmall
                        }
                    }
                    CustomProgressBar {
                        id: categoryBar
                        width: parent.width
                        height: Theme.unit
                        type: CustomProgressBar.ScalableStaticSizeUnbound
                        Component.onCompleted: categoryBar.setValue(category.modelData.share)
                    }
                }
            }
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            spacing: Theme.gap

            Row {
                width: parent.width
                spacing: Theme.unit * 2
                Icon {
                    id: serviceMark
                    name: screen.serviceIcon
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeHeading
                }
                KitText {
                    width: parent.width - serviceMark.width - parent.spacing
                    text: screen.serviceHint
                    secondary: true
                    font.pixelSize: Theme.sizeSmall
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    visible: !screen.signedIn
                }
            }
            KitButton {
                objectName: "achievementsServiceAchievements"
                width: parent.width
                visible: screen.signedIn
                icon: "emoji_events"
                text: Texts.cap("achievements_service")
                onClicked: screen.openAchievementsOverlay()
            }
            KitButton {
                objectName: "achievementsLeaderboards"
                width: parent.width
                visible: screen.signedIn
                filled: true
                icon: "leaderboard"
                text: Texts.cap("achievements_leaderboards")
                onClicked: screen.openLeaderboardsOverlay()
            }
            KitButton {
                objectName: "achievementsSignIn"
                width: parent.width
                visible: !screen.signedIn
                enabled: screen.serviceAvailable && !screen.signingIn
                filled: true
                icon: "login"
                text: Texts.cap("achievements_sign_in")
                onClicked: screen.authenticate()
            }
        }
    }

    GlassPanel {
        id: listPanel
        anchors.left: summary.right
        anchors.leftMargin: Theme.gap
        width: Math.min(parent.width - summary.width - Theme.gap, 1600)
        height: parent.height

        ListView {
            id: list
            objectName: "achievementsList"
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.topMargin: Theme.unit
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // The rows are made while the app shows; it opens at the top.
            model: app.visible ? screen.items : []
            delegate: AchievementRow {
                width: ListView.view.width
            }
        }
    }

    // The folder game service's own lists, shown when the buttons above ask the service for them.
    ServiceBoards {
        anchors.fill: parent
    }
}
