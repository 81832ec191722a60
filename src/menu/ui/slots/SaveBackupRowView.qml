import QtQuick
import Brannoch.Kit

// One backup of a slot: the game date and the money it was made with, and the restore button that takes two clicks.
Item {
    id: row
    property int index: -1
    property string date
    property string balance
    signal restoreConfirmed

    height: 104

    GlassPanel {
        anchors.fill: parent
        radius: Theme.radiusInner
    }
    Row {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap * 2
        Row {
            spacing: Theme.unit
            Icon {
                name: "calendar_today"
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeHeading
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                objectName: "backupDate_" + row.index
                text: row.date
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            spacing: Theme.unit
            Icon {
                name: "payments"
                color: Theme.money
                font.pixelSize: Theme.sizeHeading
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                objectName: "backupBalance_" + row.index
                text: row.balance + "$"
                font.pixelSize: Theme.sizeHeading
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    DoubleClickButton {
        objectName: "backupRestore_" + row.index
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        icon: "restore"
        text: Texts.cap("save_slot_restore")
        tooltip: Texts.cap("save_slot_restore_hint")
        tooltipEndsAtRight: true
        onConfirmed: row.restoreConfirmed()
    }
}
