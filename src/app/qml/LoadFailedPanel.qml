import QtQuick
import Brannoch.Kit

// What the player sees instead of a half-loaded game: what went wrong, with the versions to quote to support, and
// the two ways out. Nothing of the failed load is saved.
Item {
    id: host
    property bool shown: false
    property string text
    signal support
    signal menu

    Panel {
        id: panel
        objectName: "loadFailedPanel"
        anchors.fill: parent
        visible: false
        Component.onCompleted: panel.setShown(host.shown)

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        // The scene behind takes no clicks.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }

        GlassPanel {
            id: card
            anchors.centerIn: parent
            width: 1120
            height: content.implicitHeight + 2 * Theme.gap * 1.5

            Column {
                id: content
                x: Theme.gap * 1.5
                y: Theme.gap * 1.5
                width: card.width - 2 * x
                spacing: Theme.gap

                Row {
                    spacing: Theme.unit * 2
                    Rectangle {
                        width: Theme.control * 0.85
                        height: width
                        radius: width / 2
                        color: Theme.bad
                        anchors.verticalCenter: parent.verticalCenter
                        Icon {
                            anchors.centerIn: parent
                            name: "priority_high"
                            color: Theme.accentText
                            font.pixelSize: Theme.sizeHeading
                        }
                    }
                    KitText {
                        text: Texts.cap("save_file_loading_error_title")
                        width: content.width - Theme.control * 2
                        font.pixelSize: Theme.sizeTitle
                        font.weight: Font.Bold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                Rectangle {
                    width: content.width
                    height: Math.min(message.implicitHeight + 2 * Theme.gap, 480)
                    radius: Theme.radiusInner
                    color: Theme.glassInner
                    Flickable {
                        id: scroller
                        anchors.fill: parent
                        anchors.margins: Theme.gap
                        clip: true
                        contentHeight: message.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        RichLabel {
                            id: message
                            objectName: "loadFailedText"
                            width: scroller.width
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            lineHeight: 1.15
                            markup: host.text
                        }
                    }
                }

                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap
                    KitButton {
                        objectName: "loadFailedSupport"
                        icon: "mail"
                        text: Texts.cap("contact_support")
                        onClicked: host.support()
                    }
                    ConfirmButton {
                        objectName: "loadFailedMenu"
                        text: Texts.cap("main_menu")
                        icon: "home"
                        onConfirmed: host.menu()
                    }
                }
            }
        }
    }
}
