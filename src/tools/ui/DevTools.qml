import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The developer tools scene: a card for each tool, the open tool's page over them, and the way back to the menu.
Item {
    id: scene
    objectName: "devTools"

    DevToolsScreen {
        id: tools
    }
    SalesSimulationScreen {
        id: sales
    }
    ConsoleSalesSimulationScreen {
        id: consoleSales
    }
    PlatformsPopularityScreen {
        id: platforms
    }
    CompaniesSimulationScreen {
        id: companies
    }
    RatingToolsScreen {
        id: ratings
    }

    Item {
        id: home
        anchors.fill: parent
        opacity: tools.tool === "" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
        }

        PageFrame {
            x: 120
            y: 56
            width: parent.width - 240
            height: parent.height - 112
            icon: "construction"
            title: "Developer tools"
            closeTooltip: "Main menu"
            onCloseClicked: tools.goToMenu()

            KitText {
                id: intro
                width: parent.width
                text: tools.error !== "" ? tools.error : "Run the game's rules outside play to judge the tunable values and the data tables. No tool touches a save."
                color: tools.error !== "" ? Theme.caution : Theme.textSecondary
                wrapMode: Text.WordWrap
            }

            Grid {
                id: cards
                anchors.top: intro.bottom
                anchors.topMargin: Theme.gap * 2
                columns: 3
                spacing: Theme.gap

                Repeater {
                    model: [
                        { key: "sales", icon: sales.icon, title: sales.title, text: "A test game sold week after week until its popularity is spent." },
                        { key: "consoleSales", icon: consoleSales.icon, title: consoleSales.title, text: "A test console sold at a price set against its production cost." },
                        { key: "platforms", icon: platforms.icon, title: platforms.title, text: "The platforms of the table on the market over 150 quarters." },
                        { key: "companies", icon: companies.icon, title: companies.title, text: "The rival companies of the table founded and grown over 150 quarters." },
                        { key: "ratings", icon: "star", title: "Rating tools", text: "The loaded save's games and the points each rating factor gave them." }
                    ]
                    delegate: GlassPanel {
                        id: card
                        required property var modelData
                        objectName: "toolCard_" + modelData.key
                        width: (cards.parent.width - Theme.gap * 2) / 3
                        height: 264
                        tint: cardMouse.containsMouse ? Theme.glassHover : Theme.glass

                        Rectangle {
                            id: badge
                            x: Theme.gap
                            y: Theme.gap
                            width: Theme.control
                            height: width
                            radius: width / 2
                            color: Theme.accent
                            Icon {
                                anchors.centerIn: parent
                                name: card.modelData.icon
                                color: Theme.accentText
                                font.pixelSize: Theme.sizeHeading
                            }
                        }
                        KitText {
                            anchors.left: badge.right
                            anchors.leftMargin: Theme.unit * 2
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.gap
                            anchors.verticalCenter: badge.verticalCenter
                            text: card.modelData.title
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.Bold
                            // A narrow card (a large interface scale) gives a long title a second line.
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                        }
                        KitText {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: badge.bottom
                            anchors.margins: Theme.gap
                            text: card.modelData.text
                            secondary: true
                            wrapMode: Text.WordWrap
                        }
                        MouseArea {
                            id: cardMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                Feedback.click();
                                tools.openTool(card.modelData.key);
                            }
                        }
                    }
                }
            }
        }
    }

    ToolPage {
        objectName: "salesTool"
        screen: sales
        shown: tools.tool === "sales"
        onCloseRequested: tools.closeTool()
    }
    ToolPage {
        objectName: "consoleSalesTool"
        screen: consoleSales
        shown: tools.tool === "consoleSales"
        onCloseRequested: tools.closeTool()
    }
    ToolPage {
        objectName: "platformsTool"
        screen: platforms
        shown: tools.tool === "platforms"
        onCloseRequested: tools.closeTool()
    }
    ToolPage {
        objectName: "companiesTool"
        screen: companies
        shown: tools.tool === "companies"
        onCloseRequested: tools.closeTool()
    }
    RatingToolsPage {
        objectName: "ratingTools"
        screen: ratings
        shown: tools.tool === "ratings"
        onCloseRequested: tools.closeTool()
    }
}
