import QtQuick
import Brannoch.Kit
import Brannoch.App

// The scene changer's overlay: the game's name, growing slowly, over a progress bar with its percentage and status.
// It takes every click while it shows.
Item {
    id: overlay
    objectName: "loadingOverlay"

    LoadingOverlayScreen {
        id: screen
    }

    Item {
        anchors.fill: parent
        opacity: screen.opacity
        visible: screen.active

        Background {
            anchors.fill: parent
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }

        KitText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -80
            scale: screen.titleScale
            text: Texts.get("game_title")
            font.pixelSize: Theme.sizeTitle * 2.5
            font.weight: Font.Black
        }

        GlassPanel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 240
            width: 880
            height: 136

            KitText {
                objectName: "loadingStatus"
                x: Theme.gap * 1.5
                y: Theme.gap
                text: screen.status
                secondary: true
            }
            KitText {
                objectName: "loadingPercentage"
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap * 1.5
                y: Theme.gap
                text: screen.percentage
                font.weight: Font.DemiBold
            }
            Rectangle {
                id: track
                x: Theme.gap * 1.5
                y: 88
                width: parent.width - 3 * Theme.gap
                height: 16
                radius: height / 2
                color: Theme.glassInner
                Rectangle {
                    objectName: "loadingBar"
                    width: Math.max(track.height, track.width * screen.progress)
                    height: parent.height
                    radius: height / 2
                    color: Theme.accent
                    visible: screen.progress > 0
                }
            }
        }
    }

    Rectangle {
        objectName: "sceneCover"
        anchors.fill: parent
        color: Theme.ground
        opacity: screen.black
        visible: opacity > 0
        MouseArea {
            anchors.fill: parent
        }
    }
}
