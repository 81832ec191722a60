import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The page before a sequel or prequel: the studio's newest released games whose follow-up is still to be made,
// with their themes, genres and ratings. The chosen one lends the new game its themes, genres, name and logo.
Item {
    id: page
    property CreationScreen screen
    signal refused

    component Aspect: Row {
        id: aspect
        property string icon
        property string label
        spacing: Theme.unit
        Image {
            width: Theme.unit * 4
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: aspect.icon !== "" ? "image://sprite/" + aspect.icon : ""
            anchors.verticalCenter: parent.verticalCenter
        }
        KitText {
            width: Theme.control * 3.5
            text: aspect.label
            secondary: true
            font.pixelSize: Theme.sizeSmall
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // The list and its button keep to a readable width, in the middle of a wide or tall canvas (a small interface
    // scale), so that a game's name stays near its rating; the button where the later pages have theirs.
    Item {
        id: group
        anchors.centerIn: parent
        width: Math.min(page.width, Theme.unit * 224)
        height: Math.min(page.height, Theme.control * 2 + Theme.gap + Theme.unit * 80 + Theme.control + Theme.gap * 2)

        GlassPanel {
            id: panel
            width: group.width
            height: group.height - Theme.control - Theme.gap * 2
            KitText {
                id: heading
                x: Theme.gap
                y: Theme.gap
                text: Texts.cap("creation_sequel_pick")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            KitText {
                visible: list.count === 0
                anchors.centerIn: parent
                text: Texts.cap("creation_sequel_none")
                secondary: true
            }
            ListView {
                id: list
                objectName: "sequelGames"
                anchors.top: heading.bottom
                anchors.topMargin: Theme.gap
                anchors.left: parent.left
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                clip: true
                spacing: Theme.unit * 2
                boundsBehavior: Flickable.StopAtBounds
                model: page.screen.sequelRows
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    objectName: "sequel_" + modelData.id
                    readonly property bool chosen: page.screen.sequelSelected === modelData.id
                    width: list.width
                    height: Theme.control * 1.5
                    radius: Theme.radiusInner
                    color: mouse.pressed ? Theme.glassPressed : row.chosen || mouse.containsMouse ? Theme.glassHover : Theme.glassInner
                    border.width: row.chosen ? 2 : 0
                    border.color: Theme.accent
                    KitText {
                        id: title
                        x: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.3
                        text: row.modelData.title
                        font.weight: Font.Bold
                    }
                    Aspect {
                        id: themeAspect
                        anchors.left: title.right
                        anchors.leftMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        icon: row.modelData.themeIcon
                        label: row.modelData.themeLabel
                    }
                    Aspect {
                        anchors.left: themeAspect.right
                        anchors.leftMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        icon: row.modelData.genreIcon
                        label: row.modelData.genreLabel
                    }
                    Row {
                        anchors.right: rating.left
                        anchors.rightMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Repeater {
                            model: row.modelData.stars
                            delegate: Item {
                                id: star
                                required property real modelData
                                width: Theme.unit * 3
                                height: width
                                Icon {
                                    anchors.centerIn: parent
                                    name: "star"
                                    color: Theme.glassHover
                                    font.pixelSize: parent.width
                                }
                                Item {
                                    width: parent.width * star.modelData
                                    height: parent.height
                                    clip: true
                                    Icon {
                                        x: 0
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: star.width
                                        name: "star"
                                        color: Theme.caution
                                        font.pixelSize: star.width
                                    }
                                }
                            }
                        }
                    }
                    KitText {
                        id: rating
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.control * 2
                        horizontalAlignment: Text.AlignRight
                        text: row.modelData.rating
                        font.pixelSize: Theme.sizeSmall
                    }
                    MouseArea {
                        id: mouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            Feedback.click();
                            page.screen.toggleSequelGame(row.modelData.id);
                        }
                    }
                }
            }
        }
        CreationPriceButton {
            objectName: "sequelContinue"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: opacity > 0
            opacity: page.screen.sequelSelected >= 0 ? 1 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.InOutQuad
                }
            }
            text: Texts.cap("continue")
            onClicked: if (!page.screen.sequelContinue())
                           page.refused()
        }
    }
}
