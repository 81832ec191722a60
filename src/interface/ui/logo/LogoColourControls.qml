import QtQuick
import Brannoch.Kit

// The colouring of a layer or of the background: one colour, a two-colour gradient at an angle, or four corner
// colours (bottom-left, top-left, top-right, bottom-right). `colours` is the screen's map of the controls; each
// signal is a change the player made.
Column {
    id: controls
    property var colours: ({})
    readonly property int choice: controls.colours.choice ?? 0
    signal chose(int choice)
    signal singlePicked(color colour)
    signal gradientPicked(int entry, color colour)
    signal anglePicked(real value)
    signal cornerPicked(int entry, color colour)

    spacing: Theme.unit * 2

    Row {
        spacing: Theme.gap
        KitText {
            width: Theme.control * 3
            height: Theme.control
            verticalAlignment: Text.AlignVCenter
            text: Texts.cap("logo_colouring")
            secondary: true
        }
        ListButtonSelector {
            objectName: controls.objectName + "Choice"
            width: Theme.control * 7
            model: [Texts.cap("logo_colouring_single"), Texts.cap("logo_colouring_gradient"), Texts.cap("logo_colouring_corners")]
            selectedItem: controls.choice
            onSelected: item => {
                            if (item !== controls.choice)
                                controls.chose(item);
                        }
        }
    }
    Row {
        visible: controls.choice === 0
        spacing: Theme.gap
        Item {
            width: Theme.control * 3
            height: 1
        }
        ColourButton {
            objectName: controls.objectName + "Single"
            color: controls.colours.single ?? Theme.text
            onColorChangedEvent: c => controls.singlePicked(c)
        }
    }
    Column {
        visible: controls.choice === 1
        spacing: Theme.unit * 2
        Row {
            spacing: Theme.gap
            Item {
                width: Theme.control * 3
                height: 1
            }
            Repeater {
                model: 2
                ColourButton {
                    id: stop
                    required property int index
                    objectName: controls.objectName + "Gradient" + index
                    color: controls.colours.gradient ? controls.colours.gradient[index] : Theme.text
                    onColorChangedEvent: c => controls.gradientPicked(stop.index, c)
                }
            }
        }
        Row {
            spacing: Theme.gap
            KitText {
                width: Theme.control * 3
                height: Theme.control
                verticalAlignment: Text.AlignVCenter
                text: Texts.cap("logo_angle")
                secondary: true
            }
            SmallSlider {
                objectName: controls.objectName + "Angle"
                width: Theme.control * 6
                value: controls.colours.angleValue ?? 0.5
                onMoved: value => controls.anglePicked(value)
            }
            KitText {
                width: Theme.control * 2
                height: Theme.control
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                text: controls.colours.angleText ?? ""
            }
        }
    }
    Row {
        visible: controls.choice === 2
        spacing: Theme.gap
        Item {
            width: Theme.control * 3
            height: 1
        }
        // Shown as they sit on the graphic: top-left and top-right above bottom-left and bottom-right.
        Grid {
            columns: 2
            spacing: Theme.unit * 2
            Repeater {
                model: [1, 2, 0, 3]
                ColourButton {
                    id: corner
                    required property int modelData
                    objectName: controls.objectName + "Corner" + modelData
                    color: controls.colours.corners ? controls.colours.corners[modelData] : Theme.text
                    tooltip: Texts.cap("logo_corner_" + modelData)
                    onColorChangedEvent: c => controls.cornerPicked(corner.modelData, c)
                }
            }
        }
    }
}
