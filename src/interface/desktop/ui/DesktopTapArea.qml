import QtQuick
import Brannoch.Desktop

// The empty desk under the launcher: a tap opens or closes the ring, a long press in the bar layout returns to
// the main menu. A scene puts it below its other layers, so their controls take their own clicks.
MouseArea {
    property Desktop target

    objectName: "desktopTarget"
    onClicked: mouse => target.tap(mouse.x, mouse.y)
    onPressed: target.press()
    onReleased: target.release()
    onCanceled: target.release()
}
