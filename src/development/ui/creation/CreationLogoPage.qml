import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The last page: the game's logo under its name, and the confirm that pays and starts the project.
Item {
    id: page
    property CreationScreen screen
    signal refused

    GlassPanel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.control * 14
        // As tall as the square logo and its title need, however much room a small interface scale leaves.
        height: Math.min(parent.height - Theme.control - Theme.gap * 2, width + title.height + Theme.gap)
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
