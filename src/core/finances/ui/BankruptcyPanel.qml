import QtQuick
import Brannoch.Kit
import Brannoch.Finances

// The end of a company that could not pay its month: go back to one of the slot's backups, or leave for the menu.
// It stays until the player has chosen.
Item {
    id: host

    BankruptcyScreen {
        id: screen
        onChanged: panel.setShown(screen.shown)
    }

    Panel {
        id: panel
        objectName: "bankruptPanel"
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
            anchors.centerIn: parent
            width: 1040
            height: (screen.backupsPage ? backupsPage.implicitHeight : mainPage.implicitHeight) + 2 * Theme.gap * 1.5

            Behavior on height {
                NumberAnimation {
                    duration: Theme.fast
                    easing.type: Easing.OutCubic
                }
            }

            Column {
                id: mainPage
                objectName: "bankruptMainPage"
                x: Theme.gap * 1.5
                y: Theme.gap * 1.5
                width: card.width - 2 * x
                spacing: Theme.gap
                opacity: screen.backupsPage ? 0 : 1
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.fast
                    }
                }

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
                            name: "money_off"
                            color: Theme.accentText
                            font.pixelSize: Theme.sizeHeading
                        }
                    }
                    KitText {
                        text: Texts.cap("bankrupt_title")
                        width: mainPage.width - Theme.control * 2
                        font.pixelSize: Theme.sizeTitle
                        font.weight: Font.Bold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                KitText {
                    width: mainPage.width
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    lineHeight: 1.15
                    color: Theme.textSecondary
                    text: Texts.cap("bankrupt_text")
                }

                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap
                    ConfirmButton {
                        objectName: "bankruptExit"
                        filled: false
                        page: panel
                        text: Texts.cap("bankrupt_exit")
                        icon: "logout"
                        onConfirmed: screen.finishGame()
                    }
                    KitButton {
                        objectName: "bankruptBackups"
                        filled: true
                        enabled: screen.backupsAvailable
                        text: Texts.cap("bankrupt_backups")
                        icon: screen.backupsAvailable ? "history" : "lock"
                        tooltip: screen.backupsAvailable ? "" : Texts.cap("bankrupt_no_backups")
                        onClicked: screen.openBackups()
                    }
                }
            }

            Column {
                id: backupsPage
                objectName: "bankruptBackupsPage"
                x: Theme.gap * 1.5
                y: Theme.gap * 1.5
                width: card.width - 2 * x
                spacing: Theme.gap
                opacity: screen.backupsPage ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    SequentialAnimation {
                        PauseAnimation {
                            duration: 100
                        }
                        NumberAnimation {
                            duration: Theme.fast
                        }
                    }
                }

                KitText {
                    text: Texts.cap("bankrupt_backups_title")
                    width: backupsPage.width
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Bold
                }

                KitText {
                    objectName: "bankruptRestoreFailed"
                    visible: screen.restoreFailed
                    width: backupsPage.width
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    color: Theme.bad
                    text: Texts.cap("bankrupt_restore_failed")
                }

                Repeater {
                    model: screen.backups
                    delegate: KitButton {
                        required property int index
                        required property string modelData
                        objectName: "bankruptBackup" + index
                        width: backupsPage.width
                        text: modelData
                        icon: "restore"
                        onClicked: screen.restore(index)
                    }
                }
            }
        }
    }
}
