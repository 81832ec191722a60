import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The rival releases page: first a button for each quarter, then the games of the chosen quarter, one row each
// with its texts, size and audience. Apply takes a quarter's games back to the list; save on the quarters writes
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
        height: Theme.control * 2 + Theme.gap
        radius: Theme.radiusInner
        readonly property int rowIndex: index
        readonly property bool failing: page.editor.failing.indexOf(index) >= 0
        readonly property real fieldWidth: (width - choices.width - Theme.gap * 12) / 9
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

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 2
            border.color: Theme.bad
            visible: row.failing
        }
        Row {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap
            Repeater {
                model: [["title", Texts.cap("editor_title")], ["key", Texts.cap("editor_key")], ["developer", Texts.cap("editor_developer")], ["releaseDate", Texts.cap("editor_release_date")], ["rating", Texts.cap("editor_rating")], ["genre1", Texts.format("editor_genre_number", [1])], ["genre2", Texts.format("editor_genre_number", [2])], ["theme1", Texts.format("editor_theme_number", [1])], ["theme2", Texts.format("editor_theme_number", [2])]]
                EditorField {
                    required property var modelData
                    width: row.fieldWidth
                    inputName: "game_" + modelData[0] + "_" + row.rowIndex
                    caption: modelData[1]
                    text: row.values[modelData[0]]
                    onEdited: typed => page.editor.setField(row.rowIndex, modelData[0], typed)
                }
            }
        }
        Row {
            id: choices
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit * 2
            KitButton {
                objectName: "gameSize_" + index
                width: Theme.control * 3
                text: model.gameSize
                tooltip: Texts.cap("editor_size")
                onClicked: page.editor.cycleSize(index)
            }
            KitButton {
                objectName: "gameAudience_" + index
                width: Theme.control * 3
                text: model.targetAudience
                tooltip: Texts.cap("editor_audience")
                onClicked: page.editor.cycleAudience(index)
            }
            DoubleClickButton {
                objectName: "gameRemove_" + index
                width: height
                icon: "delete"
                tooltip: Texts.cap("editor_remove")
                tooltipEndsAtRight: true
                onConfirmed: page.editor.remove(index)
            }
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
