import QtQuick
import Brannoch.Kit

// One tile of the research app: a technology or theme with its price, lit while chosen; a technology still to come,
// greyed, with a bar for each condition it lacks; or one already researched.
Item {
    id: tile

    required property var modelData
    required property int index
    readonly property string kind: modelData.kind
    readonly property bool choosable: kind === "technology" || kind === "theme"
    readonly property bool selected: modelData.selected
    signal chosen(int index)

    objectName: "researchTile"
    readonly property string key: modelData.key
    width: Theme.unit * 52
    // Tall enough for a two-line title over two conditions with their bars.
    height: Theme.unit * 30

    GlassPanel {
        id: panel
        anchors.fill: parent
        anchors.margins: Theme.unit
        opacity: tile.choosable ? 1 : 0.55
        scale: mouse.pressed && tile.choosable ? 0.98 : 1

        Behavior on scale {
            NumberAnimation {
                duration: Theme.fast
            }
        }

        Rectangle {
            // The highlight of a chosen tile, and a lighter glass under the pointer.
            anchors.fill: parent
            radius: Theme.radiusInner
            color: tile.selected ? Qt.rgba(0.69, 0.94, 1.0, 0.16) : mouse.containsMouse && tile.choosable
                ? Theme.glassHover : "transparent"
            border.width: tile.selected ? 2 : 0
            border.color: Theme.accent

            Behavior on color {
                ColorAnimation {
                    duration: Theme.normal
                }
            }
        }

        // The technology's or theme's own picture; a technology to come or researched carries its state as a badge.
        Item {
            id: icon
            x: Theme.gap
            y: Theme.gap
            width: Theme.unit * 7
            height: width

            Image {
                objectName: "researchTilePicture"
                anchors.fill: parent
                sourceSize.width: width
                sourceSize.height: height
                source: tile.modelData.sprite ? "image://sprite/" + tile.modelData.sprite : ""
            }
            Rectangle {
                visible: tile.kind === "coming" || tile.kind === "researched"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: -Theme.unit
                width: Theme.unit * 4
                height: width
                radius: width / 2
                color: Theme.ground
                Icon {
                    anchors.centerIn: parent
                    name: tile.modelData.icon ?? ""
                    font.pixelSize: Theme.sizeSmall
                    color: tile.kind === "researched" ? Theme.money : Theme.textSecondary
                }
            }
        }

        KitText {
            id: title
            anchors.left: icon.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.top: icon.top
            text: tile.modelData.title
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            spacing: Theme.unit

            // The price: research points, money and days, each red while what is left does not cover it.
            Row {
                visible: tile.choosable
                spacing: Theme.gap
                Row {
                    spacing: Theme.unit / 2
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "image://sprite/icon.research"
                        sourceSize.width: Theme.sizeBody
                        sourceSize.height: Theme.sizeBody
                    }
                    KitText {
                        objectName: "tilePoints"
                        text: tile.choosable ? tile.modelData.points : ""
                        color: tile.choosable && !tile.modelData.pointsOk ? Theme.bad : Theme.text
                    }
                }
                Row {
                    spacing: Theme.unit / 2
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "image://sprite/icon.money"
                        sourceSize.width: Theme.sizeBody
                        sourceSize.height: Theme.sizeBody
                    }
                    KitText {
                        text: tile.choosable ? tile.modelData.money : ""
                        color: tile.choosable && !tile.modelData.moneyOk ? Theme.bad : Theme.text
                    }
                }
                Row {
                    spacing: Theme.unit / 2
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "image://sprite/icon.date"
                        sourceSize.width: Theme.sizeBody
                        sourceSize.height: Theme.sizeBody
                    }
                    KitText {
                        text: tile.choosable ? Texts.format("days_short", [tile.modelData.days]) : ""
                    }
                }
            }

            Repeater {
                model: tile.kind === "coming" ? tile.modelData.conditions : []
                Column {
                    required property var modelData
                    width: parent.width
                    spacing: Theme.unit / 2
                    Row {
                        spacing: Theme.unit
                        Image {
                            width: Theme.sizeBody
                            height: width
                            sourceSize.width: width
                            sourceSize.height: height
                            source: "image://sprite/" + modelData.sprite
                        }
                        KitText {
                            secondary: true
                            font.pixelSize: Theme.sizeSmall
                            text: modelData.text
                        }
                    }
                    CustomProgressBar {
                        width: parent.width
                        height: Theme.unit
                        graphic: Theme.research
                        Component.onCompleted: setValue(modelData.progress)
                    }
                }
            }

            KitText {
                visible: tile.kind === "researched"
                text: tile.kind === "researched" ? tile.modelData.status : ""
                color: Theme.money
            }
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            enabled: tile.choosable
            cursorShape: tile.choosable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: tile.chosen(tile.index)
        }
    }
}
