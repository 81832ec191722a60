import QtQuick
import Brannoch.Kit

// The waiting spinner. Its screen turns it and fades it; this only draws it.
Item {
    id: bar
    property real spin: 0
    implicitWidth: Theme.control
    implicitHeight: Theme.control

    Image {
        anchors.fill: parent
        source: "qrc:/pictures/spinner.svg"
        sourceSize.width: width
        sourceSize.height: height
        // The rules turn counter-clockwise for positive angles; the window turns clockwise.
        rotation: -bar.spin
    }
}
