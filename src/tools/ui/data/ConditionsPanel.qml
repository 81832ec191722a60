import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// A list of unlock conditions over its editor page: one row per condition with its type and the inputs that type
// takes, a remove, an add under the last row, and apply or leave unchanged.
Item {
    id: overlay
    required property ConditionsPanelScreen panel
    property string title
    anchors.fill: parent
    visible: panel.open

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    GlassPanel {
        anchors.centerIn: parent
        width: Theme.control * 22
        height: column.height + Theme.gap * 2
        Column {
            id: column
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.gap
            KitText {
                id: heading
                text: overlay.title
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            ListView {
                id: list
                objectName: "conditionRows"
                width: parent.width
                height: Math.min(contentHeight, Theme.control * 9)
                clip: true
                spacing: Theme.unit * 2
                boundsBehavior: Flickable.StopAtBounds
                model: overlay.visible ? overlay.panel.rows : null
                delegate: Item {
                    id: row
                    required property int index
                    required property var model
                    width: ListView.view.width
                    height: text.implicitHeight
                    readonly property real inputWidth: (width - type.width - remove.width - Theme.gap * 3) / 2

                    ListButtonSelector {
                        id: type
                        objectName: "conditionType_" + row.index
                        anchors.bottom: parent.bottom
                        width: Theme.control * 9
                        model: row.model.choices
                        Component.onCompleted: selectItem(row.model.choice)
                        // A stored type the panel does not offer leaves the choices once another is chosen, so
                        // the choice is shown again in the new list.
                        onSelected: item => {
                            overlay.panel.choose(row.index, item);
                            selectItem(row.model.choice);
                        }
                    }
                    EditorField {
                        id: text
                        anchors.left: type.right
                        anchors.leftMargin: Theme.gap
                        anchors.bottom: parent.bottom
                        width: row.inputWidth
                        visible: row.model.takesText
                        inputName: "conditionText_" + row.index
                        caption: Texts.cap("editor_condition_text")
                        text: row.model.text
                        onEdited: typed => overlay.panel.setText(row.index, typed)
                    }
                    EditorField {
                        anchors.left: text.visible ? text.right : type.right
                        anchors.leftMargin: Theme.gap
                        anchors.bottom: parent.bottom
                        width: row.inputWidth
                        visible: row.model.takesNumber
                        inputName: "conditionNumber_" + row.index
                        caption: Texts.cap("editor_condition_number")
                        text: row.model.number
                        validator: RegularExpressionValidator {
                            regularExpression: /[0-9]{0,10}/
                        }
                        onEdited: typed => overlay.panel.setNumber(row.index, typed)
                    }
                    KitButton {
                        id: remove
                        objectName: "conditionRemove_" + row.index
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: height
                        icon: "delete"
                        tooltip: Texts.cap("editor_remove")
                        tooltipEndsAtRight: true
                        onClicked: overlay.panel.remove(row.index)
                    }
                }
            }
            KitText {
                visible: list.count === 0
                text: Texts.cap("editor_no_conditions")
                secondary: true
            }
            Item {
                width: parent.width
                height: Theme.control
                KitButton {
                    objectName: "conditionAdd"
                    icon: "add"
                    text: Texts.cap("editor_add")
                    onClicked: overlay.panel.addCondition()
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap
                    KitButton {
                        objectName: "conditionsLeave"
                        icon: "restore"
                        text: Texts.cap("editor_leave")
                        onClicked: overlay.panel.leave()
                    }
                    KitButton {
                        objectName: "conditionsApply"
                        filled: true
                        icon: "check"
                        text: Texts.cap("editor_apply")
                        onClicked: overlay.panel.confirm()
                    }
                }
            }
        }
    }
}
