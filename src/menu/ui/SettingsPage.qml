import QtQuick
import Brannoch.Kit

// The settings page of the main menu: an app-style page with its title top left and its close top right, and the
// kit's settings panels side by side below.
Item {
    id: page
    objectName: "settingsPage"
    signal closeRequested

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
        x: page.width - 120 - width
        y: 56
        icon: "close"
        tooltip: Texts.cap("close")
        onClicked: page.closeRequested()
    }

    // The kit's settings panels one above the other; the page scrolls when a large interface scale leaves too
    // little room for them.
    Flickable {
        id: scroller
        objectName: "settingsScroller"
        x: 120
        y: 184
        width: page.width - 240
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
            }
            SoundSettingsPanel {
                width: graphics.width
            }
            SaveTransferBlock {
                width: graphics.width
            }
        }
    }
}
