import QtQuick
import Brannoch.Kit

// One of several choices between a previous and a next arrow. `model` holds the texts shown; an arrow that leads
// nowhere dims, and the choice hops a little at each change. With `circular` stepping past an end wraps.
Item {
    id: selector
    property var model: []
    property alias circular: state.circular
    property alias selectedItem: state.selectedItem
    signal selected(int item)

    function selectItem(item) {
        state.selectItem(item);
    }
    function switchItem(step) {
        state.switchItem(step);
    }

    implicitWidth: Theme.control * 2 + Math.max(label.implicitWidth, Theme.control * 3) + Theme.gap
    implicitHeight: Theme.control
    opacity: enabled ? 1 : 0.45

    ListSelector {
        id: state
        count: selector.model.length
        previousArrow: previousIcon
        nextArrow: nextIcon
        marker: label
        activeColor: Theme.text
        inactiveColor: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.2)
        onSelected: item => selector.selected(item)
    }

    component Arrow: Item {
        id: arrow
        property alias icon: glyph.name
        property alias glyph: glyph
        property bool active
        signal stepped
        width: Theme.control
        height: Theme.control
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: area.pressed && arrow.active ? Theme.glassPressed : area.containsMouse && arrow.active ? Theme.glassHover : Theme.glass
        }
        Icon {
            id: glyph
            anchors.centerIn: parent
            font.pixelSize: Theme.sizeHeading
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: arrow.active ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: arrow.stepped()
        }
    }

    Arrow {
        id: previous
        objectName: selector.objectName + "Previous"
        anchors.left: parent.left
        icon: "chevron_left"
        active: state.previousActive
        onStepped: state.switchItem(-1)
    }
    Item {
        anchors.left: previous.right
        anchors.right: next.left
        height: parent.height
        KitText {
            id: label
            objectName: selector.objectName + "Choice"
            width: parent.width
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: state.selectedItem >= 0 && state.selectedItem < selector.model.length ? selector.model[state.selectedItem] : ""
        }
    }
    Arrow {
        id: next
        objectName: selector.objectName + "Next"
        anchors.right: parent.right
        icon: "chevron_right"
        active: state.nextActive
        onStepped: state.switchItem(1)
    }
    readonly property Item previousIcon: previous.glyph
    readonly property Item nextIcon: next.glyph
}
