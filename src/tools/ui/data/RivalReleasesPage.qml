import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The rival releases page: first a button for each quarter, then the games of the chosen quarter, one row each
// with its logo, texts, size and audience. Apply takes a quarter's games back to the list; save on the quarters writes
// the table. A row that keeps its quarter from being applied is outlined in red.
EditorPage {
    id: page
    required property RivalReleasesEditorScreen editor
    readonly property bool inQuarter: editor.quarter >= 0
    objectName: "gamesPage"
    icon: "videogame_asset"
    title: editor.title
    emptyText: inQuarter ? Texts.cap("editor_no_games") : ""
    rows: editor.rows
    canAdd: inQuarter
    saveText: inQuarter ? Texts.cap("editor_apply") : Texts.cap("editor_save")
    saveIcon: inQuarter ? "check" : "save"
    onAddClicked: editor.addGame()
    onSaveClicked: editor.save()
    onCloseClicked: editor.reset()

    actions: [
        KitButton {
            objectName: "gamesBack"
            visible: page.inQuarter
            icon: "arrow_back"
            text: Texts.cap("editor_back_to_quarters")
            onClicked: page.editor.reset()
        }
    ]

    delegate: GlassPanel {
        id: row
        width: ListView.view.width
        height: fields.height + Theme.gap * 2
        radius: Theme.radiusInner
        readonly property int rowIndex: index
        readonly property bool failing: page.editor.failing.indexOf(index) >= 0
        // Two lines of five: the game's texts above, its genres, themes, size and audience below.
        readonly property real fieldWidth: (fields.width - Theme.gap * 4) / 5
        readonly property var values: ({
                "title": model.title,
                "key": model.key,
                "developer": model.developer,
                "releaseDate": model.releaseDate,
                "rating": model.rating,
                "genre1": model.genre1,
                "genre2": model.genre2,
                "theme1": model.theme1,
                "theme2": model.theme2
            })

        component GameField: EditorField {
            required property var modelData
            width: row.fieldWidth
            inputName: "game_" + modelData[0] + "_" + row.rowIndex
            caption: modelData[1]
            text: row.values[modelData[0]]
            onEdited: typed => page.editor.setField(row.rowIndex, modelData[0], typed)
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 2
            border.color: Theme.bad
            visible: row.failing
        }
        // The logo: the game's own when it has one; a click opens the logo editor on it.
        KitButton {
            id: logo
            objectName: "gameLogo_" + row.rowIndex
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: fields.height
            height: width
            icon: logoImage.drawn ? "" : "brush"
            tooltip: Texts.cap("editor_logo")
            onClicked: page.editor.editLogo(row.rowIndex)
            // The square logo stands inside the round button.
            LogoImage {
                id: logoImage
                objectName: "gameLogoImage_" + row.rowIndex
                anchors.centerIn: parent
                width: parent.width * 0.7
                height: width
                visible: drawn
                logo: model.logo
            }
        }
        Column {
            id: fields
            anchors.left: logo.right
            anchors.leftMargin: Theme.gap
            anchors.right: remove.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit * 2
            Row {
                spacing: Theme.gap
                Repeater {
                    model: [["title", Texts.cap("editor_title")], ["key", Texts.cap("editor_key")], ["developer", Texts.cap("editor_developer")], ["releaseDate", Texts.cap("editor_release_date")], ["rating", Texts.cap("editor_rating")]]
                    GameField {}
                }
            }
            Row {
                spacing: Theme.gap
                Repeater {
                    model: [["genre1", Texts.format("editor_genre_number", [1])], ["genre2", Texts.format("editor_genre_number", [2])], ["theme1", Texts.format("editor_theme_number", [1])], ["theme2", Texts.format("editor_theme_number", [2])]]
                    GameField {}
                }
                Row {
                    width: row.fieldWidth
                    height: parent.height
                    spacing: Theme.unit * 2
                    KitButton {
                        objectName: "gameSize_" + row.rowIndex
                        anchors.bottom: parent.bottom
                        width: (parent.width - parent.spacing) / 2
                        text: model.gameSize
                        tooltip: Texts.cap("editor_size")
                        onClicked: page.editor.cycleSize(row.rowIndex)
                    }
                    KitButton {
                        objectName: "gameAudience_" + row.rowIndex
                        anchors.bottom: parent.bottom
                        width: (parent.width - parent.spacing) / 2
                        text: model.targetAudience
                        tooltip: Texts.cap("editor_audience")
                        onClicked: page.editor.cycleAudience(row.rowIndex)
                    }
                }
            }
        }
        DoubleClickButton {
            id: remove
            objectName: "gameRemove_" + index
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: height
            icon: "delete"
            tooltip: Texts.cap("editor_remove")
            tooltipEndsAtRight: true
            onConfirmed: page.editor.remove(index)
        }
    }

    // The quarter buttons, in place of the rows until a quarter is chosen.
    Flickable {
        objectName: "gamesQuarters"
        anchors.fill: parent
        anchors.margins: Theme.gap * 4
        anchors.topMargin: Theme.gap * 4 + Theme.control * 2
        anchors.bottomMargin: Theme.gap * 4 + Theme.control * 2
        visible: !page.inQuarter
        clip: true
        contentHeight: quarterFlow.height
        boundsBehavior: Flickable.StopAtBounds
        Flow {
            id: quarterFlow
            width: parent.width
            spacing: Theme.gap
            Repeater {
                model: page.editor.quarters
                KitButton {
                    required property int index
                    required property string modelData
                    objectName: "gamesQuarter_" + index
                    width: Theme.control * 4
                    text: modelData
                    onClicked: page.editor.openQuarter(index)
                }
            }
            KitButton {
                objectName: "gamesAddQuarter"
                icon: "add"
                text: Texts.cap("editor_add_quarter")
                onClicked: page.editor.addQuarter()
            }
        }
    }
}
