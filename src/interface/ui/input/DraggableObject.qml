import QtQuick

// An area that reports the start, each movement and the end of a drag across it, with the pointer's position in
// the window.
MouseArea {
    id: area
    property bool dragging: false
    signal beginDrag(point position)
    signal dragged(point position)
    signal endDrag(point position)

    preventStealing: true
    onPressed: mouse => {
                   area.dragging = true;
                   area.beginDrag(area.mapToItem(null, mouse.x, mouse.y));
               }
    onPositionChanged: mouse => {
                           if (area.dragging)
                               area.dragged(area.mapToItem(null, mouse.x, mouse.y));
                       }
    onReleased: mouse => {
                    area.dragging = false;
                    area.endDrag(area.mapToItem(null, mouse.x, mouse.y));
                }
    onCanceled: area.dragging = false
}
