import QtQuick
import Brannoch.Kit

// One finishing option: its title, what it costs once, in days and every week, a lock while it is not researched
// and the accent's highlight while it is chosen. A title too long for the tile ends with an ellipsis and shows whole
// in a tooltip while the pointer rests on the tile.
Item {
    id: tile
    property string title
    property string detail
    property bool unlocked: true
    property bool selected: false
    signal clicked

    implicitWidth: 380
    implicitHeight: Theme.control * 1.65
    opacity: unlocked ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusInner
        color: mouse.pressed && tile.unlocked ? Theme.glassPressed : mouse.containsMouse && tile.unlocked ? Theme.glassHover : Theme.glass
        border.width: 1.5
        border.color: Theme.edgeBottom
    }
    Rectangle {
        objectName: "tileHighlight"
        anchors.fill: parent
        radius: Theme.radiusInner
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        opacity: tile.selected ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.glassInner
        }
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.unit * 2.5
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit * 2.5
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit / 2
        KitText {
            id: titleText
            text: tile.title
            width: parent.width - lock.width - Theme.unit
            font.weight: Font.DemiBold
        }
        KitText {
            visible: tile.detail !== ""
            text: tile.detail
            width: parent.width
            secondary: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.pixelSize: Theme.sizeSmall
        }
    }
    Icon {
        id: lock
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit * 2
        anchors.top: parent.top
        anchors.topMargin: Theme.unit * 2
        name: tile.unlocked ? (tile.selected ? "check_circle" : "radio_button_unchecked") : "lock"
        color: tile.selected ? Theme.accent : Theme.textSecondary
        font.pixelSize: Theme.sizeBody
    }
    TooltipBubble {
        id: whole
        objectName: tile.objectName + "Whole"
        startsAtLeft: true
    }
    Tooltip {
        panel: whole
        text: tile.title
        enabled: titleText.truncated
        hovered: mouse.containsMouse
        pressed: mouse.pressed
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: tile.unlocked ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (!tile.unlocked) {
                Feedback.error();
                return;
            }
            Feedback.click();
            tile.clicked();
        }
    }
}
