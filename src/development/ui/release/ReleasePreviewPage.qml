import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The preview: the game's picture, its logo, its title and its studio.
Item {
    id: previewPage
    required property ReleaseScreen screen
    signal continued()
    objectName: "releasePreview"
    width: parent.width
    height: parent.height
    visible: false

    function start() {
        Animations.openCG(previewPage, 0.25);
        previewArt.opacity = 0;
        previewTitle.opacity = 0;
        previewContinue.visible = false;
        previewHint.opacity = 0;
        Animations.to(previewArt, "opacity", 1, 1, "inOutQuad", 0.5);
        Animations.to(previewTitle, "opacity", 1, 1.5, "inOutQuad", 0.5);
        Animations.openCG(previewContinue, 0.25, 5);
        Animations.to(previewHint, "opacity", 0.2, 0.5, "inOutQuad", 8);
    }

    GlassPanel {
        id: previewArt
        // Framed to the pictures' own proportions, 16 by 10, within the page.
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -previewContinue.height / 2
        width: Math.min(parent.width * 0.55, (parent.height - previewContinue.height - Theme.gap * 3) * 1.6)
        height: (width - Theme.gap * 2) * 0.625 + Theme.gap * 2
        // A game without its own preview picture shows its theme's emblem.
        Image {
            objectName: "releasePreviewPicture"
            anchors.fill: parent
            anchors.margins: Theme.gap
            visible: !previewPage.screen.previewIsText
            source: previewPage.screen.previewPicture !== "" ? "image://preview/" + previewPage.screen.previewPicture
                    : previewPage.screen.themeSprite !== "" ? "image://sprite/" + previewPage.screen.themeSprite : ""
            sourceSize.width: 960
            sourceSize.height: 600
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.gap
            visible: previewPage.screen.previewIsText
            radius: Theme.radiusInner
            color: Theme.ground
            KitText {
                objectName: "releasePreviewText"
                anchors.fill: parent
                anchors.margins: Theme.gap * 2
                text: previewPage.screen.previewText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: Theme.money
                font.family: Theme.fontMono
                font.pixelSize: Theme.sizeSmall
                lineHeight: 1.3
            }
        }
    }
    Column {
        id: previewTitle
        anchors.left: previewArt.right
        anchors.leftMargin: Theme.gap * 2
        anchors.right: parent.right
        anchors.verticalCenter: previewArt.verticalCenter
        spacing: Theme.gap
        LogoImage {
            width: 360
            height: 360
            logo: previewPage.screen.logo
            anchors.horizontalCenter: parent.horizontalCenter
        }
        KitText {
            objectName: "releaseGameTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: previewPage.screen.gameTitle
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: previewPage.screen.developer
            secondary: true
            font.pixelSize: Theme.sizeHeading
        }
    }
    ReleaseHint {
        id: previewHint
        anchors.right: previewContinue.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: previewContinue.verticalCenter
    }
    KitButton {
        id: previewContinue
        objectName: "releasePreviewContinue"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        filled: true
        text: Texts.cap("continue")
        icon: "arrow_forward"
        onClicked: if (previewPage.screen.previewContinue()) {
                       previewPage.continued();
                   }
    }
}
