import QtQuick

// The pointer on a section menu's bar: hover, press, and a drag that starts once the pointer has moved a little,
// reported in the menu's units. It lets clicks through while the bar springs, which cannot be grabbed then.
MouseArea {
    id: grip
    required property var menu
    required property var bar
    property bool dragging: false
    property real lastX: 0
    property real startX: 0

    x: bar.x
    y: bar.y
    width: bar.width
    height: bar.height
    hoverEnabled: true
    preventStealing: true
    acceptedButtons: bar.interactive ? Qt.LeftButton : Qt.NoButton
    cursorShape: dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor

    function pointerX(mouse) {
        return mapToItem(menu, mouse.x, mouse.y).x;
    }
    function finish() {
        if (dragging) {
            dragging = false;
            menu.barDropped();
        }
        menu.barReleased();
    }

    onEntered: menu.barEntered()
    onExited: menu.barExited()
    onPressed: mouse => {
        startX = lastX = pointerX(mouse);
        menu.barPressed();
    }
    onPositionChanged: mouse => {
        if (!pressed)
            return;
        const now = pointerX(mouse);
        if (!dragging) {
            if (Math.abs(now - startX) < Qt.styleHints.startDragDistance)
                return;
            dragging = true;
            menu.barDragStarted();
            lastX = startX;
        }
        menu.barDragged(now - lastX);
        lastX = now;
    }
    onReleased: finish()
    onCanceled: finish()
}
