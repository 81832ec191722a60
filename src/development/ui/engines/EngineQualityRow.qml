import QtQuick
import Brannoch.Kit

// One of the engine's four qualities: its name and level between a lower and a higher button. A button that
// cannot move the level further stands dimmed.
Item {
    id: row
    property string title
    property string level
    property bool canDown: false
    property bool canUp: false
    property string prefix
    signal step(int direction)

    height: Theme.control + Theme.unit * 2

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusInner
        color: Theme.glassInner
        border.width: 1
        border.color: Theme.edgeBottom
    }
    KitText {
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: controls.left
        anchors.rightMargin: Theme.gap
        text: row.title
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
    Row {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit
        KitButton {
            objectName: row.prefix + "Down"
            icon: "remove"
            tooltip: Texts.cap("engine_quality_lower")
            opacity: row.canDown ? 1 : 0.2
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
            onClicked: row.step(-1)
        }
        KitText {
            objectName: row.prefix + "Level"
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.control
            horizontalAlignment: Text.AlignHCenter
            text: row.level
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
        KitButton {
            objectName: row.prefix + "Up"
            icon: "add"
            tooltip: Texts.cap("engine_quality_higher")
            tooltipEndsAtRight: true
            opacity: row.canUp ? 1 : 0.2
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
            onClicked: row.step(1)
        }
    }
}
