import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The community page of the main menu: announcements, the changelog and answers on three tabs. Each list sits on
// the left with its reader on the right; the answers are one column of questions that open in place.
Item {
    id: page
    objectName: "communityPage"
    property CommunityHubScreen hub

    opacity: hub.opacity
    visible: hub.active
    enabled: hub.interactive

    // Clicks do not fall through to the menu underneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Row {
        x: 120
        y: 56
        spacing: Theme.unit * 2
        Icon {
            name: "forum"
            color: Theme.accent
            font.pixelSize: Theme.sizeTitle
            anchors.verticalCenter: parent.verticalCenter
        }
        KitText {
            text: Texts.cap("community_hub")
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    KitButton {
        objectName: "communityClose"
        width: height
        x: page.width - 120 - width
        y: 56
        icon: "close"
        tooltip: Texts.cap("close")
        onClicked: page.hub.close()
        KeyboardListener {
            eventType: KeyboardListener.Cancel
        }
    }

    SectionMenu {
        id: tabBar
        objectName: "communityTabs"
        x: 120
        y: 168
        tabWidth: 280
        tabs: [
            { icon: "campaign", text: Texts.cap("community_announcements") },
            { icon: "history", text: Texts.cap("community_changelog") },
            { icon: "help", text: Texts.cap("community_questions") }
        ]
        onSectionSelected: section => page.hub.selectSection(section)

        // The marks of unread announcements and update logs, at their tabs' right ends.
        Repeater {
            model: [page.hub.announcementsMarkOpacity, page.hub.changelogMarkOpacity]
            delegate: Rectangle {
                required property real modelData
                required property int index
                objectName: "tabMark" + index
                x: Theme.unit / 2 + tabBar.tabWidth * (index + 1) - Theme.gap - width
                y: (tabBar.height - height) / 2
                width: Theme.unit * 1.5
                height: width
                radius: width / 2
                color: Theme.fans
                opacity: modelData
                visible: opacity > 0
            }
        }
    }

    Item {
        id: content
        x: 120
        y: tabBar.y + tabBar.height + Theme.gap * 2
        width: page.width - 240
        height: page.height - y - 80

        // Announcements and update logs share one layout: the list on the left, the reader on the right.
        Repeater {
            model: 2
            delegate: Item {
                id: listView
                required property int index
                readonly property bool changelog: index === 1
                objectName: changelog ? "changelogView" : "announcementsView"
                anchors.fill: parent
                opacity: changelog ? page.hub.changelogOpacity : page.hub.announcementsOpacity
                visible: changelog ? page.hub.changelogActive : page.hub.announcementsActive

                Flickable {
                    id: rowsScroller
                    width: 640
                    height: parent.height
                    contentWidth: width
                    contentHeight: rowsColumn.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Column {
                        id: rowsColumn
                        width: parent.width
                        spacing: Theme.unit * 2
                        Repeater {
                            model: listView.changelog ? page.hub.changelogRows : page.hub.announcementRows
                            delegate: AnnouncementRow {
                                required property var modelData
                                required property int index
                                objectName: (listView.changelog ? "changelogRow" : "announcementRow") + index
                                width: rowsColumn.width
                                item: modelData
                                onClicked: page.hub.selectItem(listView.index, index)
                            }
                        }
                    }
                }
                AnnouncementReader {
                    objectName: listView.changelog ? "changelogReader" : "announcementReader"
                    prefix: listView.changelog ? "changelog" : "announcement"
                    anchors.left: rowsScroller.right
                    anchors.leftMargin: Theme.gap
                    anchors.right: parent.right
                    height: parent.height
                    item: listView.changelog ? page.hub.changelogReader : page.hub.announcementReader
                    onLiked: page.hub.like(listView.index)
                    onLinkClicked: page.hub.openLink(listView.index)
                }
            }
        }

        Flickable {
            id: questionsScroller
            objectName: "questionsView"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1200
            height: parent.height
            contentWidth: width
            contentHeight: questionsColumn.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            opacity: page.hub.questionsOpacity
            visible: page.hub.questionsActive
            Column {
                id: questionsColumn
                width: parent.width
                spacing: Theme.unit * 2
                Repeater {
                    model: page.hub.questions
                    delegate: QuestionRow {
                        required property var modelData
                        required property int index
                        objectName: "questionRow" + index
                        width: questionsColumn.width
                        item: modelData
                        onClicked: page.hub.clickQuestion(index)
                    }
                }
            }
        }

        KitText {
            objectName: "communityEmptyNotice"
            anchors.centerIn: parent
            visible: (page.hub.section === 0 && page.hub.announcementsEmpty)
                     || (page.hub.section === 1 && page.hub.changelogEmpty)
            text: Texts.cap(page.hub.section === 1 ? "community_no_update_logs" : "community_no_announcements")
            secondary: true
        }

        LoadingBar {
            objectName: "communitySpinner"
            anchors.centerIn: parent
            width: Theme.control * 1.5
            height: width
            spin: page.hub.spinnerRotation
            opacity: page.hub.spinnerOpacity
            visible: page.hub.spinnerActive
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            opacity: page.hub.refreshOpacity
            visible: page.hub.refreshActive
            KitText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.cap("community_load_failed")
                secondary: true
            }
            KitButton {
                objectName: "communityRefresh"
                anchors.horizontalCenter: parent.horizontalCenter
                filled: true
                icon: "refresh"
                text: Texts.cap("community_refresh")
                onClicked: page.hub.refresh()
            }
        }
    }
}
