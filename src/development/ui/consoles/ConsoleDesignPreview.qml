import QtQuick
import Brannoch.Kit
import Brannoch.Development

// A console's picture: its body and, for a home console, its gamepad in front of it at the lower right, each of
// up to three stacked layers in the console's colours. `layers` lists the six layers (body background, main,
// additional, then the gamepad's) as maps of `shown`, `sprite` and `tint`.
Item {
    id: preview
    objectName: "consoleDesignPreview"
    readonly property bool consoleDesignPreview: true
    property var layers: []
    readonly property bool withGamepad: layers.length === 6 && layers[4].shown
    // Every layer is drawn on the same 256 x 160 canvas.
    readonly property real aspect: 1.6

    implicitWidth: 640
    implicitHeight: 400

    Item {
        id: body
        readonly property real share: preview.withGamepad ? 0.8 : 1
        width: Math.min(preview.width * share, preview.height * share * preview.aspect)
        height: width / preview.aspect
        x: preview.withGamepad ? 0 : (preview.width - width) / 2
        y: preview.withGamepad ? 0 : (preview.height - height) / 2

        Repeater {
            model: 3
            ConsoleSprite {
                required property int index
                readonly property var entry: preview.layers.length > index ? preview.layers[index] : null
                objectName: "consoleLayer" + index
                anchors.fill: parent
                visible: entry !== null && entry.shown
                sprite: entry ? entry.sprite : ""
                tint: entry ? entry.tint : Theme.text
            }
        }
    }
    Item {
        id: gamepad
        visible: preview.withGamepad
        width: body.width * 0.6
        height: width / preview.aspect
        x: preview.width - width
        y: Math.min(preview.height, body.height * 1.25) - height

        Repeater {
            model: 3
            ConsoleSprite {
                required property int index
                readonly property var entry: preview.layers.length > index + 3 ? preview.layers[index + 3] : null
                objectName: "consoleLayer" + (index + 3)
                anchors.fill: parent
                visible: entry !== null && entry.shown
                sprite: entry ? entry.sprite : ""
                tint: entry ? entry.tint : Theme.text
            }
        }
    }
}
