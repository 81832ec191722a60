import QtQuick
import Brannoch.Kit

// One chosen feature on the timeline page: a block with two typed inputs on its left and two outputs on its right,
// top and bottom. The player drags it from the grid onto the strip and along it; an output shows its type's colour
// while it meets the next block's input of the same type, and a dimmed red otherwise.
Item {
    id: block

    property var info: ({})
    property var portColours: []
    property real blockWidth: 210
    readonly property bool full: blockWidth > 300
    property real blockHeight: 200
    signal pressed(var block, real x, real y)
    signal moved(var block, real x, real y)
    signal released(var block, real x, real y)

    objectName: "timelineBlock"
    width: blockWidth
    height: blockHeight

    function colour(type, correct) {
        const base = portColours[type] || Theme.accent;
        return correct ? base : Qt.rgba(Theme.bad.r, Theme.bad.g, Theme.bad.b, 0.45);
    }

    Behavior on width {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        // The shadow of a held block.
        anchors.fill: card
        anchors.topMargin: Theme.unit
        anchors.leftMargin: Theme.unit
        radius: Theme.radiusInner
        color: Qt.rgba(0, 0, 0, 0.35)
        visible: block.info.dragging === true
    }
    GlassPanel {
        id: card
        anchors.fill: parent
        anchors.leftMargin: Theme.unit * 2
        anchors.rightMargin: Theme.unit * 2
        radius: Theme.radiusInner
        scale: block.info.dragging ? 1.04 : 1

        Behavior on scale {
            NumberAnimation {
                duration: Theme.fast
            }
        }

        Image {
            id: picture
            x: block.full ? Theme.unit * 3 : (card.width - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.unit * 10
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: block.info.icon ? "image://sprite/" + block.info.icon : ""
        }
        Column {
            anchors.left: picture.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 4
            anchors.verticalCenter: parent.verticalCenter
            opacity: block.full ? 1 : 0
            visible: opacity > 0
            spacing: Theme.unit / 2

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.fast
                }
            }
            KitText {
                objectName: "timelineBlockTitle"
                width: parent.width
                text: block.info.title || ""
                font.weight: Font.DemiBold
            }
            KitText {
                width: parent.width
                text: block.info.category || ""
                secondary: true
                font.pixelSize: Theme.sizeSmall
            }
        }
    }
    Repeater {
        // The ports: inputs on the left edge, outputs on the right, top then bottom.
        model: [{
                "left": true,
                "top": true,
                "type": block.info.inTop || 0,
                "correct": true
            }, {
                "left": true,
                "top": false,
                "type": block.info.inBottom || 0,
                "correct": true
            }, {
                "left": false,
                "top": true,
                "type": block.info.outTop || 0,
                "correct": block.info.outTopCorrect !== false
            }, {
                "left": false,
                "top": false,
                "type": block.info.outBottom || 0,
                "correct": block.info.outBottomCorrect !== false
            }]
        delegate: Rectangle {
            required property var modelData
            objectName: "timelinePort"
            width: Theme.unit * 1.75
            height: Theme.unit * 5
            radius: width / 2
            // Where the strip overlaps two blocks, an output and the next input sit side by side.
            x: modelData.left ? Theme.unit * 1.25 : block.width - Theme.unit * 3
            y: modelData.top ? block.height * 0.25 - height / 2 : block.height * 0.75 - height / 2
            color: block.colour(modelData.type, modelData.correct)
            border.width: 2
            border.color: Theme.ground

            Behavior on color {
                ColorAnimation {
                    duration: 100
                }
            }
        }
    }
    MouseArea {
        id: mouse
        objectName: "timelineBlockHandle"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        preventStealing: true
        onPressed: m => block.pressed(block, m.x, m.y)
        onPositionChanged: m => {
            if (pressed)
                block.moved(block, m.x, m.y);
        }
        onReleased: m => block.released(block, m.x, m.y)
        onCanceled: block.released(block, -1, -1)
    }
}
