import QtQuick
import Brannoch.Kit

// Every input control of the kit on one glass page, and a dialog over it, for the journeys and the screenshots.
Item {
    id: root
    anchors.fill: parent
    property int confirms: 0
    property int deletes: 0
    property int dialogConfirms: 0
    property int dialogCancels: 0
    property int holdStarts: 0
    property int holdEnds: 0
    property alias dialogOpen: dialog.visible
    property alias disablerShown: disabler.visible

    GlassPanel {
        id: page
        objectName: "inputPage"
        anchors.centerIn: parent
        width: 1040
        height: column.implicitHeight + 2 * Theme.gap * 2

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.gap * 2
            spacing: Theme.gap

            ButtonToggle {
                objectName: "toggle"
                width: parent.width
                text: Texts.cap("frame_counter")
            }
            Item {
                width: parent.width
                height: Theme.control
                KitText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.cap("graphics_preset")
                }
                ListButtonSelector {
                    objectName: "selector"
                    anchors.right: parent.right
                    width: 420
                    model: [Texts.cap("low"), Texts.cap("medium"), Texts.cap("high")]
                }
            }
            Item {
                width: parent.width
                height: Theme.control
                KitText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.cap("audio_sounds")
                }
                SmallSlider {
                    objectName: "slider"
                    anchors.right: parent.right
                    width: 420
                    value: 0.5
                }
            }
            Item {
                width: parent.width
                height: Theme.control
                KitText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.cap("dev_balance")
                }
                NumberField {
                    id: number
                    objectName: "number"
                    anchors.right: parent.right
                    width: 420
                }
            }
            Item {
                width: parent.width
                height: Theme.control
                Row {
                    spacing: Theme.gap
                    KitButton {
                        objectName: "closeButton"
                        icon: "close"
                        tooltip: Texts.cap("close")
                    }
                    KitButton {
                        objectName: "settingsButton"
                        icon: "settings"
                        tooltip: Texts.cap("settings")
                    }
                    HoldButton {
                        objectName: "hold"
                        icon: "fast_forward"
                        text: Texts.cap("time_fast")
                        onHoldStart: root.holdStarts += 1
                        onHoldEnd: root.holdEnds += 1
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap
                    DoubleClickButton {
                        objectName: "delete"
                        icon: "logout"
                        text: Texts.cap("quit")
                        onConfirmed: root.deletes += 1
                    }
                    ConfirmButton {
                        objectName: "confirm"
                        text: Texts.cap("confirm")
                        keyFields: [number.input]
                        onConfirmed: {
                            root.confirms += 1;
                            rearm();
                        }
                    }
                }
            }
        }
    }

    GlassPanel {
        id: dialog
        objectName: "inputDialog"
        visible: false
        anchors.centerIn: parent
        width: 640
        height: Theme.control + 4 * Theme.gap
        Row {
            anchors.centerIn: parent
            spacing: Theme.gap
            KitButton {
                objectName: "dialogCancel"
                text: Texts.cap("cancel")
                onClicked: root.dialogCancels += 1
            }
            KitButton {
                objectName: "dialogConfirm"
                filled: true
                text: Texts.cap("confirm")
                onClicked: root.dialogConfirms += 1
                KeyboardListener {
                    eventType: KeyboardListener.SubmitOrCancel
                }
            }
        }
    }
    KeyboardInputDisabler {
        id: disabler
        visible: false
    }
}
