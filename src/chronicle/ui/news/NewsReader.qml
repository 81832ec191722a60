import QtQuick
import Brannoch.Kit
import Brannoch.Hud
import Brannoch.Chronicle

// A news item opened from its notification: the item the notification announced, with its picture, date, title
// and text. It waits its turn among the full-screen screens and holds the clock while it shows.
Item {
    id: root
    objectName: "newsReader"

    NewsReaderScreen {
        id: screen
        onShowRequested: handle.show()
    }

    HudOverlayPanel {
        id: handle
        background: ground
        foreground: front
        transitionImage: cover
        hiddenDuringTransition: card
        cards: [card]
    }

    Item {
        id: ground
        objectName: "newsReaderGround"
        visible: false
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        GlassPanel {
            id: card
            anchors.centerIn: parent
            width: Theme.unit * 110
            height: column.implicitHeight + Theme.unit * 10
            elevation: 1

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.unit * 5
                spacing: Theme.unit * 3

                Item {
                    width: parent.width
                    height: Theme.unit * 12

                    Image {
                        id: picture
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.unit * 12
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        source: screen.icon !== "" ? "image://sprite/" + screen.icon : ""
                    }
                    KitText {
                        objectName: "newsReaderDate"
                        anchors.left: picture.right
                        anchors.leftMargin: Theme.unit * 3
                        anchors.right: closeButton.left
                        anchors.rightMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        text: screen.date
                        secondary: true
                    }
                    KitButton {
                        id: closeButton
                        objectName: "newsReaderClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "close"
                        tooltip: Texts.cap("close")
                        onClicked: handle.close()
                    }
                }
                KitText {
                    objectName: "newsReaderTitle"
                    width: parent.width
                    text: screen.title
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                }
                KitText {
                    objectName: "newsReaderText"
                    width: parent.width
                    text: screen.text
                    wrapMode: Text.WordWrap
                    maximumLineCount: 8
                }
                Column {
                    objectName: "newsReaderReleases"
                    width: parent.width
                    spacing: Theme.unit
                    visible: screen.releases.length > 0

                    Repeater {
                        model: screen.releases
                        Rectangle {
                            id: release
                            required property var modelData
                            objectName: "newsReaderRelease"
                            width: parent.width
                            height: Theme.unit * 10
                            radius: Theme.radiusInner
                            color: Theme.glassInner

                            LogoImage {
                                id: releaseLogo
                                anchors.left: parent.left
                                anchors.leftMargin: Theme.unit
                                anchors.verticalCenter: parent.verticalCenter
                                width: Theme.unit * 8
                                height: width
                                logo: release.modelData.logo
                            }
                            Column {
                                anchors.left: releaseLogo.right
                                anchors.leftMargin: Theme.unit * 2
                                anchors.right: releaseRating.left
                                anchors.rightMargin: Theme.unit * 2
                                anchors.verticalCenter: parent.verticalCenter

                                KitText {
                                    objectName: "newsReaderReleaseTitle"
                                    width: parent.width
                                    text: release.modelData.title
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                                KitText {
                                    width: parent.width
                                    text: release.modelData.studio
                                    secondary: true
                                    elide: Text.ElideRight
                                }
                            }
                            Row {
                                id: releaseRating
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.unit * 3
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: Theme.unit

                                KitText {
                                    objectName: "newsReaderReleaseRating"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: release.modelData.rating
                                    font.weight: Font.Bold
                                }
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "star"
                                    color: Theme.caution
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Item {
        id: front
        visible: false
        anchors.fill: parent

        Rectangle {
            id: cover
            anchors.fill: parent
            color: Theme.ground
            visible: false
        }
    }
}
