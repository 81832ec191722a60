import QtQuick
import Brannoch.Kit
import Brannoch.Hud
import Brannoch.Market

// The quarterly income report of the companies the player owns. It waits its turn among the full-screen screens
// and holds the clock while it shows; the rows come in one after another, the list following them, then the total,
// and the collect button pays it all out.
Item {
    id: root
    objectName: "companiesRevenuePanel"

    CompaniesRevenueScreen {
        id: screen
        onShowRequested: handle.show()
        onCollected: handle.close()
    }

    HudOverlayPanel {
        id: handle
        background: ground
        foreground: front
        transitionImage: cover
        hiddenDuringTransition: card
        onOpened: root.start()
    }

    function start() {
        screen.opened();
        Animations.stop(scroll);
        list.contentY = 0;
        for (let i = 0; i < rows.count; ++i)
            rows.itemAt(i).appear((i + 1) * 0.25);
        Animations.stop(totalPanel);
        totalPanel.opacity = 0;
        Animations.to(totalPanel, "opacity", 1, 0.25, "inOutQuad", (rows.count + 1) * 0.25);
    }

    Item {
        id: ground
        objectName: "companiesRevenueGround"
        visible: false
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        // Play below takes no taps, wheels or hovers while the report shows.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        GlassPanel {
            id: card
            anchors.centerIn: parent
            width: Theme.unit * 120
            height: column.implicitHeight + Theme.unit * 10
            elevation: 1

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.unit * 5
                spacing: Theme.unit * 3

                Row {
                    spacing: Theme.unit * 2
                    Icon {
                        name: "domain"
                        color: Theme.accent
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    KitText {
                        objectName: "companiesRevenueTitle"
                        width: column.width - Theme.unit * 8
                        text: screen.title
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                }
                Flickable {
                    id: list
                    objectName: "companiesRevenueList"
                    width: column.width
                    // Whatever the title, the button and the margins leave of the screen.
                    height: Math.min(entries.height, ground.height - Theme.unit * 40)
                    contentHeight: entries.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    // Follows the rows and the total as they come in.
                    onContentHeightChanged: {
                        scroll.y = contentY;
                        Animations.to(scroll, "y", Math.max(0, contentHeight - height), 0.2, "inOutQuad", 0);
                    }

                    // The list's scroll position as an item's place, so that the kit's animations can move it.
                    Item {
                        id: scroll
                        visible: false
                        onYChanged: list.contentY = y
                    }

                    Column {
                        id: entries
                        width: list.width
                        spacing: Theme.unit

                        Repeater {
                            id: rows
                            model: screen.rows
                            delegate: CompanyRevenueRow {
                                required property var modelData
                                width: entries.width
                                logo: modelData.logo
                                title: modelData.title
                                revenue: modelData.revenue
                                opacity: 0
                            }
                        }
                        Rectangle {
                            id: totalPanel
                            objectName: "companiesRevenueTotal"
                            width: entries.width
                            height: Theme.control + Theme.unit * 2
                            radius: Theme.radiusInner
                            color: Theme.glass
                            opacity: 0
                            visible: opacity > 0

                            RichLabel {
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.unit * 3
                                anchors.verticalCenter: parent.verticalCenter
                                markup: screen.total
                                font.weight: Font.Bold
                            }
                        }
                    }
                }
                KitButton {
                    objectName: "companiesRevenueCollect"
                    anchors.right: parent.right
                    text: Texts.cap("companies_income_collect")
                    filled: true
                    onClicked: screen.collect()
                }
            }
        }
    }
    Item {
        id: front
        visible: false
        anchors.fill: parent

        Rectangle {
            id: cover
            anchors.fill: parent
            color: Theme.ground
            visible: false
        }
    }
}
