import QtQuick
import QtQuick.Dialogs
import Brannoch.Kit
import Brannoch.Menu

// The settings' import and export of all saves as one archive, shown where the device can export files. Each row's
// icon pulses green when its action succeeded and red when it was refused. The file dialogs are the device's export
// sheet and file picker while the block is there.
GlassPanel {
    id: panel
    objectName: "saveTransferBlock"
    implicitWidth: 760
    implicitHeight: content.implicitHeight + 4 * Theme.gap
    visible: transfer.shown
    readonly property alias exportIcon: exportRow.picture
    readonly property alias importIcon: importRow.picture

    SaveTransferScreen {
        id: transfer
        onExportDialogRequested: exportDialog.open()
        onImportDialogRequested: importDialog.open()
    }
    Component.onCompleted: transfer.attach(importIcon, exportIcon)

    FileDialog {
        id: exportDialog
        objectName: "saveExportDialog"
        title: Texts.cap("saves_export")
        fileMode: FileDialog.SaveFile
        currentFolder: transfer.startFolder
        selectedFile: transfer.startFolder + "/" + transfer.archiveName
        defaultSuffix: "zip"
        nameFilters: [Texts.cap("saves_archive_files") + " (*.zip)"]
        onAccepted: transfer.exportChosen(exportDialog.selectedFile)
        onRejected: transfer.exportCancelled()
    }
    FileDialog {
        id: importDialog
        objectName: "saveImportDialog"
        title: Texts.cap("saves_import")
        fileMode: FileDialog.OpenFile
        currentFolder: transfer.startFolder
        nameFilters: [Texts.cap("saves_archive_files") + " (*.zip)"]
        onAccepted: transfer.importChosen(importDialog.selectedFile)
        onRejected: transfer.importCancelled()
    }

    component TransferRow: Item {
        id: row
        property alias icon: picture.name
        property alias label: caption.text
        property alias action: button.text
        property alias buttonName: button.objectName
        readonly property alias picture: picture
        signal triggered
        width: parent ? parent.width : 0
        height: Theme.control + 2 * Theme.unit
        Icon {
            id: picture
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
        KitText {
            id: caption
            anchors.left: picture.right
            anchors.leftMargin: Theme.unit * 1.5
            anchors.right: button.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
        }
        KitButton {
            id: button
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            enabled: !transfer.busy
            onClicked: row.triggered()
        }
    }

    Column {
        id: content
        // The same margins as the other settings panels, so that they line up on the settings page.
        x: 2 * Theme.gap
        y: 2 * Theme.gap
        width: panel.width - 4 * Theme.gap

        Row {
            spacing: Theme.unit * 1.5
            bottomPadding: Theme.unit
            Icon {
                name: "inventory_2"
                color: Theme.accent
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                text: Texts.cap("saves_transfer")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        TransferRow {
            id: exportRow
            icon: "upload_file"
            label: Texts.cap("saves_export_hint")
            action: Texts.cap("saves_export")
            buttonName: "saveExportButton"
            onTriggered: transfer.exportSaves()
        }
        TransferRow {
            id: importRow
            icon: "file_open"
            label: Texts.cap("saves_import_hint")
            action: Texts.cap("saves_import")
            buttonName: "saveImportButton"
            onTriggered: transfer.importSaves()
        }
    }
}
