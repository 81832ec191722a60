import QtQuick
import Brannoch.Kit

// A row of tabs, one of them selected, on a glass track: the selected tab's background lights up and its icon takes
// the accent. With `compact` only the selected tab shows its title and is wide; the others are icons. `tabs` lists
// { icon, text, enabled }. Screens listen to `sectionSelected` and show the matching page.
SectionMenuBase {
    id: menu
    property var tabs: []
    property bool compact: false
    property real tabWidth: 240
    property real compactWidth: Theme.control + Theme.unit * 2

    count: tabs.length
    row: compact ? tabRow : null
    useSectionIcons: true
    useSectionTitles: compact
    changeSize: compact
    targetSize: Qt.size(tabWidth, Theme.control)
    defaultSize: Qt.size(compactWidth, Theme.control)
    activeColor: Qt.rgba(1, 1, 1, 0.16)
    inactiveColor: Qt.rgba(1, 1, 1, 0)
    iconActiveColor: Theme.accent
    iconInactiveColor: Theme.textSecondary
    implicitWidth: tabRow.implicitWidth + Theme.unit
    implicitHeight: Theme.control + Theme.unit

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.glass
        border.width: 1.5
        border.color: Theme.edgeBottom
    }

    Row {
        id: tabRow
        x: Theme.unit / 2
        y: Theme.unit / 2

        Repeater {
            model: menu.tabs
            delegate: Item {
                id: tab
                required property var modelData
                required property int index
                readonly property bool selectedTab: menu.section === index
                objectName: "sectionTab" + index
                // A compact tab that is not chosen shows only its icon: its title is its tooltip.
                readonly property string tooltip: menu.compact && !selectedTab ? modelData.text : ""
                width: menu.compact ? menu.compactWidth : menu.tabWidth
                height: Theme.control
                enabled: modelData.enabled !== false
                opacity: enabled ? 1 : 0.45

                // The tab's own content is clipped while it grows or shrinks; its tooltip hangs outside it.
                Item {
                anchors.fill: parent
                clip: true

                Rectangle {
                    id: hoverFace
                    anchors.fill: parent
                    radius: height / 2
                    color: mouse.pressed ? Theme.glassPressed : Theme.glassInner
                    visible: (mouse.containsMouse || mouse.pressed) && !tab.selectedTab
                }
                Rectangle {
                    id: face
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0)
                    visible: false
                }
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.unit
                    Icon {
                        id: icon
                        name: tab.modelData.icon
                        color: Theme.textSecondary
                        font.pixelSize: 30
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    KitText {
                        id: title
                        text: tab.modelData.text
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, tab.width - icon.width - 3 * Theme.unit)
                        visible: !menu.compact
                    }
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: menu.selectSection(tab.index)
                }
                }
                TooltipBubble {
                    id: bubble
                    objectName: tab.objectName + "Tooltip"
                }
                Tooltip {
                    panel: bubble
                    text: tab.tooltip
                    enabled: tab.tooltip !== "" && tab.enabled
                    hovered: mouse.containsMouse
                    pressed: mouse.pressed
                }
                Component.onCompleted: menu.setTab(index, face, icon, title, menu.compact ? tab : null)
            }
        }
    }
}
