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
    // The page keeps to a column of a readable width in the middle of a wide canvas (a small interface scale), so
    // that a slot's buttons stay near its name.
    readonly property real columnWidth: Math.min(width - 240, Theme.unit * 240)
    readonly property real columnX: (width - columnWidth) / 2

    opacity: selector.opacity
    visible: selector.active
    enabled: selector.interactive

    // Clicks do not fall through to the menu underneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Row {
        x: page.columnX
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
            width: Math.min(implicitWidth, page.columnWidth - 240)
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
        x: page.columnX + page.columnWidth - width
        y: 56
        icon: page.selector.backupsShown ? "arrow_back" : "close"
        tooltip: Texts.cap(page.selector.backupsShown ? "back" : "close")
        tooltipEndsAtRight: true
        onClicked: page.selector.close()
    }

    // The slots, one row each; the list scrolls when there are more than fit.
    Item {
        id: slotList
        x: page.columnX
        y: 184
        width: page.columnWidth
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
        x: page.columnX
        y: 184
        width: page.columnWidth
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

    // A cloud button that flashes green or red with its answer.
    component CloudButton: KitButton {
        id: cloudButton
        property string flashName
        // Behind the button's glass face, which it tints.
        Rectangle {
            id: flash
            anchors.fill: parent
            z: -1
            radius: height / 2
            opacity: 0
            SequentialAnimation {
                id: flashing
                NumberAnimation {
                    target: flash
                    property: "opacity"
                    to: 1
                    duration: Theme.normal
                }
                PauseAnimation {
                    duration: page.selector.flashHoldTime
                }
                NumberAnimation {
                    target: flash
                    property: "opacity"
                    to: 0
                    duration: Theme.normal
                }
            }
        }
        Connections {
            target: page.selector
            function onCloudFlash(button, success) {
                if (button !== cloudButton.flashName)
                    return;
                flash.color = success ? page.selector.successFlash : page.selector.failureFlash;
                flashing.restart();
            }
        }
    }

    // Phones keep one copy of every save with the game service: sign in first, then copy up or fetch down.
    Row {
        objectName: "saveSlotsCloud"
        anchors.left: parent.left
        anchors.leftMargin: page.columnX
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 72
        spacing: Theme.gap
        visible: page.selector.cloudBlockShown && !page.selector.backupsShown
        CloudButton {
            objectName: "saveSlotsSignIn"
            flashName: "signIn"
            visible: !page.selector.cloudSignedIn
            icon: "login"
            text: Texts.cap("cloud_sign_in")
            onClicked: page.selector.signIn()
        }
        CloudButton {
            objectName: "saveSlotsUpload"
            flashName: "upload"
            visible: page.selector.cloudSignedIn
            width: height
            icon: "cloud_upload"
            tooltip: Texts.cap("cloud_upload")
            onClicked: page.selector.saveToCloud()
        }
        CloudButton {
            objectName: "saveSlotsDownload"
            flashName: "download"
            visible: page.selector.cloudSignedIn
            width: height
            icon: "cloud_download"
            tooltip: Texts.cap("cloud_download")
            onClicked: page.selector.loadFromCloud()
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: page.columnX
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

    // Asks before a cloud copy that counts fewer minutes replaces the saves here.
    Item {
        objectName: "saveSlotsDeprecation"
        anchors.fill: parent
        opacity: page.selector.deprecationOpacity
        visible: page.selector.deprecationActive
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
        GlassPanel {
            anchors.centerIn: parent
            width: 880
            height: question.implicitHeight + Theme.control + 6 * Theme.gap
            KitText {
                id: question
                objectName: "saveSlotsDeprecationText"
                x: 2 * Theme.gap
                y: 2 * Theme.gap
                width: parent.width - 4 * Theme.gap
                wrapMode: Text.WordWrap
                text: page.selector.deprecationText
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 2 * Theme.gap
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2 * Theme.gap
                spacing: Theme.gap
                KitButton {
                    objectName: "saveSlotsKeepLocal"
                    text: Texts.cap("cloud_keep")
                    onClicked: page.selector.cancelCloudLoad()
                }
                KitButton {
                    objectName: "saveSlotsUseCloud"
                    filled: true
                    text: Texts.cap("cloud_replace")
                    onClicked: page.selector.confirmCloudLoad()
                }
            }
        }
    }
}
