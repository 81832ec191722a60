import QtQuick
import Brannoch.Kit

// The picture picker of the logo editor: every picture a layer or the background can show, in titled rows. The
// rows are built on the first opening and kept; each picture loads in the background, so opening never stalls,
// and its button lights up once the picture has arrived.
Item {
    id: picker
    required property LogoEditorScreen screen
    readonly property int buttonSize: Theme.control * 2

    visible: opacity > 0
    opacity: picker.screen.pickerShown ? 1 : 0
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            onClicked: picker.screen.closePicker()
            onWheel: event => event.accepted = true
        }
    }
    Rectangle {
        anchors.fill: panel
        radius: Theme.radius
        color: Theme.ground
    }
    GlassPanel {
        id: panel
        objectName: "logoPicker"
        anchors.centerIn: parent
        width: Theme.control * 24
        // A margin around it on the smaller canvas of a large interface scale; the pictures scroll.
        height: Math.min(Theme.control * 16, parent.height - Theme.gap * 4)
        elevation: 1
        MouseArea {
            anchors.fill: parent
        }
        KitText {
            id: heading
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 3 * Theme.gap - close.width
            height: Theme.control
            verticalAlignment: Text.AlignVCenter
            text: Texts.cap("logo_picker_title")
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
        KitButton {
            id: close
            objectName: "logoPickerClose"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            y: Theme.gap
            icon: "close"
            tooltip: Texts.cap("logo_close")
            onClicked: picker.screen.closePicker()
            KeyboardListener {
                eventType: KeyboardListener.Cancel
            }
        }
        Loader {
            id: rows
            anchors.top: heading.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            // Built in the background at the first opening, over as many frames as it takes, then kept.
            active: false
            asynchronous: true
            Connections {
                target: picker.screen
                function onPickerChanged() {
                    if (picker.screen.pickerShown)
                        rows.active = true;
                }
            }
            sourceComponent: Flickable {
                id: scroll
                objectName: "logoPickerScroll"
                clip: true
                contentHeight: column.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: column
                    width: scroll.width
                    spacing: Theme.gap
                    Repeater {
                        model: picker.screen.categories
                        Column {
                            id: category
                            required property var modelData
                            width: column.width
                            spacing: Theme.unit * 2
                            visible: category.modelData.sprites.length > 0
                            KitText {
                                text: category.modelData.title
                                font.pixelSize: Theme.sizeBody
                                font.weight: Font.DemiBold
                            }
                            Flow {
                                width: parent.width
                                spacing: Theme.unit * 2
                                Repeater {
                                    model: category.modelData.sprites
                                    Rectangle {
                                        id: button
                                        required property string modelData
                                        objectName: "logoSprite_" + modelData
                                        width: picker.buttonSize
                                        height: picker.buttonSize
                                        radius: Theme.radiusInner
                                        color: mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glassInner
                                        border.width: mouse.containsMouse ? 2 : 1
                                        border.color: mouse.containsMouse ? Theme.accent : Theme.edgeBottom
                                        Image {
                                            id: picture
                                            anchors.fill: parent
                                            anchors.margins: Theme.unit * 2
                                            sourceSize.width: width
                                            sourceSize.height: height
                                            fillMode: Image.PreserveAspectFit
                                            asynchronous: true
                                            source: "image://sprite/" + button.modelData
                                            opacity: picture.status === Image.Ready ? 1 : 0
                                            Behavior on opacity {
                                                NumberAnimation {
                                                    duration: Theme.fast
                                                }
                                            }
                                        }
                                        MouseArea {
                                            id: mouse
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: {
                                                Feedback.click();
                                                picker.screen.selectSprite(button.modelData);
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
