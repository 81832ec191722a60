import QtQuick
import Brannoch.Kit

// One key concept on offer: its picture and name on glass, lit while chosen.
Item {
    id: tile

    required property int index
    property var modelData: ({})
    readonly property bool selected: modelData.selected === true
    signal clicked(int index)

    objectName: "keyFeatureTile"
    width: Theme.unit * 40
    height: Theme.unit * 36

    GlassPanel {
        anchors.fill: parent
        scale: mouse.pressed ? 0.97 : 1

        Behavior on scale {
            NumberAnimation {
                duration: Theme.fast
            }
        }

        Rectangle {
            objectName: "keyFeatureFill"
            anchors.fill: parent
            radius: Theme.radius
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
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: Theme.unit * 22
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: tile.modelData.icon ? "image://sprite/" + tile.modelData.icon : ""
        }
        KitText {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            text: tile.modelData.title || ""
            font.weight: Font.DemiBold
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            tile.clicked(tile.index);
        }
    }
}
