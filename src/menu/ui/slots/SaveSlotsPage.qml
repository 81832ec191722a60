import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The save list page of the main menu: its title top left and its back or close button top right, the slots
// below, and the ways into play bottom right. A slot's backups replace the list while they are shown.
Item {
    id: page
    objectName: "saveSlotsPage"
    required property SaveSelectorScreen selector
    signal playRequested
    signal newCompanyRequested

    opacity: selector.opacity
    visible: selector.active
    enabled: selector.interactive

    // Clicks do not fall through to the menu underneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Row {
        x: 120
        y: 56
        spacing: Theme.unit * 2
        Icon {
            name: page.selector.backupsShown ? "history" : "save"
            color: Theme.accent
            font.pixelSize: Theme.sizeTitle
            anchors.verticalCenter: parent.verticalCenter
        }
        KitText {
            objectName: "saveSlotsTitle"
            width: Math.min(implicitWidth, page.width - 480)
            elide: Text.ElideRight
            text: page.selector.backupsShown ? Texts.format("save_slot_backups_of", [page.selector.backupsCompany]) : Texts.cap("save_slots_title")
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    KitButton {
        objectName: "saveSlotsClose"
        width: height
        x: page.width - 120 - width
        y: 56
        icon: page.selector.backupsShown ? "arrow_back" : "close"
        tooltip: Texts.cap(page.selector.backupsShown ? "back" : "close")
        tooltipEndsAtRight: true
        onClicked: page.selector.close()
    }

    // The slots, one row each; the list scrolls when there are more than fit.
    Item {
        id: slotList
        x: 120
        y: 184
        width: page.width - 240
        height: page.height - y - 176
        opacity: page.selector.listOpacity
        visible: page.selector.listActive
        enabled: !page.selector.backupsShown

        ListView {
            id: slotsView
            objectName: "saveSlotsList"
            anchors.fill: parent
            clip: true
            spacing: Theme.unit * 2
            boundsBehavior: Flickable.StopAtBounds
            model: page.selector.slots
            delegate: SaveSlotRowView {
                required slotId
                required companyName
                required placeholder
                required balance
                required date
                required difficulty
                required selected
                required offersBackups
                required offersCopy
                width: slotsView.width
                onSelectClicked: {
                    if (page.selector.select(slotId))
                        Feedback.click();
                    else
                        Feedback.error();
                }
                onCopyClicked: if (!page.selector.duplicate(slotId))
                                   Feedback.error()
                onDeleteConfirmed: if (!page.selector.remove(slotId))
                                       Feedback.error()
                onBackupsClicked: page.selector.openBackups(slotId)
            }
        }

        KitText {
            objectName: "saveSlotsEmpty"
            visible: page.selector.slotCount === 0
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            secondary: true
            font.pixelSize: Theme.sizeHeading
            text: Texts.cap("save_slots_empty")
        }
    }

    // The backups of one slot, newest first.
    Item {
        x: 120
        y: 184
        width: page.width - 240
        height: page.height - y - 176
        opacity: page.selector.backupsOpacity
        visible: page.selector.backupsActive
        enabled: page.selector.backupsShown

        Flickable {
            anchors.fill: parent
            contentHeight: backupRows.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: backupRows
                width: parent.width
                spacing: Theme.unit * 2
                Repeater {
                    model: page.selector.backups
                    delegate: SaveBackupRowView {
                        required property var modelData
                        required index
                        width: backupRows.width
                        date: modelData.date
                        balance: modelData.balance
                        onRestoreConfirmed: {
                            if (page.selector.restore(index))
                                Feedback.success();
                            else
                                Feedback.error();
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 120
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 72
        spacing: Theme.gap
        visible: !page.selector.backupsShown
        KitButton {
            objectName: "saveSlotsNew"
            icon: "add"
            text: Texts.cap("save_slots_new")
            onClicked: page.newCompanyRequested()
        }
        KitButton {
            objectName: "saveSlotsPlay"
            filled: true
            enabled: page.selector.hasSelection
            icon: "play_arrow"
            text: Texts.cap("play")
            onClicked: page.playRequested()
        }
    }
}
