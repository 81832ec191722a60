import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The settings page of the main menu: an app-style page with its title top left and its close top right, the kit's
// graphics panel across the page and the sound and general settings side by side below it.
Item {
    id: page
    objectName: "settingsPage"
    required property SettingsMenuScreen screen
    signal closeRequested
    signal dataManagementRequested
    signal devToolsRequested
    // The page keeps to a column of a readable width in the middle of a wide canvas (a small interface scale), so
    // that its panels do not stretch their two sides apart.
    readonly property real columnWidth: Math.min(width - 240, Theme.unit * 240)
    readonly property real columnX: (width - columnWidth) / 2

    // Clicks do not fall through to the menu underneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Row {
        x: page.columnX
        y: 56
        spacing: Theme.unit * 2
        Icon {
            name: "settings"
            color: Theme.accent
            font.pixelSize: Theme.sizeTitle
            anchors.verticalCenter: parent.verticalCenter
        }
        KitText {
            objectName: "settingsTitle"
            text: Texts.cap("settings")
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    KitButton {
        objectName: "settingsClose"
        width: height
        x: page.columnX + page.columnWidth - width
        y: 56
        icon: "close"
        tooltip: Texts.cap("close")
        onClicked: page.closeRequested()
    }

    // The two scenes around the game, beside the close button.
    Row {
        x: page.columnX + page.columnWidth - Theme.control - Theme.gap - width
        y: 56
        spacing: Theme.gap
        KitButton {
            objectName: "openDataManagement"
            icon: "storage"
            text: Texts.cap("data_editor_open")
            onClicked: page.dataManagementRequested()
        }
        KitButton {
            objectName: "devToolsButton"
            icon: "construction"
            text: Texts.cap("dev_tools")
            onClicked: page.devToolsRequested()
        }
    }

    // The kit's settings panels one above the other; the page scrolls when a large interface scale leaves too
    // little room for them.
    Flickable {
        id: scroller
        objectName: "settingsScroller"
        x: page.columnX
        y: 184
        width: page.columnWidth
        height: page.height - y
        contentWidth: width
        contentHeight: panels.height + Theme.gap * 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: panels
            objectName: "settingsPanels"
            spacing: Theme.gap

            GraphicsSettingsPanel {
                id: graphics
                width: scroller.width
            }
            // Side by side while the general panel keeps room for its buttons; one above the other at a large scale.
            Grid {
                id: lower
                readonly property bool stacked: scroller.width - sound.implicitWidth - Theme.gap < general.minimumWidth
                columns: stacked ? 1 : 2
                spacing: Theme.gap
                SoundSettingsPanel {
                    id: sound
                    width: lower.stacked ? scroller.width : implicitWidth
                    height: lower.stacked ? implicitHeight : Math.max(implicitHeight, general.implicitHeight)
                }
                GeneralSettingsPanel {
                    id: general
                    screen: page.screen
                    width: lower.stacked ? scroller.width : scroller.width - sound.width - Theme.gap
                    height: lower.stacked ? implicitHeight : sound.height
                }
            }
            SaveTransferBlock {
                width: graphics.width
            }
        }
    }
}
