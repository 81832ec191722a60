import QtQuick
import Brannoch.Kit

// The button of a costly or destructive action (delete, sell, fire): the first click only arms it and it glows red
// while armed; a second click within that time acts. Without `colorCue` it stays plain and accepts every further
// click of the armed second.
KitButton {
    id: button
    property bool colorCue: true
    readonly property bool armed: confirm.armed
    signal confirmed

    onClicked: confirm.click()

    Rectangle {
        id: tint
        objectName: button.objectName + "Tint"
        // Under the face, so the label stays bright while the glass glows.
        z: -1
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(Theme.bad.r, Theme.bad.g, Theme.bad.b, 0)
        border.width: 1.5
        border.color: Qt.rgba(Theme.bad.r, Theme.bad.g, Theme.bad.b, tint.color.a)
    }
    DoubleClick {
        id: confirm
        colorAnimation: button.colorCue
        target: tint
        armedColor: Qt.rgba(Theme.bad.r, Theme.bad.g, Theme.bad.b, 0.45)
        onDoubleClicked: button.confirmed()
    }
}
