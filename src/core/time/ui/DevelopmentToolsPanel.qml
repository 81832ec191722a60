import QtQuick
import Brannoch.Kit
import Brannoch.Time

// The developers' panel for trying the game out: how fast game days pass, and the balance, fans and research
// points to overwrite. It pops in when its opener is pressed and shrinks away on confirm or cancel.
Item {
    id: host

    DevelopmentToolsScreen {
        id: screen
        onOpenChanged: {
            if (screen.open) {
                balanceField.text = screen.balance;
                fansField.text = screen.fans;
                researchField.text = screen.researchPoints;
                confirmButton.rearm();
                Animations.scaleIn(card, 0.5);
            } else {
                Animations.scaleOut(card, 0.5);
            }
        }
    }

    // A slider over a range of reals, dragged or clicked anywhere along its track.
    component ScaleSlider: Item {
        id: slider
        property real from: 0
        property real to: 1
        property real value
        readonly property real along: Math.max(0, Math.min(1, (value - from) / (to - from)))
        signal moved(real value)
        implicitHeight: Theme.control
        opacity: enabled ? 1 : 0.45
        Rectangle {
            id: track
            x: knob.width / 2
            width: slider.width - knob.width
            height: Theme.unit
            radius: height / 2
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.glassHover
        }
        Rectangle {
            x: track.x
            width: track.width * slider.along
            height: track.height
            radius: height / 2
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.accent
        }
        Rectangle {
            id: knob
            width: 40
            height: 40
            radius: height / 2
            x: track.width * slider.along
            anchors.verticalCenter: parent.verticalCenter
            color: drag.pressed ? Theme.accent : Theme.text
            scale: drag.pressed || drag.containsMouse ? 1.12 : 1
            Behavior on scale {
                NumberAnimation {
                    duration: Theme.fast
                }
            }
        }
        MouseArea {
            id: drag
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            preventStealing: true
            function pick(position) {
                const part = Math.max(0, Math.min(1, (position - track.x) / track.width));
                slider.moved(slider.from + part * (slider.to - slider.from));
            }
            onPressed: mouse => pick(mouse.x)
            onPositionChanged: mouse => {
                if (pressed)
                    pick(mouse.x);
            }
        }
    }

    // A field for a whole number, with its caption on the left.
    component NumberField: Item {
        id: field
        property alias label: caption.text
        property alias text: input.text
        property alias input: input
        width: parent ? parent.width : 0
        height: Theme.control
        KitText {
            id: caption
            anchors.left: parent.left
            anchors.right: box.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            secondary: true
        }
        Rectangle {
            id: box
            anchors.right: parent.right
            width: 400
            height: parent.height
            radius: Theme.radiusInner
            color: input.activeFocus || hover.containsMouse ? Theme.glassHover : Theme.glassInner
            border.width: 1.5
            border.color: input.activeFocus ? Theme.accent : Theme.edgeBottom
            opacity: field.enabled ? 1 : 0.45
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.IBeamCursor
                onPressed: mouse => {
                    input.forceActiveFocus();
                    mouse.accepted = false;
                }
            }
            TextInput {
                id: input
                objectName: field.objectName + "Input"
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                verticalAlignment: TextInput.AlignVCenter
                color: Theme.text
                selectionColor: Theme.accent
                selectedTextColor: Theme.accentText
                font.family: Theme.font
                font.pixelSize: Theme.sizeBody
                selectByMouse: true
                clip: true
                validator: RegularExpressionValidator {
                    regularExpression: /[+-]?[0-9]{0,19}/
                }
            }
        }
    }

    GlassPanel {
        id: card
        objectName: "devToolsPanel"
        anchors.centerIn: parent
        visible: false
        width: 880
        height: content.implicitHeight + 3 * Theme.gap
        tint: Theme.glassHover

        Column {
            id: content
            x: Theme.gap * 1.5
            y: Theme.gap * 1.5
            width: card.width - 2 * x
            spacing: Theme.gap

            Row {
                spacing: Theme.unit * 2
                Rectangle {
                    width: Theme.control * 0.85
                    height: width
                    radius: width / 2
                    color: Theme.caution
                    anchors.verticalCenter: parent.verticalCenter
                    Icon {
                        anchors.centerIn: parent
                        name: "tune"
                        color: Theme.accentText
                        font.pixelSize: Theme.sizeHeading
                    }
                }
                KitText {
                    text: Texts.cap("dev_tools")
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Bold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Column {
                width: content.width
                spacing: Theme.unit
                KitText {
                    objectName: "devTimeScaleLabel"
                    width: parent.width
                    text: screen.timeScaleText
                }
                ScaleSlider {
                    objectName: "devTimeScaleSlider"
                    width: parent.width
                    from: screen.minTimeScale
                    to: screen.maxTimeScale
                    value: screen.timeScale
                    onMoved: value => screen.timeScale = value
                }
            }

            NumberField {
                id: balanceField
                objectName: "devBalance"
                visible: screen.hasAccounts
                label: Texts.cap("dev_balance")
            }
            NumberField {
                id: fansField
                objectName: "devFans"
                visible: screen.hasAccounts
                label: Texts.cap("dev_fans")
            }
            NumberField {
                id: researchField
                objectName: "devResearch"
                visible: screen.hasAccounts
                label: Texts.cap("dev_research_points")
            }

            Row {
                anchors.right: parent.right
                spacing: Theme.gap
                topPadding: Theme.unit
                KitButton {
                    objectName: "devCancel"
                    text: Texts.cap("cancel")
                    onClicked: screen.cancel()
                }
                ConfirmButton {
                    id: confirmButton
                    objectName: "devConfirm"
                    text: Texts.cap("confirm")
                    icon: "check"
                    onConfirmed: screen.confirm(balanceField.text, fansField.text, researchField.text)
                }
            }
        }
    }
}
