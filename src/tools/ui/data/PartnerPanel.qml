import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// How well one feature combines with each other one: a partner is included or not, and an included partner's value
// sits beside a dot in the colour of its band. Confirm keeps the pairs.
Item {
    id: overlay
    required property PartnerPanelScreen panel
    property string namePrefix
    anchors.fill: parent
    visible: overlay.panel.open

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
        width: Theme.control * 18
        height: parent.height - Theme.gap * 8
        KitText {
            id: title
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            text: overlay.panel.title
            elide: Text.ElideRight
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
        ListView {
            id: list
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: title.bottom
            anchors.bottom: confirm.top
            anchors.margins: Theme.gap
            clip: true
            spacing: Theme.unit * 2
            boundsBehavior: Flickable.StopAtBounds
            model: overlay.panel.rows
            delegate: GlassPanel {
                id: partner
                required property int index
                required property var modelData
                property string typed: modelData.value
                width: list.width
                height: Theme.control + Theme.gap
                radius: Theme.radiusInner
                Image {
                    id: icon
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.control
                    height: width
                    source: partner.modelData.icon
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                }
                KitText {
                    anchors.left: icon.right
                    anchors.leftMargin: Theme.gap
                    anchors.right: controls.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: partner.modelData.title
                    elide: Text.ElideRight
                }
                Row {
                    id: controls
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.unit * 2
                    ButtonToggle {
                        objectName: overlay.namePrefix + "PartnerIncluded_" + partner.index
                        width: Theme.control * 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.cap("editor_include")
                        selected: partner.modelData.included
                        onToggled: on => overlay.panel.setIncluded(partner.index, on)
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.unit * 3
                        height: width
                        radius: width / 2
                        opacity: partner.modelData.included ? 1 : 0.25
                        color: overlay.panel.bandColour(partner.typed)
                    }
                    Item {
                        width: Theme.control * 3
                        height: Theme.control
                        opacity: partner.modelData.included ? 1 : 0.25
                        enabled: partner.modelData.included
                        EditorField {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            inputName: overlay.namePrefix + "PartnerValue_" + partner.index
                            text: partner.modelData.value
                            onEdited: typed => {
                                partner.typed = typed;
                                overlay.panel.setValue(partner.index, typed);
                            }
                        }
                    }
                }
            }
        }
        KitButton {
            id: confirm
            objectName: overlay.namePrefix + "CompatibilityConfirm"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            filled: true
            icon: "check"
            text: Texts.cap("editor_apply")
            onClicked: overlay.panel.confirm()
        }
    }
}
