import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The platforms page: each platform's texts and prices beside its icon, its popularity terms on a panel of
// sliders, a remove that takes two clicks, and a new platform under the last row. Leaving drops the changes.
EditorPage {
    id: page
    required property PlatformsEditorScreen editor
    property int slidersRow: -1
    property var positions: []
    objectName: "platformsPage"
    icon: "sports_esports"
    title: Texts.cap("editor_platforms")
    emptyText: Texts.cap("editor_no_rows")
    rows: editor.rows
    canAdd: true
    onAddClicked: editor.addPlatform()
    onSaveClicked: editor.save()
    onCloseClicked: editor.reset()

    function openSliders(row) {
        positions = editor.sliderValues(row);
        slidersRow = row;
    }

    delegate: GlassPanel {
        id: row
        width: ListView.view.width
        height: fields.height + Theme.gap * 2
        radius: Theme.radiusInner
        // Two lines of three, so that long keys show whole.
        readonly property real fieldWidth: (width - icon.width - buttons.width - Theme.gap * 6) / 3
        readonly property int rowIndex: index
        readonly property var values: ({
                "title": model.title,
                "key": model.key,
                "iconKey": model.iconKey,
                "producer": model.producer,
                "developmentPrice": model.developmentPrice,
                "licensePrice": model.licensePrice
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
                model: [["title", "editor_title"], ["key", "editor_key"], ["iconKey", "editor_icon_key"], ["producer", "editor_producer"], ["developmentPrice", "editor_development_price"], ["licensePrice", "editor_license_price"]]
                EditorField {
                    required property var modelData
                    width: row.fieldWidth
                    inputName: "platform_" + modelData[0] + "_" + row.rowIndex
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
                objectName: "platformGenres_" + index
                width: height
                icon: "category"
                tooltip: Texts.cap("editor_genres")
                onClicked: page.editor.openGenres(index)
            }
            KitButton {
                objectName: "platformAudiences_" + index
                width: height
                icon: "groups"
                tooltip: Texts.cap("editor_audiences")
                onClicked: page.editor.openAudiences(index)
            }
            KitButton {
                objectName: "platformConditions_" + index
                width: height
                icon: "lock_open"
                tooltip: Texts.cap("editor_release_conditions")
                onClicked: page.editor.openConditions(index)
            }
            KitButton {
                objectName: "platformPopularity_" + index
                width: height
                icon: "trending_up"
                tooltip: Texts.cap("editor_popularity")
                onClicked: page.openSliders(index)
            }
            DoubleClickButton {
                objectName: "platformRemove_" + index
                width: height
                icon: "delete"
                tooltip: Texts.cap("editor_remove")
                tooltipEndsAtRight: true
                onConfirmed: page.editor.remove(index)
            }
        }
    }

    // The popularity terms of one platform, over the list until they are applied.
    Item {
        objectName: "platformSliders"
        anchors.fill: parent
        visible: page.slidersRow >= 0
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        GlassPanel {
            id: sliderPanel
            anchors.centerIn: parent
            width: Theme.control * 14
            height: sliderColumn.height + Theme.gap * 2
            Column {
                id: sliderColumn
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.unit * 2
                KitText {
                    text: Texts.cap("editor_popularity")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                Repeater {
                    model: page.slidersRow >= 0 ? page.editor.sliders : []
                    Item {
                        required property int index
                        width: sliderColumn.width
                        height: Theme.control
                        KitText {
                            id: sliderLabel
                            width: parent.width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.editor.sliderLabel(index, page.positions[index])
                            elide: Text.ElideRight
                        }
                        SmallSlider {
                            objectName: "platformSlider_" + index
                            anchors.left: sliderLabel.right
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            value: page.positions[index]
                            onMoved: position => {
                                let next = page.positions.slice();
                                next[index] = position;
                                page.positions = next;
                            }
                        }
                    }
                }
                KitButton {
                    objectName: "platformSlidersApply"
                    anchors.right: parent.right
                    filled: true
                    icon: "check"
                    text: Texts.cap("editor_apply")
                    onClicked: {
                        page.editor.applySliders(page.slidersRow, page.positions);
                        page.slidersRow = -1;
                    }
                }
            }
        }
    }

    CompatibilityPanel {
        objectName: "platformGenresPanel"
        panel: page.editor.genrePanel
        title: Texts.cap("editor_genres")
    }
    CompatibilityPanel {
        objectName: "platformAudiencesPanel"
        panel: page.editor.audiencePanel
        title: Texts.cap("editor_audiences")
    }
    ConditionsPanel {
        objectName: "platformConditionsPanel"
        panel: page.editor.conditionsPanel
        title: Texts.cap("editor_release_conditions")
    }
}
