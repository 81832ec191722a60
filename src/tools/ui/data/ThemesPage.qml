import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The themes page: each theme's key and title key beside its picture, a remove that takes two clicks, and a new
// theme under the last row.
EditorPage {
    id: page
    required property ThemesEditorScreen editor
    objectName: "themesPage"
    icon: "palette"
    title: Texts.cap("editor_themes")
    emptyText: Texts.cap("editor_no_rows")
    rows: editor.rows
    canAdd: true
    onAddClicked: editor.addTheme()
    onSaveClicked: editor.save()
    onCloseClicked: editor.revert()

    delegate: GlassPanel {
        id: row
        width: ListView.view.width
        height: Theme.control * 2 + Theme.gap
        radius: Theme.radiusInner

        Rectangle {
            id: preview
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.control * 1.5
            height: width
            radius: Theme.radiusInner
            color: Theme.glassInner
            Image {
                anchors.fill: parent
                anchors.margins: Theme.unit
                visible: model.picture !== ""
                source: model.picture
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
            }
            Icon {
                anchors.centerIn: parent
                visible: model.picture === ""
                name: "image_not_supported"
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeHeading
            }
        }
        EditorField {
            id: keyField
            anchors.left: preview.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: (row.width - preview.width - buttons.width - Theme.gap * 5) / 2
            inputName: "themeKey_" + index
            caption: Texts.cap("editor_key")
            text: model.key
            onEdited: typed => page.editor.setKey(index, typed)
        }
        EditorField {
            anchors.left: keyField.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: keyField.width
            inputName: "themeTitleKey_" + index
            caption: Texts.cap("editor_title_key")
            text: model.titleKey
            onEdited: typed => page.editor.setTitleKey(index, typed)
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit * 2
            KitButton {
                objectName: "themeGenres_" + index
                width: height
                icon: "category"
                tooltip: Texts.cap("editor_genres")
                onClicked: page.editor.openGenres(index)
            }
            KitButton {
                objectName: "themeAudiences_" + index
                width: height
                icon: "groups"
                tooltip: Texts.cap("editor_audiences")
                onClicked: page.editor.openAudiences(index)
            }
            DoubleClickButton {
                objectName: "themeRemove_" + index
                width: height
                icon: "delete"
                tooltip: Texts.cap("editor_remove")
                tooltipEndsAtRight: true
                onConfirmed: page.editor.remove(index)
            }
        }
    }

    CompatibilityPanel {
        objectName: "themeGenresPanel"
        panel: page.editor.genrePanel
        title: Texts.cap("editor_genres")
    }
    CompatibilityPanel {
        objectName: "themeAudiencesPanel"
        panel: page.editor.audiencePanel
        title: Texts.cap("editor_audiences")
    }
}
