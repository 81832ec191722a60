import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The game features page: a kind and a category chosen at the bottom; the category's features one row each with
// texts and effects above, time and money sliders and the row's switches and pages below; or the incremental
// features with their eight sliders. Overlays hold a row's genres, timeline connectors, upgrade and compatibility,
// and the sorting panel.
Item {
    id: page
    required property GameFeaturesEditorScreen editor
    objectName: "gameFeaturesPage"
    readonly property bool incremental: editor.kind === 2
    // The colour of each aspect a timeline connector names: gameplay, visuals, narrative, polish.
    readonly property var aspectColours: [Theme.design, Theme.technology, Theme.research, Theme.fans]
    readonly property var aspectNames: [Texts.cap("gameplay"), Texts.cap("visuals"), Texts.cap("narrative"), Texts.cap("polish")]

    component KindSelectors: Row {
        spacing: Theme.gap
        ListButtonSelector {
            objectName: "featureKind"
            width: Theme.control * 8
            height: Theme.control
            model: page.editor.kinds
            selectedItem: page.editor.kind
            onSelected: item => page.editor.showKind(item)
        }
        ListButtonSelector {
            objectName: "featureCategory"
            visible: !page.incremental
            width: Theme.control * 9
            height: Theme.control
            model: page.editor.categories
            selectedItem: page.editor.category
            onSelected: item => page.editor.showCategory(item)
        }
        KitButton {
            objectName: "featureSorting"
            visible: !page.incremental
            icon: "sort"
            text: Texts.cap("editor_sorting")
            onClicked: page.editor.openSorting()
        }
    }

    EditorPage {
        anchors.fill: parent
        objectName: "featuresList"
        visible: !page.incremental
        icon: "extension"
        title: Texts.cap("editor_features")
        emptyText: Texts.cap("editor_no_rows")
        rows: page.editor.rows
        canAdd: true
        onAddClicked: page.editor.addFeature()
        onSaveClicked: page.editor.save()
        onCloseClicked: page.editor.close()
        actions: [
            KindSelectors {}
        ]

        delegate: GlassPanel {
            id: row
            width: ListView.view.width
            height: texts.height + Theme.control + Theme.gap * 3
            radius: Theme.radiusInner
            // Each text takes two shares of the row, each effect one.
            readonly property real share: (width - preview.width - Theme.gap * 9) / 10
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
            readonly property var sliders: ({
                    "time": model.timeSlider,
                    "money": model.moneySlider
                })
            readonly property var costs: ({
                    "time": model.timeText,
                    "money": model.moneyText
                })

            // A feature that would stop the save is outlined.
            Rectangle {
                anchors.fill: parent
                radius: row.radius
                color: "transparent"
                border.width: 1.5
                border.color: Theme.bad
                visible: !model.correct
            }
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
                    model: [["titleKey", "editor_title_key", 2], ["key", "editor_key", 2], ["iconKey", "editor_icon_key", 2], ["gameplayEffect", "gameplay", 1], ["visualsEffect", "visuals", 1], ["narrativeEffect", "narrative", 1], ["polishEffect", "polish", 1]]
                    EditorField {
                        required property var modelData
                        width: row.share * modelData[2]
                        inputName: "feature_" + modelData[0] + "_" + row.rowIndex
                        caption: Texts.cap(modelData[1])
                        text: row.values[modelData[0]]
                        onEdited: typed => page.editor.setField(row.rowIndex, modelData[0], typed)
                    }
                }
            }
            Row {
                id: sliders
                anchors.left: texts.left
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                spacing: Theme.gap * 2
                // The sliders stop short of the buttons on the right, however narrow the row (a large interface scale).
                readonly property real sliderWidth: Math.min(row.share * 1.8, (buttons.x - x - Theme.gap - spacing) / 2 - Theme.sizeBody - Theme.control * 2.5 - Theme.unit * 4)
                Repeater {
                    model: [["time", "schedule", "editor_time"], ["money", "payments", "editor_money"]]
                    Row {
                        required property var modelData
                        spacing: Theme.unit * 2
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: modelData[1]
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeBody
                        }
                        SmallSlider {
                            objectName: "feature_" + modelData[0] + "Slider_" + row.rowIndex
                            width: sliders.sliderWidth
                            value: row.sliders[modelData[0]]
                            onMoved: value => page.editor.setSlider(row.rowIndex, modelData[0], value)
                        }
                        KitText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.control * 2.5
                            text: Texts.format("editor_cost_of_hundred", [row.costs[modelData[0]]])
                            secondary: true
                        }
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
                    objectName: "featureUnlocked_" + index
                    width: height
                    icon: model.unlocked ? "lock_open" : "lock"
                    filled: model.unlocked
                    tooltip: Texts.cap(model.unlocked ? "editor_unlocked" : "editor_locked")
                    onClicked: page.editor.toggleUnlocked(index)
                }
                KitButton {
                    objectName: "featureEngine_" + index
                    width: height
                    icon: "memory"
                    filled: model.engineSupport
                    tooltip: Texts.cap("editor_engine_support")
                    onClicked: page.editor.toggleEngineSupport(index)
                }
                KitButton {
                    objectName: "featureGenres_" + index
                    width: height
                    icon: "category"
                    tooltip: Texts.cap("editor_genres")
                    onClicked: page.editor.openGenres(index)
                }
                KitButton {
                    objectName: "featureTimeline_" + index
                    width: height
                    icon: "timeline"
                    tooltip: Texts.cap("editor_timeline")
                    onClicked: page.editor.openTimeline(index)
                }
                KitButton {
                    objectName: "featureUpgrade_" + index
                    width: height
                    icon: "upgrade"
                    filled: model.upgrade
                    tooltip: Texts.cap("editor_upgrade")
                    onClicked: page.editor.openUpgrade(index)
                }
                KitButton {
                    objectName: "featureCompatibility_" + index
                    visible: model.prototyping
                    width: height
                    icon: "join_inner"
                    tooltip: Texts.cap("editor_compatibility")
                    onClicked: page.editor.partnerPanel.openFor(index)
                }
                DoubleClickButton {
                    objectName: "featureRemove_" + index
                    width: height
                    icon: "delete"
                    tooltip: Texts.cap("editor_remove")
                    tooltipEndsAtRight: true
                    onConfirmed: page.editor.remove(index)
                }
            }
        }
    }

    EditorPage {
        anchors.fill: parent
        objectName: "incrementalFeaturesList"
        visible: page.incremental
        icon: "extension"
        title: Texts.cap("editor_features")
        emptyText: Texts.cap("editor_no_rows")
        rows: page.editor.incrementalRows
        canAdd: true
        onAddClicked: page.editor.addIncrementalFeature()
        onSaveClicked: page.editor.save()
        onCloseClicked: page.editor.close()
        actions: [
            KindSelectors {}
        ]

        delegate: GlassPanel {
            id: incrementalRow
            width: ListView.view.width
            height: incrementalTexts.height + Theme.control * 2 + Theme.unit + Theme.gap * 3
            radius: Theme.radiusInner
            readonly property int rowIndex: index
            readonly property var positions: model.positions
            readonly property var labels: model.labels
            readonly property real cellWidth: (width - Theme.gap * 5) / 4

            Row {
                id: incrementalTexts
                x: Theme.gap
                y: Theme.gap
                spacing: Theme.gap
                EditorField {
                    width: incrementalRow.cellWidth * 2
                    inputName: "incremental_titleKey_" + incrementalRow.rowIndex
                    caption: Texts.cap("editor_title_key")
                    text: model.titleKey
                    onEdited: typed => page.editor.setIncrementalField(incrementalRow.rowIndex, "titleKey", typed)
                }
                EditorField {
                    width: (incrementalRow.width - remove.width - Theme.gap * 4) / 2
                    inputName: "incremental_key_" + incrementalRow.rowIndex
                    caption: Texts.cap("editor_key")
                    text: model.key
                    onEdited: typed => page.editor.setIncrementalField(incrementalRow.rowIndex, "key", typed)
                }
            }
            Grid {
                x: Theme.gap
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                columns: 4
                columnSpacing: Theme.gap
                rowSpacing: Theme.unit
                Repeater {
                    model: ["editor_development_time", "editor_development_cost", "editor_design_points", "editor_technology_points", "gameplay", "visuals", "narrative", "polish"]
                    Row {
                        required property int index
                        required property string modelData
                        spacing: Theme.unit * 2
                        KitText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: incrementalRow.cellWidth * 0.3
                            text: Texts.cap(modelData)
                            secondary: true
                            elide: Text.ElideRight
                            font.pixelSize: Theme.sizeSmall
                        }
                        SmallSlider {
                            objectName: "incrementalSlider_" + index + "_" + incrementalRow.rowIndex
                            width: incrementalRow.cellWidth * 0.4
                            value: incrementalRow.positions[index]
                            onMoved: value => page.editor.setIncrementalSlider(incrementalRow.rowIndex, index, value)
                        }
                        KitText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: incrementalRow.cellWidth * 0.3 - Theme.unit * 4
                            text: incrementalRow.labels[index]
                            horizontalAlignment: Text.AlignRight
                            font.pixelSize: Theme.sizeSmall
                        }
                    }
                }
            }
            KitButton {
                id: remove
                objectName: "incrementalRemove_" + index
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                y: Theme.gap
                width: height
                icon: "delete"
                tooltip: Texts.cap("editor_remove_now")
                tooltipEndsAtRight: true
                onClicked: page.editor.removeIncremental(index)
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

    CompatibilityPanel {
        objectName: "featureGenresPanel"
        panel: page.editor.genrePanel
        title: Texts.cap("editor_genres")
    }

    // The four timeline connectors of a row: each names the aspect it joins, and a click moves it to the next.
    Overlay {
        objectName: "featureTimelinePanel"
        visible: page.editor.timelineRow >= 0
        GlassPanel {
            anchors.centerIn: parent
            width: Theme.control * 14
            height: timelineColumn.height + Theme.gap * 2
            Column {
                id: timelineColumn
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.gap
                KitText {
                    text: Texts.cap("editor_timeline")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                Grid {
                    columns: 2
                    spacing: Theme.gap
                    Repeater {
                        model: page.editor.timeline
                        Column {
                            id: connector
                            required property int index
                            required property int modelData
                            spacing: Theme.unit
                            KitText {
                                text: Texts.cap(["editor_input_top", "editor_input_bottom", "editor_output_top", "editor_output_bottom"][connector.index])
                                secondary: true
                                font.pixelSize: Theme.sizeSmall
                            }
                            KitButton {
                                objectName: "featureConnector_" + connector.index
                                width: (timelineColumn.width - Theme.gap) / 2
                                text: page.aspectNames[connector.modelData]
                                Rectangle {
                                    anchors.left: parent.left
                                    anchors.leftMargin: Theme.gap
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Theme.unit * 3
                                    height: width
                                    radius: width / 2
                                    color: page.aspectColours[connector.modelData]
                                }
                                onClicked: page.editor.cycleConnector(connector.index)
                            }
                        }
                    }
                }
                KitButton {
                    objectName: "featureTimelineClose"
                    anchors.right: parent.right
                    filled: true
                    icon: "check"
                    text: Texts.cap("editor_apply")
                    onClicked: page.editor.closeTimeline()
                }
            }
        }
    }

    // What a row upgrades: a switch, and the upgraded feature's key while it is on.
    Overlay {
        objectName: "featureUpgradePanel"
        visible: page.editor.upgradeRow >= 0
        GlassPanel {
            anchors.centerIn: parent
            width: Theme.control * 12
            height: upgradeColumn.height + Theme.gap * 2
            Column {
                id: upgradeColumn
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.gap
                KitText {
                    text: Texts.cap("editor_upgrade")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                ButtonToggle {
                    objectName: "featureIsUpgrade"
                    width: parent.width
                    text: Texts.cap("editor_is_upgrade")
                    selected: page.editor.upgradeOn
                    onToggled: on => page.editor.setUpgrade(on)
                }
                EditorField {
                    width: parent.width
                    visible: page.editor.upgradeOn
                    inputName: "featureUpgradeKey"
                    caption: Texts.cap("editor_upgrade_key")
                    text: page.editor.upgradeKey
                    onEdited: typed => page.editor.setUpgradeKey(typed)
                }
                KitButton {
                    objectName: "featureUpgradeClose"
                    anchors.right: parent.right
                    filled: true
                    icon: "check"
                    text: Texts.cap("editor_apply")
                    onClicked: page.editor.closeUpgrade()
                }
            }
        }
    }

    PartnerPanel {
        objectName: "featureCompatibilityPanel"
        namePrefix: "feature"
        panel: page.editor.partnerPanel
    }

    // The order of the features inside each category, over the list until it is applied or dropped.
    Overlay {
        objectName: "featureSortingPanel"
        visible: page.editor.sortingOpen
        GlassPanel {
            anchors.centerIn: parent
            width: Theme.control * 22
            height: parent.height - Theme.gap * 8
            KitText {
                id: sortingTitle
                x: Theme.gap
                y: Theme.gap
                text: Texts.cap("editor_sorting")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: sortingTitle.verticalCenter
                spacing: Theme.gap
                ListButtonSelector {
                    objectName: "featureSortingKind"
                    width: Theme.control * 7
                    height: Theme.control
                    model: [Texts.cap("editor_prototyping_features"), Texts.cap("editor_production_features")]
                    selectedItem: page.editor.sortingKind
                    onSelected: item => page.editor.showSortingKind(item)
                }
                ListButtonSelector {
                    objectName: "featureSortingCategory"
                    width: Theme.control * 9
                    height: Theme.control
                    model: page.editor.sortingCategories
                    selectedItem: page.editor.sortingCategory
                    onSelected: item => page.editor.showSortingCategory(item)
                }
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
                            objectName: "featureMoveCategory_" + sortingRow.index
                            width: Theme.control * 9
                            height: Theme.control
                            model: page.editor.moveTargets
                            selectedItem: sortingRow.modelData.target
                            onSelected: item => page.editor.changeCategory(sortingRow.index, item)
                        }
                        KitButton {
                            objectName: "featureUp_" + sortingRow.index
                            width: height
                            icon: "arrow_upward"
                            enabled: sortingRow.modelData.canMoveUp
                            tooltip: Texts.cap("editor_move_up")
                            onClicked: page.editor.move(sortingRow.index, -1)
                        }
                        KitButton {
                            objectName: "featureDown_" + sortingRow.index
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
                    objectName: "featureSortingRevert"
                    icon: "undo"
                    text: Texts.cap("editor_undo")
                    onClicked: page.editor.revertSorting()
                }
                KitButton {
                    objectName: "featureSortingApply"
                    filled: true
                    icon: "check"
                    text: Texts.cap("editor_apply")
                    onClicked: page.editor.confirmSorting()
                }
            }
        }
    }
}
