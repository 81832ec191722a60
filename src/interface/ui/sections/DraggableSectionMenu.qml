import QtQuick
import Brannoch.Kit

// A segmented control: equally wide sections on a glass track under a bar that marks the chosen one. A click sends
// the bar springing to its section; the bar can also be dragged and dropped on the nearest section. `sections`
// lists { icon, text, enabled }; a section whose `enabled` is false is dimmed and cannot be chosen (`sectionsEnabled`
// may also be given on its own). Screens listen to `sectionSelected`.
DraggableSectionMenuBase {
    id: menu
    property var sections: []

    count: sections.length
    sectionsEnabled: sections.map(section => section.enabled !== false)
    bar: barFace
    selectedColor: Theme.accent
    deselectedColor: Theme.text
    disabledColor: Theme.textDisabled
    implicitWidth: 720
    implicitHeight: Theme.control + Theme.unit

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

    Row {
        anchors.fill: parent
        Repeater {
            model: menu.sections
            delegate: Item {
                id: section
                required property var modelData
                required property int index
                readonly property bool available: index >= menu.sectionsEnabled.length || menu.sectionsEnabled[index] !== false
                objectName: "section" + index
                width: menu.count > 0 ? menu.width / menu.count : 0
                height: menu.height

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.unit / 2
                    radius: height / 2
                    color: mouse.pressed ? Theme.glassPressed : Theme.glassInner
                    visible: section.available && mouse.containsMouse && menu.highlightedSection !== section.index
                }
                Item {
                    id: label
                    property color color: Theme.text
                    anchors.fill: parent
                    Row {
                        anchors.centerIn: parent
                        spacing: Theme.unit
                        // A tab too narrow for both (many tabs on a small canvas) keeps the whole name.
                        Icon {
                            id: icon
                            visible: name !== "" && caption.implicitWidth + implicitWidth + 5 * Theme.unit <= section.width
                            name: section.modelData.icon || ""
                            color: label.color
                            font.pixelSize: 30
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        KitText {
                            id: caption
                            text: section.modelData.text
                            color: label.color
                            font.weight: Font.DemiBold
                            width: Math.min(implicitWidth, section.width - (icon.visible ? icon.width + Theme.unit : 0) - 3 * Theme.unit)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    enabled: section.available
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        Feedback.click();
                        menu.selectSection(section.index);
                    }
                }
                Component.onCompleted: menu.setSectionGraphic(index, label)
            }
        }
    }

    BarGrip {
        menu: menu
        bar: barFace
    }
}
