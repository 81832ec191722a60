import QtQuick
import Brannoch.Kit
import Brannoch.Studio

// A card's figure that the office's bubbles fly into: it counts up to what arrives and swells while bubbles land.
// `counter` names which one it is (technology, design or bugs of the project, the console or the contract). Points
// taken away at once leave the figure as a bubble of their own, in the colour of a loss.
Item {
    id: root

    property alias counter: pool.counter
    property string icon: "icon.technology"
    property color tint: Theme.technology
    readonly property alias value: pool.value

    function setValue(value) {
        pool.setValue(value);
    }

    implicitWidth: row.implicitWidth
    implicitHeight: Theme.control

    BubbleCounterScreen {
        id: pool
        target: root
        // A bubble's seat lies 100 below the point where it pops up.
        onLost: text => {
            const bubble = lossTemplate.createObject(root, {
                seatX: root.width / 2, seatY: root.height / 2 - 100, label: text
            });
            bubble.finished.connect(() => {
                bubble.visible = false;
                bubble.destroy();
            });
            bubble.launch();
        }
    }

    Component {
        id: lossTemplate
        Bubble {
            objectName: "lossBubble"
            z: 1
            research: true
            colour: Theme.bad
            rise: Theme.control
            appear: 0.35
            wait: 0.9
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.unit
        scale: pool.swell

        Behavior on scale {
            NumberAnimation {
                duration: 100
                easing.type: Easing.OutQuad
            }
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "image://sprite/" + root.icon
            sourceSize.width: Theme.sizeHeading
            sourceSize.height: Theme.sizeHeading
            opacity: pool.imageOpacity
        }
        KitText {
            anchors.verticalCenter: parent.verticalCenter
            text: pool.value
            color: root.tint
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
    }
}
