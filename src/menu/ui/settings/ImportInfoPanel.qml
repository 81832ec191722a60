import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// On phones: the offer, after the first choice of a language, to bring the saves of another device, and the page
// that tells how. It fades in and out; the offer turns into the instructions in place.
Item {
    id: info
    objectName: "importInfoPanel"
    required property SettingsMenuScreen screen
    readonly property bool instructions: screen.importInfo === 2

    opacity: screen.importInfo !== 0 ? 1 : 0
    visible: opacity > 0
    enabled: screen.importInfo !== 0
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }

    GlassPanel {
        id: card
        anchors.centerIn: parent
        width: 960
        height: pages.height + 4 * Theme.gap
        elevation: 1

        Item {
            id: pages
            x: 2 * Theme.gap
            y: 2 * Theme.gap
            width: card.width - 4 * Theme.gap
            height: Math.max(offer.implicitHeight, steps.implicitHeight)

            Column {
                id: offer
                objectName: "importOfferPage"
                width: parent.width
                spacing: Theme.gap
                opacity: info.instructions ? 0 : 1
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
                KitText {
                    text: Texts.cap("import_offer_title")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.DemiBold
                }
                KitText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    secondary: true
                    text: Texts.cap("import_offer_text")
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.unit * 2
                    KitButton {
                        objectName: "importOfferLater"
                        text: Texts.cap("not_now")
                        onClicked: info.screen.closeImportInfo()
                    }
                    KitButton {
                        objectName: "importOfferHow"
                        filled: true
                        icon: "arrow_forward"
                        text: Texts.cap("import_offer_how")
                        onClicked: info.screen.switchToImportInfo()
                    }
                }
            }

            Column {
                id: steps
                objectName: "importInstructionsPage"
                width: parent.width
                spacing: Theme.gap
                opacity: info.instructions ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
                KitText {
                    text: Texts.cap("import_info_title")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.DemiBold
                }
                KitText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    secondary: true
                    text: Texts.cap("import_info_text")
                }
                KitButton {
                    objectName: "importInfoClose"
                    anchors.right: parent.right
                    filled: true
                    icon: "check"
                    text: Texts.cap("close")
                    onClicked: info.screen.closeImportInfo()
                }
            }
        }
    }
}
