import QtQuick
import Brannoch.Kit

// A segmented control whose chosen section is wide and shows its title beside its icon, while the others are
// narrow icons; the bar marks the wide one and can be dragged, widening the sections under it. `sections` lists
// { icon, text }. Screens listen to `sectionSelected`.
ResizableDraggableSectionMenuBase {
    id: menu
    property var sections: []

    count: sections.length
    bar: barFace
    padding: Theme.unit
    spacing: Theme.unit
    narrowWidth: Theme.control + Theme.unit * 3
    selectedColor: Theme.accent
    deselectedColor: Theme.text
    implicitWidth: 900
    implicitHeight: Theme.control + Theme.unit * 2

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.glass
        border.width: 1.5
        border.color: Theme.edgeBottom
    }

    Rectangle {
        id: barFace
        objectName: "sectionBar"
        property bool interactive: true
        y: Theme.unit / 2
        height: menu.height - Theme.unit
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.04)
        border.width: 1.5
        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.55)
    }

    Repeater {
        model: menu.sections
        delegate: Item {
            id: section
            required property var modelData
            required property int index
            objectName: "section" + index
            // A narrow section shows only its icon: its title is its tooltip.
            readonly property string tooltip: title.visible ? "" : modelData.text
            // Placed and sized by the menu, which keeps no binding to fight.
            y: Theme.unit
            height: Theme.control
            clip: true

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: mouse.pressed ? Theme.glassPressed : Theme.glassInner
                visible: mouse.containsMouse && menu.highlightedSection !== section.index
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: Math.max(Theme.unit * 2, (section.width - implicitWidth) / 2)
                spacing: Theme.unit
                Icon {
                    id: icon
                    name: section.modelData.icon
                    font.pixelSize: 30
                    anchors.verticalCenter: parent.verticalCenter
                }
                KitText {
                    id: title
                    text: section.modelData.text
                    color: "transparent"
                    font.weight: Font.DemiBold
                    width: Math.max(0, Math.min(implicitWidth, section.width - icon.width - 6 * Theme.unit))
                    visible: width > Theme.unit
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    Feedback.click();
                    menu.selectSection(section.index);
                }
            }
            Component.onCompleted: menu.setSection(index, section, title, icon)
        }
    }

    BarGrip {
        menu: menu
        bar: barFace
    }
}
