import QtQuick
import Brannoch.Kit

// An app page with the three section menus, as the research, employees and production screens use them: a tab row,
// a segmented control with a disabled section and the resizable one. Each counts what it reported.
Item {
    id: root
    anchors.fill: parent
    property var categoryChanges: []
    property var tabChanges: []
    property var featureChanges: []
    readonly property var categories: [
        { icon: "brush", text: "Design" },
        { icon: "memory", text: "Technology" },
        { icon: "campaign", text: "Marketing" },
        { icon: "developer_board", text: "Hardware" }
    ]

    PagePanel {
        icon: "science"
        title: "Researches"

        Row {
            id: top
            spacing: Theme.gap
            DraggableSectionMenu {
                id: categories
                objectName: "researchCategories"
                width: 1000
                sections: root.categories
                sectionsEnabled: [true, true, true, false]
                onSectionSelected: section => root.categoryChanges = root.categoryChanges.concat([section])
            }
            SectionMenu {
                id: tabs
                objectName: "staffTabs"
                tabs: [
                    { icon: "groups", text: "Staff" },
                    { icon: "person_search", text: "Candidates" }
                ]
                onSectionSelected: section => root.tabChanges = root.tabChanges.concat([section])
            }
        }

        Rectangle {
            id: card
            anchors.top: top.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: features.top
            anchors.bottomMargin: Theme.gap
            radius: Theme.radius
            color: Theme.glass
            border.width: 1.5
            border.color: Theme.edgeBottom

            SectionMenu {
                objectName: "viewTabs"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.unit * 2
                compact: true
                tabWidth: 180
                tabs: [
                    { icon: "view_list", text: "List" },
                    { icon: "grid_view", text: "Grid" },
                    { icon: "bar_chart", text: "Chart" }
                ]
            }
            KitText {
                objectName: "categoryTitle"
                x: Theme.gap
                y: Theme.gap
                text: root.categories[categories.section].text
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            Column {
                x: Theme.gap
                y: Theme.gap * 4
                width: parent.width - 2 * Theme.gap
                spacing: Theme.unit * 2
                Repeater {
                    model: ["Level 1", "Level 2", "Level 3"]
                    delegate: Rectangle {
                        required property string modelData
                        required property int index
                        width: parent.width
                        height: Theme.control * 1.5
                        radius: Theme.radiusInner
                        color: Theme.glassInner
                        Icon {
                            x: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.categories[categories.section].icon
                            color: index === 0 ? Theme.accent : Theme.textSecondary
                        }
                        KitText {
                            x: Theme.gap * 3
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.categories[categories.section].text + " · " + parent.modelData
                        }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            width: 240
                            height: Theme.unit
                            radius: height / 2
                            color: Theme.glass
                            Rectangle {
                                width: parent.width * (0.8 - 0.3 * index)
                                height: parent.height
                                radius: height / 2
                                color: Theme.research
                            }
                        }
                    }
                }
            }
        }

        ResizableSectionMenu {
            id: features
            objectName: "featureCategories"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 900
            sections: [
                { icon: "image", text: "Graphics" },
                { icon: "music_note", text: "Sound" },
                { icon: "sports_esports", text: "Gameplay" },
                { icon: "auto_stories", text: "Story" },
                { icon: "psychology", text: "Behaviour" }
            ]
            onSectionSelected: section => root.featureChanges = root.featureChanges.concat([section])
        }
    }
}
