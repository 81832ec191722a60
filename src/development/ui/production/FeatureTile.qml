import QtQuick
import Brannoch.Kit

// A feature to build in production: its picture and name, how much time and money it asks, and the studio's level
// in it (or "new"), lit while chosen.
Item {
    id: tile

    required property int index
    property var modelData: ({})
    readonly property bool selected: modelData.selected === true
    signal clicked(string key)

    objectName: "featureTile"
    width: Theme.unit * 38
    height: Theme.unit * 26

    GlassPanel {
        anchors.fill: parent
        anchors.margins: Theme.unit
        radius: Theme.radiusInner
        scale: mouse.pressed ? 0.97 : 1

        Behavior on scale {
            NumberAnimation {
                duration: Theme.fast
            }
        }

        Rectangle {
            objectName: "featureFill"
            anchors.fill: parent
            radius: Theme.radiusInner
            color: tile.selected ? Qt.rgba(0.69, 0.94, 1.0, 0.16) : mouse.containsMouse ? Theme.glassHover
                : "transparent"
            border.width: tile.selected ? 2 : 0
            border.color: Theme.accent

            Behavior on color {
                ColorAnimation {
                    duration: Theme.normal
                }
            }
        }
        Image {
            id: picture
            x: Theme.unit * 2
            y: Theme.unit * 2
            width: Theme.unit * 9
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: tile.modelData.icon ? "image://sprite/" + tile.modelData.icon : ""
        }
        KitText {
            anchors.left: picture.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 2
            anchors.verticalCenter: picture.verticalCenter
            text: tile.modelData.title || ""
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Item {
            id: level
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.unit * 2
            width: Theme.unit * 6
            height: width

            CircularProgressBar {
                anchors.fill: parent
                progressBarRadius: width / 2
                progressBarWidth: Theme.unit / 2
                visible: tile.modelData.isNew === false
                Component.onCompleted: setValue(tile.modelData.levelProgress || 0)
            }
            KitText {
                objectName: "featureLevel"
                anchors.centerIn: parent
                visible: tile.modelData.isNew === false
                text: tile.modelData.level || ""
                font.pixelSize: Theme.sizeSmall
            }
            KitText {
                anchors.centerIn: parent
                visible: tile.modelData.isNew === true
                text: Texts.get("new")
                font.pixelSize: Theme.sizeSmall
                color: Theme.caution
            }
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.unit * 2
            spacing: Theme.unit

            Repeater {
                model: [{
                        "icon": "icon.time",
                        "value": tile.modelData.time || 0,
                        "colour": tile.modelData.timeColor || Theme.accent
                    }, {
                        "icon": "icon.money",
                        "value": tile.modelData.money || 0,
                        "colour": tile.modelData.moneyColor || Theme.accent
                    }]
                delegate: Row {
                    required property var modelData
                    spacing: Theme.unit
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.sizeSmall
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "image://sprite/" + modelData.icon
                    }
                    CustomProgressBar {
                        anchors.verticalCenter: parent.verticalCenter
                        width: tile.width - Theme.unit * 18
                        height: Theme.unit
                        graphic: modelData.colour
                        Component.onCompleted: setValue(modelData.value)
                    }
                }
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked(tile.modelData.key)
    }
}
