import QtQuick
import Brannoch.Kit

// One slot of the save list: the whole row selects it; its company's name, date, money and difficulty; the backups
// or the copy button, and the delete button that takes two clicks.
Item {
    id: row
    property int slotId: -1
    property string companyName
    property bool placeholder: false
    property string balance
    property string date
    property int difficulty: -1
    property bool selected: false
    property bool offersBackups: false
    property bool offersCopy: true
    signal selectClicked
    signal copyClicked
    signal deleteConfirmed
    signal backupsClicked

    readonly property var difficultyIcons: ["sentiment_satisfied", "spa", "local_fire_department"]
    readonly property var difficultyKeys: ["normal_mode", "vantor_mode", "hard_mode"]

    height: 128

    GlassPanel {
        anchors.fill: parent
        radius: Theme.radiusInner
        tint: rowMouse.pressed ? Theme.glassPressed : rowMouse.containsMouse || row.selected ? Theme.glassHover : Theme.glass
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusInner
        color: "transparent"
        border.width: 1.5
        border.color: Theme.accent
        opacity: row.selected ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }
    }
    MouseArea {
        id: rowMouse
        objectName: "saveSlot_" + row.slotId
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: row.selected ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: if (!row.selected)
                       row.selectClicked()
    }

    // The selection mark: filled white with a dark mark once this is the company that "Play" continues.
    Rectangle {
        id: selector
        objectName: "saveSlotSelector_" + row.slotId
        readonly property bool lit: row.selected
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control
        height: Theme.control
        radius: height / 2
        color: Qt.rgba(1, 1, 1, row.selected ? 200 / 255 : 0)
        border.width: 1.5
        border.color: Theme.edgeTop
        Behavior on color {
            ColorAnimation {
                duration: Theme.normal
            }
        }
        Icon {
            anchors.centerIn: parent
            name: "play_arrow"
            font.pixelSize: Theme.sizeHeading
            color: row.selected ? Theme.accentText : Theme.text
            Behavior on color {
                ColorAnimation {
                    duration: Theme.normal
                }
            }
        }
    }

    Column {
        anchors.left: selector.right
        anchors.leftMargin: Theme.gap
        anchors.right: buttons.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit
        KitText {
            objectName: "saveSlotName_" + row.slotId
            width: parent.width
            elide: Text.ElideRight
            text: row.placeholder ? Texts.cap("save_slot_no_name") : row.companyName
            secondary: row.placeholder
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
        Row {
            spacing: Theme.gap
            Row {
                spacing: Theme.unit
                Icon {
                    name: "calendar_today"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeBody
                    anchors.verticalCenter: parent.verticalCenter
                }
                KitText {
                    objectName: "saveSlotDate_" + row.slotId
                    text: row.date
                    secondary: true
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Row {
                spacing: Theme.unit
                Icon {
                    name: "payments"
                    color: Theme.money
                    font.pixelSize: Theme.sizeBody
                    anchors.verticalCenter: parent.verticalCenter
                }
                KitText {
                    objectName: "saveSlotBalance_" + row.slotId
                    text: row.balance
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Row {
                visible: row.difficulty >= 0 && row.difficulty < row.difficultyIcons.length
                spacing: Theme.unit
                Icon {
                    objectName: "saveSlotDifficulty_" + row.slotId
                    name: parent.visible ? row.difficultyIcons[row.difficulty] : ""
                    color: Theme.caution
                    font.pixelSize: Theme.sizeBody
                    anchors.verticalCenter: parent.verticalCenter
                }
                KitText {
                    text: parent.visible ? Texts.cap(row.difficultyKeys[row.difficulty]) : ""
                    secondary: true
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit * 2
        KitButton {
            objectName: "saveSlotBackups_" + row.slotId
            visible: row.offersBackups
            icon: "history"
            text: Texts.cap("save_slot_backups")
            onClicked: row.backupsClicked()
        }
        KitButton {
            objectName: "saveSlotCopy_" + row.slotId
            visible: row.offersCopy
            width: height
            icon: "content_copy"
            tooltip: Texts.cap("save_slot_copy")
            tooltipEndsAtRight: true
            onClicked: row.copyClicked()
        }
        DoubleClickButton {
            objectName: "saveSlotDelete_" + row.slotId
            width: height
            icon: "delete"
            tooltip: Texts.cap("save_slot_delete")
            tooltipEndsAtRight: true
            onConfirmed: row.deleteConfirmed()
        }
    }
}
