import QtQuick
import Brannoch.Kit
import Brannoch.Studio

// The small bar over a desk that shows only when its employee needs attention: energy running low (coloured from
// green to red), a holiday or a study. A tired employee goes on holiday with two clicks on it.
Item {
    id: root

    property alias seat: bar.seat
    // The office's size for its seats' marks.
    property real seatScale: 1
    readonly property int state: bar.state

    width: Theme.control * 2
    height: Theme.control
    scale: 0
    visible: scale > 0

    SeatBarScreen {
        id: bar
        onMoved: (seconds, changed) => {
            if (changed) {
                if (bar.state === 0) {
                    appear.stop();
                    disappear.restart();
                } else {
                    disappear.stop();
                    fillBar.setValue(0);
                    appear.restart();
                }
            }
            fillBar.valueTransition(bar.fill, seconds);
        }
        onRefused: Feedback.error()
    }

    Component.onCompleted: {
        if (bar.state !== 0) {
            root.scale = root.seatScale;
            fillBar.setValue(bar.fill);
        }
    }

    NumberAnimation {
        id: appear
        target: root
        property: "scale"
        to: root.seatScale
        duration: Theme.normal
        easing.type: Easing.OutQuad
    }
    NumberAnimation {
        id: disappear
        target: root
        property: "scale"
        to: 0
        duration: 300
        easing.type: Easing.InBack
    }

    Rectangle {
        id: face
        anchors.centerIn: parent
        width: row.width + 2 * Theme.unit
        height: Theme.unit * 4
        radius: height / 2
        color: mouse.pressed ? Theme.glassPressed : mouse.containsMouse && bar.canSendOnHoliday ? Theme.glassHover : Theme.groundVeil
        border.width: 1
        border.color: bar.armed ? Theme.money : Theme.edgeTop

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.unit / 2
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: bar.icon
                color: bar.colour
                font.pixelSize: Theme.sizeSmall
                Behavior on color {
                    ColorAnimation {
                        duration: Theme.normal
                    }
                }
            }
            CustomProgressBar {
                id: fillBar
                objectName: "seatBarFill"
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.control
                height: Theme.unit
                graphic: bar.colour
                Behavior on graphic {
                    ColorAnimation {
                        duration: Theme.normal
                    }
                }
            }
        }
    }

    // The holiday button over the bar while the first click holds.
    Rectangle {
        objectName: "seatHolidayButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: face.top
        anchors.bottomMargin: Theme.unit / 2
        width: holidayRow.width + 2 * Theme.unit
        height: Theme.unit * 4
        radius: height / 2
        color: Theme.money
        opacity: bar.armed ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: bar.armed ? 250 : 500
            }
        }
        Row {
            id: holidayRow
            anchors.centerIn: parent
            spacing: Theme.unit / 2
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "beach_access"
                color: Theme.accentText
                font.pixelSize: Theme.sizeSmall
            }
            KitText {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.cap("seat_holiday_confirm")
                color: Theme.accentText
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.DemiBold
            }
        }
    }

    TooltipBubble {
        id: hint
        above: true
    }
    Tooltip {
        panel: hint
        text: Texts.cap("seat_holiday")
        enabled: bar.canSendOnHoliday && !bar.armed
        hovered: mouse.containsMouse
    }

    MouseArea {
        id: mouse
        objectName: "seatBar"
        anchors.fill: parent
        enabled: root.visible
        hoverEnabled: true
        cursorShape: bar.canSendOnHoliday ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (bar.canSendOnHoliday)
                Feedback.click();
            bar.click();
        }
    }
}
