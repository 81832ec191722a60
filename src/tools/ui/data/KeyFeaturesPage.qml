import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The key features page: each key feature's texts and, under them, its four effects beside its icon, its genres
// and its compatibility with the other key features, a remove that takes two clicks, and a new key feature under
// the last row.
Item {
    id: page
    required property KeyFeaturesEditorScreen editor
    objectName: "keyFeaturesPage"

    EditorPage {
        anchors.fill: parent
        objectName: "keyFeaturesList"
        icon: "key"
        title: Texts.cap("editor_key_features")
        emptyText: Texts.cap("editor_no_rows")
        rows: page.editor.rows
        canAdd: true
        onAddClicked: page.editor.addFeature()
        onSaveClicked: page.editor.save()
        onCloseClicked: page.editor.close()

        delegate: GlassPanel {
            id: row
            width: ListView.view.width
            // Two lines of fields, each with its caption.
            height: texts.height * 2 + Theme.gap * 3
            radius: Theme.radiusInner
            // The three texts share the first line, so that a long key keeps its whole name; the four effects and
            // the buttons stand on the second.
            readonly property real textWidth: (width - preview.width - Theme.gap * 5) / 3
            readonly property real effectWidth: Math.min(Theme.control * 3, (width - preview.width - buttons.width - Theme.gap * 7) / 4)
            readonly property int rowIndex: index
            readonly property var values: ({
                    "titleKey": model.titleKey,
                    "key": model.key,
                    "iconKey": model.iconKey,
                    "gameplayEffect": model.gameplayEffect,
                    "visualsEffect": model.visualsEffect,
                    "narrativeEffect": model.narrativeEffect,
                    "polishEffect": model.polishEffect
                })

            Rectangle {
                id: preview
                x: Theme.gap
                y: Theme.gap
                width: Theme.control * 1.5
                height: width
                radius: Theme.radiusInner
                color: Theme.glassInner
                Image {
                    anchors.fill: parent
                    anchors.margins: Theme.unit
                    source: model.icon
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                }
            }
            Row {
                id: texts
                anchors.left: preview.right
                anchors.leftMargin: Theme.gap
                y: Theme.gap
                spacing: Theme.gap
                Repeater {
                    model: [["titleKey", "editor_title_key"], ["key", "editor_key"], ["iconKey", "editor_icon_key"]]
                    EditorField {
                        required property var modelData
                        width: row.textWidth
                        inputName: "keyFeature_" + modelData[0] + "_" + row.rowIndex
                        caption: Texts.cap(modelData[1])
                        text: row.values[modelData[0]]
                        onEdited: typed => page.editor.setField(row.rowIndex, modelData[0], typed)
                    }
                }
            }
            Row {
                anchors.left: texts.left
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                spacing: Theme.gap
                Repeater {
                    model: [["gameplayEffect", "gameplay"], ["visualsEffect", "visuals"], ["narrativeEffect", "narrative"], ["polishEffect", "polish"]]
                    EditorField {
                        required property var modelData
                        width: row.effectWidth
                        inputName: "keyFeature_" + modelData[0] + "_" + row.rowIndex
                        caption: Texts.cap(modelData[1])
                        text: row.values[modelData[0]]
                        onEdited: typed => page.editor.setField(row.rowIndex, modelData[0], typed)
                    }
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                spacing: Theme.unit * 2
                KitButton {
                    objectName: "keyFeatureGenres_" + index
                    width: height
                    icon: "category"
                    tooltip: Texts.cap("editor_genres")
                    onClicked: page.editor.openGenres(index)
                }
                KitButton {
                    objectName: "keyFeatureCompatibility_" + index
                    width: height
                    icon: "join_inner"
                    tooltip: Texts.cap("editor_compatibility")
                    onClicked: page.editor.partnerPanel.openFor(index)
                }
                DoubleClickButton {
                    objectName: "keyFeatureRemove_" + index
                    width: height
                    icon: "delete"
                    tooltip: Texts.cap("editor_remove")
                    tooltipEndsAtRight: true
                    onConfirmed: page.editor.remove(index)
                }
            }
        }
    }

    CompatibilityPanel {
        objectName: "keyFeatureGenresPanel"
        panel: page.editor.genrePanel
        title: Texts.cap("editor_genres")
    }
    PartnerPanel {
        objectName: "keyFeatureCompatibilityPanel"
        namePrefix: "keyFeature"
        panel: page.editor.partnerPanel
    }
}
