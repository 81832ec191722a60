import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The last page: the game's logo under its name, and the confirm that pays and starts the project.
Item {
    id: page
    property CreationScreen screen
    signal refused

    // The card, the logo's button and the confirm stay together in the middle of a wide or tall canvas (a small
    // interface scale), the confirm where the earlier pages had their own.
    Item {
        id: group
        anchors.centerIn: parent
        width: Math.min(page.width, Theme.unit * 224)
        height: Math.min(page.height, Theme.control * 2 + Theme.gap + Theme.unit * 80 + Theme.control + Theme.gap * 2)

        GlassPanel {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.control * 14)
            // As tall as the square logo and its title need, however much room a small interface scale leaves.
            height: Math.min(group.height - Theme.control - Theme.gap * 2, width + title.height + Theme.gap)
            KitText {
                id: title
                objectName: "logoTitle"
                y: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * Theme.gap
                horizontalAlignment: Text.AlignHCenter
                text: page.screen.name
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            Rectangle {
                id: frame
                anchors.top: title.bottom
                anchors.topMargin: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 2 * Theme.gap, parent.height - title.height - Theme.gap * 3)
                height: width
                radius: Theme.radiusInner
                color: Theme.glassInner
                LogoImage {
                    objectName: "creationLogo"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    logo: page.screen.logo
                }
            }
        }
        KitButton {
            objectName: "creationEditLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: card.bottom
            anchors.topMargin: Theme.gap * 2
            icon: "brush"
            text: Texts.cap("creation_edit_logo")
            onClicked: if (!page.screen.editLogo())
                           Feedback.error()
        }
        CreationPriceButton {
            objectName: "creationConfirm"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: Texts.cap("creation_start")
            price: page.screen.createPrice
            affordable: page.screen.createAffordable
            ready: page.screen.canCreate
            icon: "rocket_launch"
            onClicked: if (!page.screen.confirm())
                           page.refused()
        }
    }
}
