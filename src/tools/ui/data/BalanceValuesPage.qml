import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The balance values page: each tunable value with its key and kind, a number field for whole numbers and a text
// field for reals (point decimals) and texts.
EditorPage {
    id: page
    required property BalanceValuesEditorScreen editor
    objectName: "balanceValuesPage"
    icon: "tune"
    title: Texts.cap("editor_balance_values")
    emptyText: Texts.cap("editor_no_rows")
    rows: editor.rows
    onSaveClicked: editor.save()
    onCloseClicked: editor.close()

    delegate: Item {
        id: row
        width: ListView.view.width
        height: Theme.control
        readonly property bool whole: model.kind === "Long"

        KitText {
            id: label
            width: parent.width / 2 - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            text: model.title
            elide: Text.ElideRight
        }
        NumberField {
            objectName: "balanceValue_" + model.title
            visible: row.whole
            anchors.left: label.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            Component.onCompleted: setValue(model.longValue)
            onValueChanged: if (editing)
                                page.editor.setLong(index, value)
        }
        Rectangle {
            visible: !row.whole
            anchors.left: label.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            height: Theme.control
            radius: height / 2
            color: input.activeFocus ? Theme.glassHover : Theme.glass
            border.width: 1.5
            border.color: input.activeFocus ? Theme.accent : Theme.edgeBottom

            TextInput {
                id: input
                objectName: "balanceValue_" + model.title
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                verticalAlignment: TextInput.AlignVCenter
                horizontalAlignment: model.kind === "Double" ? TextInput.AlignRight : TextInput.AlignLeft
                text: model.text
                color: Theme.text
                selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
                font.family: Theme.font
                font.pixelSize: Theme.sizeBody
                clip: true
                selectByMouse: true
                validator: RegularExpressionValidator {
                    regularExpression: model.kind === "Double" ? /-?[0-9]*[.]?[0-9]*/ : /.*/
                }
                onTextEdited: page.editor.setText(index, text)
                onAccepted: focus = false
            }
        }
    }
}
