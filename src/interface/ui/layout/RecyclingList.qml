import QtQuick
import Brannoch.Kit

// A long grid shown through a small pool of cells: only the rows in view and one more exist, and a cell that
// scrolls out is refilled for the one that scrolls in. Give it `count`, the cell size and a `delegate` with a
// `dataIndex` property (and, if it likes, a function `updateContent(dataIndex)`); `refresh()` refills the cells in
// view after the data changed, keeping the scroll position and whatever the cells are animating.
Flickable {
    id: list
    property alias count: pool.totalItems
    property alias columns: pool.columns
    property alias rowsVisible: pool.rowsVisible
    property alias cellWidth: pool.cellWidth
    property alias cellHeight: pool.cellHeight
    property alias spacingX: pool.spacingX
    property alias spacingY: pool.spacingY
    property Component delegate
    readonly property int poolSize: cells.count
    readonly property int shownCount: pool.activeCount

    signal refreshed

    function refresh() { refreshed() }

    contentWidth: width
    contentHeight: pool.contentHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    RecyclingListModel {
        id: pool
        scrollY: list.contentY
        viewportHeight: list.height
    }

    Repeater {
        id: cells
        model: pool
        delegate: Item {
            id: cell
            required property int dataIndex
            required property real itemX
            required property real itemY
            required property bool shown
            x: itemX
            y: itemY
            width: list.cellWidth
            height: list.cellHeight
            visible: shown

            function fill() {
                if (!content.item || !shown)
                    return
                content.item.dataIndex = dataIndex
                if (typeof content.item.updateContent === "function")
                    content.item.updateContent(dataIndex)
            }

            onDataIndexChanged: fill()
            onShownChanged: fill()

            Connections {
                target: list
                function onRefreshed() { cell.fill() }
            }

            Loader {
                id: content
                anchors.fill: parent
                sourceComponent: list.delegate
                onLoaded: cell.fill()
            }
        }
    }

    ScrollMark {
        objectName: "recyclingScrollBar"
        parent: list
        anchors.right: parent.right
        view: list
    }
}
