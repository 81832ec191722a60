import QtQuick
import Brannoch.Kit

// The thin mark beside a view that scrolls: where the view stands in what it holds, and how much of it shows. It
// shows only while there is more than the view's height. Stand it beside the view, in the view's parent, or in the
// view itself (`parent: view`, not among its contents).
Rectangle {
    id: mark
    property Flickable view: null

    visible: view !== null && view.visible && view.contentHeight > view.height
    y: view ? (parent === view ? 0 : view.y) + view.visibleArea.yPosition * view.height : 0
    width: Theme.unit / 2
    height: view ? Math.max(Theme.unit * 4, view.visibleArea.heightRatio * view.height) : 0
    radius: width / 2
    color: Theme.textSecondary
    opacity: view && view.moving ? 0.9 : 0.4
}
