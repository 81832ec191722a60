import QtQuick
import Brannoch.Kit

// A staff member as the manager of an aspect would be: portrait, name, the two skills and the energy left after
// the planned responsibilities, red once it is overdrawn.
Item {
    id: card

    property var person: ({})
    property bool selected: false
    signal clicked

    width: Theme.unit * 46
    height: Theme.unit * 17

    GlassPanel {
        anchors.fill: parent
        radius: Theme.radiusInner

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusInner
            color: card.selected ? Qt.rgba(0.69, 0.94, 1.0, 0.16) : mouse.containsMouse ? Theme.glassHover
                : "transparent"
            border.width: card.selected ? 2 : 0
            border.color: Theme.accent
        }
        Rectangle {
            id: frame
            x: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.unit * 10
            height: width
            radius: Theme.radiusInner
            color: Theme.glassInner
            Image {
                anchors.fill: parent
                anchors.margins: Theme.unit / 2
                sourceSize.width: width
                sourceSize.height: height
                source: card.person.portrait ? "image://sprite/" + card.person.portrait : ""
            }
        }
        Column {
            id: details
            // The bars give way in a narrow card, so that the energy left stays beside its bar.
            readonly property real barWidth: Math.max(Theme.unit * 4, Math.min(Theme.unit * 20, width - Theme.sizeSmall - Theme.unit * 8))
            anchors.left: frame.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit / 2

            KitText {
                objectName: "responsibleName"
                width: parent.width
                text: card.person.name || ""
                font.weight: Font.DemiBold
            }
            Repeater {
                model: [{
                        "value": card.person.technology || 0,
                        "colour": Theme.technology,
                        "icon": "icon.technology"
                    }, {
                        "value": card.person.design || 0,
                        "colour": Theme.design,
                        "icon": "icon.design"
                    }, {
                        "value": card.person.energy || 0,
                        "colour": card.person.energyColor || Theme.money,
                        "icon": "icon.energy"
                    }]
                delegate: Row {
                    required property var modelData
                    required property int index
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
                        width: details.barWidth
                        height: Theme.unit
                        graphic: modelData.colour
                        Component.onCompleted: setValue(modelData.value)
                        onWidthChanged: setValue(modelData.value)
                    }
                    KitText {
                        visible: index === 2
                        anchors.verticalCenter: parent.verticalCenter
                        objectName: "responsibleEnergy"
                        text: card.person.energyText || ""
                        font.pixelSize: Theme.sizeSmall
                        color: card.person.overloaded ? Theme.bad : Theme.text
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
        onClicked: {
            Feedback.click();
            card.clicked();
        }
    }
}
