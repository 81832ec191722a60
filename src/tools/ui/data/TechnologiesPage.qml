import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The technologies page: a category chosen at the top, its technologies one row each with their texts, costs and
// icon, a levels panel for the costs of levels 2 and up, and a sorting panel that orders the technologies and moves
// them between categories.
EditorPage {
    id: page
    required property TechnologiesEditorScreen editor
    objectName: "technologiesPage"
    icon: "science"
    title: Texts.cap("editor_technologies")
    emptyText: Texts.cap("editor_no_rows")
    rows: editor.rows
    canAdd: true
    onAddClicked: editor.addTechnology()
    onSaveClicked: editor.save()
    onCloseClicked: editor.reset()

    actions: [
        ListButtonSelector {
            objectName: "technologyCategory"
            width: Theme.control * 8
            height: Theme.control
            model: page.editor.categories
            selectedItem: page.editor.category
            onSelected: item => page.editor.showCategory(item)
        },
        KitButton {
            objectName: "technologySorting"
            icon: "sort"
            text: Texts.cap("editor_sorting")
            onClicked: page.editor.openSorting()
        }
    ]

    delegate: GlassPanel {
        id: row
        width: ListView.view.width
        height: fields.height + Theme.gap * 2
        radius: Theme.radiusInner
        // Two lines of three, so that long keys show whole.
        readonly property real fieldWidth: (width - icon.width - buttons.width - Theme.gap * 6) / 3
        readonly property int rowIndex: index
        readonly property var values: ({
                "titleKey": model.titleKey,
                "key": model.key,
                "iconKey": model.iconKey,
                "moneyRequired": model.moneyRequired,
                "researchPointsRequired": model.researchPointsRequired,
                "daysRequired": model.daysRequired
            })

        Rectangle {
            id: icon
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.control * 2
            height: width
            radius: Theme.radiusInner
            color: Theme.glassInner
            Image {
                anchors.fill: parent
                anchors.margins: Theme.unit
                visible: model.icon !== ""
                source: model.icon
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
            }
            Icon {
                anchors.centerIn: parent
                visible: model.icon === ""
                name: "image_not_supported"
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeHeading
            }
        }
        Grid {
            id: fields
            anchors.left: icon.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.unit * 2
            Repeater {
                model: [["titleKey", "editor_title_key"], ["key", "editor_key"], ["iconKey", "editor_icon_key"], ["moneyRequired", "editor_money"], ["researchPointsRequired", "editor_research_points"], ["daysRequired", "editor_days"]]
                EditorField {
                    required property var modelData
                    width: row.fieldWidth
                    inputName: "technology_" + modelData[0] + "_" + row.rowIndex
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
                objectName: "technologyConditions_" + index
                width: height
                icon: "lock_open"
                tooltip: Texts.cap("editor_appearance_conditions")
                onClicked: page.editor.openConditions(index)
            }
            KitButton {
                objectName: "technologyLevels_" + index
                width: height
                icon: "stacked_bar_chart"
                filled: model.multiLevel
                tooltip: Texts.cap("editor_levels")
                onClicked: page.editor.openLevels(index)
            }
            DoubleClickButton {
                objectName: "technologyRemove_" + index
                width: height
                icon: "delete"
                tooltip: Texts.cap("editor_remove")
                tooltipEndsAtRight: true
                onConfirmed: page.editor.remove(index)
            }
        }
    }

    component Overlay: Item {
        anchors.fill: parent
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
    }

    // The levels of one technology, over the list until they are applied.
    Overlay {
        objectName: "technologyLevelsPanel"
        visible: page.editor.levelsRow >= 0
        GlassPanel {
            id: levelsPanel
            readonly property real tallest: parent.height - Theme.gap * 4
            anchors.centerIn: parent
            width: Theme.control * 16
            height: Math.min(levelsColumn.height + Theme.gap * 2, tallest)
            Column {
                id: levelsColumn
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.unit * 2
                KitText {
                    id: levelsHeading
                    text: Texts.cap("editor_levels")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                ButtonToggle {
                    id: multiLevel
                    objectName: "technologyMultiLevel"
                    text: Texts.cap("editor_multi_level")
                    selected: page.editor.levelsMultiLevel
                    onToggled: on => page.editor.setMultiLevel(on)
                }
                Row {
                    id: levelBounds
                    visible: page.editor.levelsMultiLevel
                    spacing: Theme.gap
                    EditorField {
                        width: (levelsColumn.width - Theme.gap) / 2
                        inputName: "technologyDefaultLevel"
                        caption: Texts.cap("editor_default_level")
                        text: page.editor.levelsDefault
                        onEdited: typed => page.editor.setDefaultLevel(typed)
                    }
                    EditorField {
                        width: (levelsColumn.width - Theme.gap) / 2
                        inputName: "technologyMaxLevel"
                        caption: Texts.cap("editor_max_level")
                        text: page.editor.levelsMax
                        onEdited: typed => page.editor.setMaxLevel(typed)
                    }
                }
                ListView {
                    id: levelList
                    visible: page.editor.levelsMultiLevel
                    width: levelsColumn.width
                    // The list scrolls where the panel would otherwise outgrow the page (a large interface scale).
                    height: Math.max(Theme.control * 2, Math.min(contentHeight, Theme.control * 8, levelsPanel.tallest - Theme.gap * 2 - levelsHeading.height
                        - multiLevel.height - levelBounds.height - levelsApply.height - levelsColumn.spacing * 4))
                    clip: true
                    spacing: Theme.unit * 2
                    boundsBehavior: Flickable.StopAtBounds
                    model: page.editor.levelRows
                    delegate: Row {
                        id: levelRow
                        required property int index
                        required property var modelData
                        spacing: Theme.gap
                        readonly property real cellWidth: (levelList.width - Theme.control * 2 - Theme.gap * 3) / 3
                        KitText {
                            width: Theme.control * 2
                            height: Theme.control
                            anchors.bottom: parent.bottom
                            verticalAlignment: Text.AlignVCenter
                            text: Texts.format("editor_level_number", [levelRow.modelData.level])
                        }
                        Repeater {
                            model: [["money", "editor_money"], ["days", "editor_days"], ["researchPoints", "editor_research_points"]]
                            EditorField {
                                required property var modelData
                                width: levelRow.cellWidth
                                inputName: "technologyLevel_" + modelData[0] + "_" + levelRow.index
                                caption: Texts.cap(modelData[1])
                                text: levelRow.modelData[modelData[0]]
                                onEdited: typed => page.editor.setLevelValue(levelRow.index, modelData[0], typed)
                            }
                        }
                    }
                }
                KitButton {
                    id: levelsApply
                    objectName: "technologyLevelsApply"
                    anchors.right: parent.right
                    filled: true
                    icon: "check"
                    text: Texts.cap("editor_apply")
                    onClicked: page.editor.applyLevels()
                }
            }
        }
    }

    // The order of the technologies inside each category, over the list until it is applied or dropped.
    Overlay {
        objectName: "technologySortingPanel"
        visible: page.editor.sortingOpen
        GlassPanel {
            anchors.centerIn: parent
            width: Theme.control * 18
            height: parent.height - Theme.gap * 8
            KitText {
                id: sortingTitle
                x: Theme.gap
                y: Theme.gap
                text: Texts.cap("editor_sorting")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            ListButtonSelector {
                objectName: "technologySortingCategory"
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: sortingTitle.verticalCenter
                width: Theme.control * 8
                height: Theme.control
                model: page.editor.categories
                selectedItem: page.editor.sortingCategory
                onSelected: item => page.editor.showSortingCategory(item)
            }
            ListView {
                id: sortingList
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: sortingTitle.bottom
                anchors.bottom: sortingButtons.top
                anchors.margins: Theme.gap
                clip: true
                spacing: Theme.unit * 2
                boundsBehavior: Flickable.StopAtBounds
                model: page.editor.sortingRows
                delegate: GlassPanel {
                    id: sortingRow
                    required property int index
                    required property var modelData
                    width: sortingList.width
                    height: Theme.control + Theme.gap
                    radius: Theme.radiusInner
                    Image {
                        id: sortingIcon
                        x: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.control
                        height: width
                        source: sortingRow.modelData.icon
                        sourceSize.width: width
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                    }
                    KitText {
                        anchors.left: sortingIcon.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: sortingRowButtons.left
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        text: sortingRow.modelData.title
                        elide: Text.ElideRight
                    }
                    Row {
                        id: sortingRowButtons
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.unit * 2
                        ListButtonSelector {
                            objectName: "technologyMoveCategory_" + sortingRow.index
                            width: Theme.control * 7
                            height: Theme.control
                            model: page.editor.categories
                            selectedItem: page.editor.sortingCategory
                            onSelected: item => page.editor.changeCategory(sortingRow.index, item)
                        }
                        KitButton {
                            objectName: "technologyUp_" + sortingRow.index
                            width: height
                            icon: "arrow_upward"
                            enabled: sortingRow.modelData.canMoveUp
                            tooltip: Texts.cap("editor_move_up")
                            onClicked: page.editor.move(sortingRow.index, -1)
                        }
                        KitButton {
                            objectName: "technologyDown_" + sortingRow.index
                            width: height
                            icon: "arrow_downward"
                            enabled: sortingRow.modelData.canMoveDown
                            tooltip: Texts.cap("editor_move_down")
                            tooltipEndsAtRight: true
                            onClicked: page.editor.move(sortingRow.index, 1)
                        }
                    }
                }
            }
            Row {
                id: sortingButtons
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gap
                spacing: Theme.gap
                KitButton {
                    objectName: "technologySortingRevert"
                    icon: "undo"
                    text: Texts.cap("editor_undo")
                    onClicked: page.editor.revertSorting()
                }
                KitButton {
                    objectName: "technologySortingApply"
                    filled: true
                    icon: "check"
                    text: Texts.cap("editor_apply")
                    onClicked: page.editor.confirmSorting()
                }
            }
        }
    }

    ConditionsPanel {
        objectName: "technologyConditionsPanel"
        panel: page.editor.conditionsPanel
        title: Texts.cap("editor_appearance_conditions")
    }
}
