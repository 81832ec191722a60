import QtQuick
import Brannoch.Kit

// One prototyping feature: its title and pictogram, how much time and money it weighs, lit while chosen, and the
// studio's level with it ("new" before its first prototype).
Item {
    id: tile

    property var modelData: ({})
    required property int index
    readonly property bool selected: modelData.selected ?? false
    signal chosen(int index)

    objectName: "prototypingTile"
    readonly property string key: modelData.key
    height: Theme.unit * 19

    // The five weights of a bar, light to heavy.
    readonly property var weights: [Theme.money, Theme.caution, Theme.design, Theme.design, Theme.bad]

    GlassPanel {
        anchors.fill: parent
        scale: mouse.pressed ? 0.98 : 1

        Behavior on scale {
            NumberAnimation {
                duration: Theme.fast
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusInner
            color: mouse.containsMouse ? Theme.glassHover : "transparent"
            border.width: 2
            border.color: Theme.accent
            opacity: tile.selected ? 1 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusInner
            color: Theme.glassHover
            visible: mouse.containsMouse && !tile.selected
        }
        Image {
            id: pictogram
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.top: parent.top
            anchors.topMargin: Theme.gap
            width: Theme.unit * 5
            height: Theme.unit * 5
            source: tile.modelData.icon ? "image://sprite/" + tile.modelData.icon : ""
            sourceSize.width: width
            sourceSize.height: height
        }
        KitText {
            anchors.left: pictogram.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: badge.left
            anchors.rightMargin: Theme.unit
            anchors.verticalCenter: pictogram.verticalCenter
            text: tile.modelData.title
            font.pixelSize: Theme.sizeBody
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Item {
            id: badge
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: pictogram.verticalCenter
            width: Theme.control
            height: Theme.control

            KitText {
                objectName: "prototypingTileNew"
                anchors.centerIn: parent
                visible: tile.modelData.isNew
                text: Texts.cap("prototyping_new")
                color: Theme.accent
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
            }
            CircularProgressBar {
                id: ring
                anchors.fill: parent
                visible: !tile.modelData.isNew
                progressBarRadius: Theme.control / 2
                readonly property real target: tile.modelData.levelFraction ?? 0
                onTargetChanged: setValue(target)
                Component.onCompleted: setValue(target)
            }
            KitText {
                anchors.centerIn: parent
                visible: !tile.modelData.isNew
                text: tile.modelData.level
                font.pixelSize: Theme.sizeBody
                font.weight: Font.DemiBold
            }
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            spacing: Theme.unit

            Repeater {
                model: [
                    {
                        "icon": "schedule",
                        "value": tile.modelData.time,
                        "step": tile.modelData.timeStep
                    },
                    {
                        "icon": "payments",
                        "value": tile.modelData.money,
                        "step": tile.modelData.moneyStep
                    }
                ]
                delegate: Row {
                    required property var modelData
                    spacing: Theme.unit
                    Icon {
                        name: modelData.icon
                        color: Theme.textSecondary
                        font.pixelSize: Theme.sizeSmall
                    }
                    CustomProgressBar {
                        anchors.verticalCenter: parent.verticalCenter
                        width: tile.width - Theme.gap * 2 - Theme.unit * 4
                        height: Theme.unit
                        graphic: tile.weights[modelData.step ?? 0]
                        readonly property real target: modelData.value ?? 0
                        onTargetChanged: setValue(target)
                        Component.onCompleted: setValue(target)
                    }
                }
            }
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: tile.chosen(tile.index)
        }
    }
}
