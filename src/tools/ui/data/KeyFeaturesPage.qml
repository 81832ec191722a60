import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The key features page: each key feature's texts and four effects beside its icon, its genres and its
// compatibility with the other key features, a remove that takes two clicks, and a new key feature under the last
// row.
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
            height: Theme.control * 2 + Theme.gap
            radius: Theme.radiusInner
            // Each text takes two shares of the row, each effect one.
            readonly property real share: (width - preview.width - buttons.width - Theme.gap * 10) / 10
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
                anchors.verticalCenter: parent.verticalCenter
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
                anchors.left: preview.right
                anchors.leftMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap
                Repeater {
                    model: [["titleKey", "editor_title_key", 2], ["key", "editor_key", 2], ["iconKey", "editor_icon_key", 2], ["gameplayEffect", "gameplay", 1], ["visualsEffect", "visuals", 1], ["narrativeEffect", "narrative", 1], ["polishEffect", "polish", 1]]
                    EditorField {
                        required property var modelData
                        width: row.share * modelData[2]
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
                anchors.verticalCenter: parent.verticalCenter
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
