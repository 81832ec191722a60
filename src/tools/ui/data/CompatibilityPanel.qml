import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// A genre or audience compatibility over its editor page: one number per key, each pill in the colour of its
// band, until it is applied.
Item {
    id: overlay
    required property CompatibilityPanelScreen panel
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
        width: Theme.control * 16
        height: column.height + Theme.gap * 2
        Column {
            id: column
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.gap
            KitText {
                text: overlay.title
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            Grid {
                id: grid
                width: parent.width
                columns: 3
                columnSpacing: Theme.gap
                rowSpacing: Theme.unit * 2
                readonly property real cellWidth: (width - columnSpacing * 2) / 3
                Repeater {
                    model: overlay.visible ? overlay.panel.keys : []
                    Item {
                        id: cell
                        required property int index
                        required property string modelData
                        width: grid.cellWidth
                        height: caption.height + Theme.unit + Theme.control
                        KitText {
                            id: caption
                            width: parent.width
                            text: cell.modelData
                            secondary: true
                            elide: Text.ElideRight
                            font.pixelSize: Theme.sizeSmall
                        }
                        Rectangle {
                            id: pill
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: Theme.control
                            radius: height / 2
                            color: overlay.panel.colourOf(input.text)
                            border.width: 1.5
                            border.color: input.activeFocus ? Theme.accent : Theme.edgeBottom
                            Behavior on color {
                                ColorAnimation {
                                    duration: 100
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.IBeamCursor
                                onClicked: input.forceActiveFocus()
                            }
                            TextInput {
                                id: input
                                objectName: "compatibility_" + cell.modelData
                                anchors.fill: parent
                                anchors.leftMargin: Theme.gap
                                anchors.rightMargin: Theme.gap
                                verticalAlignment: TextInput.AlignVCenter
                                text: overlay.panel.texts[cell.index]
                                color: Theme.accentText
                                font.family: Theme.font
                                font.pixelSize: Theme.sizeBody
                                font.weight: Font.Bold
                                clip: true
                                selectByMouse: true
                                validator: RegularExpressionValidator {
                                    regularExpression: /-?[0-9]{0,9}/
                                }
                                onTextEdited: overlay.panel.setText(cell.index, text)
                                onAccepted: input.focus = false
                            }
                        }
                    }
                }
            }
            KitButton {
                objectName: "compatibilityApply"
                anchors.right: parent.right
                filled: true
                icon: "check"
                text: Texts.cap("editor_apply")
                onClicked: overlay.panel.confirm()
            }
        }
    }
}
