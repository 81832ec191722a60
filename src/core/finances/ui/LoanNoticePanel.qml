import QtQuick
import Brannoch.Kit
import Brannoch.Finances

// The notice that the company now lives on credit, with how deep it may go. The game stands while it is open.
Item {
    id: host

    LoanNoticeScreen {
        id: screen
        onChanged: panel.setShown(screen.shown)
    }

    Panel {
        id: panel
        objectName: "loanPanel"
        anchors.fill: parent
        visible: false
        Component.onCompleted: panel.setShown(screen.shown)

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }

        GlassPanel {
            id: card
            objectName: "loanCard"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            // It drops in from above as the notice opens.
            anchors.verticalCenterOffset: panel.shown ? 0 : -Theme.unit * 75
            width: 960
            height: content.implicitHeight + 2 * Theme.gap * 1.5

            Behavior on anchors.verticalCenterOffset {
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.OutCubic
                }
            }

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
                        color: Theme.caution
                        anchors.verticalCenter: parent.verticalCenter
                        Icon {
                            anchors.centerIn: parent
                            name: "account_balance"
                            color: Theme.accentText
                            font.pixelSize: Theme.sizeHeading
                        }
                    }
                    KitText {
                        text: Texts.cap("loan_title")
                        width: content.width - Theme.control * 2
                        font.pixelSize: Theme.sizeTitle
                        font.weight: Font.Bold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                KitText {
                    objectName: "loanText"
                    width: content.width
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    lineHeight: 1.15
                    color: Theme.textSecondary
                    text: screen.text
                }

                ConfirmButton {
                    objectName: "loanClose"
                    anchors.right: parent.right
                    page: panel
                    text: Texts.cap("loan_close")
                    icon: "check"
                    onConfirmed: screen.close()
                }
            }
        }
    }
}
