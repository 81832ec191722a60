import QtQuick
import Brannoch.Kit
import Brannoch.Time

// The panel that stops the game when its days keep failing: what went wrong, with the versions to quote in a
// report, and the two ways on. The clock stands and saving waits while it is open.
Item {
    id: host

    UpdateErrorScreen {
        id: screen
        onChanged: panel.setShown(screen.shown)
    }

    Panel {
        id: panel
        objectName: "updateErrorPanel"
        anchors.fill: parent
        visible: false
        Component.onCompleted: panel.setShown(screen.shown)

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        // The game behind takes no clicks while the panel is open.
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
                        text: Texts.cap("update_error_title")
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
                            objectName: "updateErrorText"
                            width: scroller.width
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            lineHeight: 1.15
                            markup: screen.text
                        }
                    }
                }

                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap
                    ConfirmButton {
                        objectName: "updateErrorIgnore"
                        filled: false
                        text: Texts.cap("update_error_ignore")
                        onConfirmed: screen.ignoreErrors()
                    }
                    ConfirmButton {
                        objectName: "updateErrorContinue"
                        text: Texts.cap("update_error_continue")
                        icon: "play_arrow"
                        onConfirmed: screen.continueGame()
                    }
                }
            }
        }
    }
}
