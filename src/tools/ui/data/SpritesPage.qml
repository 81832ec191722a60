import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The sprites page: loads the PNG pictures of the data folder's "Sprites" folder under their file names and lists
// the keys loaded so far, each with its picture.
EditorPage {
    id: page
    required property SpritesLoaderScreen editor
    objectName: "spritesPage"
    icon: "image"
    title: Texts.cap("editor_sprites")
    emptyText: Texts.cap("editor_no_sprites")
    rows: editor.rows
    saveText: Texts.cap("editor_load_sprites")
    saveIcon: "add_photo_alternate"
    onSaveClicked: editor.loadSprites()
    onCloseClicked: editor.close()

    actions: [
        KitButton {
            objectName: "spritesClear"
            icon: "hide_image"
            text: Texts.cap("editor_clear")
            onClicked: page.editor.clear()
        }
    ]

    delegate: GlassPanel {
        width: ListView.view.width
        height: Theme.control * 2
        radius: Theme.radiusInner
        Image {
            id: picture
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.control * 1.5
            height: width
            source: model.picture
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
        KitText {
            anchors.left: picture.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            text: model.key
            elide: Text.ElideRight
        }
    }
}
