import QtQuick
import Brannoch.Kit

// The logo editor's canvas, 1000 logo units square: the logo over a checker that shows where it is see-through,
// the grid, the centre lines that light up when a layer snaps to them, and the layers' handles. A layer moved past
// the canvas keeps its frame and handles within the board, clear of the aids around it; the inspector's fields
// reach what is cut off.
Rectangle {
    id: board
    required property LogoEditorScreen screen
    property bool gridShown: false
    /// Lights the centre line that a layer just snapped to.
    function flash(vertical: bool) {
        (vertical ? verticalLine : horizontalLine).flash();
    }
    radius: Theme.radiusInner
    clip: true
    color: Theme.glassInner
    border.width: 1
    border.color: Theme.edgeBottom
    // A checker under the logo shows where it is see-through.
    Grid {
        anchors.fill: canvasArea
        columns: 8
        Repeater {
            model: 64
            Rectangle {
                required property int index
                width: canvasArea.width / 8
                height: canvasArea.height / 8
                color: (Math.floor(index / 8) + index) % 2 === 0 ? Theme.glass : "transparent"
            }
        }
    }
    Item {
        id: canvasArea
        objectName: "logoEditorCanvas"
        anchors.fill: parent
        anchors.margins: Theme.gap
        MouseArea {
            anchors.fill: parent
            onClicked: board.screen.deselect()
        }
        LogoImage {
            objectName: "logoEditorImage"
            anchors.fill: parent
            logo: board.screen.logo
        }
        Item {
            id: grid
            anchors.fill: parent
            visible: board.gridShown
            Repeater {
                model: 9
                Rectangle {
                    required property int index
                    x: canvasArea.width * (index + 1) / 10
                    width: 1
                    height: canvasArea.height
                    color: Theme.edgeTop
                }
            }
            Repeater {
                model: 9
                Rectangle {
                    required property int index
                    y: canvasArea.height * (index + 1) / 10
                    width: canvasArea.width
                    height: 1
                    color: Theme.edgeTop
                }
            }
        }
        component CentreLine: Rectangle {
            id: line
            function flash() {
                fade.restart();
            }
            color: Theme.edgeBottom
            SequentialAnimation {
                id: fade
                ColorAnimation {
                    target: line
                    property: "color"
                    to: Theme.accent
                    duration: Theme.normal
                }
                PauseAnimation {
                    duration: Theme.normal
                }
                ColorAnimation {
                    target: line
                    property: "color"
                    to: Theme.edgeBottom
                    duration: Theme.normal
                }
            }
        }
        CentreLine {
            id: verticalLine
            objectName: "logoVerticalLine"
            x: canvasArea.width / 2 - 1
            width: 2
            height: canvasArea.height
        }
        CentreLine {
            id: horizontalLine
            objectName: "logoHorizontalLine"
            y: canvasArea.height / 2 - 1
            width: canvasArea.width
            height: 2
        }
        // Counted, not listed: a change to a layer keeps its frame, so a drag goes on while it changes.
        Repeater {
            model: board.screen.layers.length
            LogoLayerFrame {
                screen: board.screen
                canvas: canvasArea
                entry: board.screen.layers[index] ?? ({})
            }
        }
    }
}
