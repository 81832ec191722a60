import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The development timeline: every chosen feature is dragged from the grid onto the strip, into the order of its
// making; held near either end, the strip scrolls on.
Item {
    id: timelinePage
    required property ProductionScreen screen
    // The colour of each port type: gameplay, visuals, narrative, polish.
    required property var portColours
    objectName: "timelinePage"
    anchors.fill: parent
    visible: opacity > 0
    opacity: timelinePage.screen.page === 2 ? 1 : 0
    x: timelinePage.screen.page === 2 ? 0 : width

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
        }
    }
    Behavior on x {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutCubic
        }
    }

    property var held: null
    property real grabX: 0
    property real grabY: 0
    property real dragX: 0
    property real dragY: 0
    property real pointerX: 0
    property real pointerY: 0
    // -1 scrolls toward the start, 1 toward the end, 0 not at all.
    property int scrollDirection: 0

    function overStrip() {
        const p = dragLayer.mapToItem(stripView, pointerX, pointerY);
        return p.x >= 0 && p.y >= 0 && p.x <= stripView.width && p.y <= stripView.height;
    }
    function report() {
        const centre = dragLayer.mapToItem(stripContent, dragX + timelinePage.screen.elementWidth / 2, dragY);
        const inside = overStrip();
        const p = dragLayer.mapToItem(stripView, pointerX, pointerY);
        scrollDirection = !inside ? 0 : p.x < timelinePage.screen.scrollEdge ? -1 : p.x > stripView.width - timelinePage.screen.scrollEdge ? 1 : 0;
        timelinePage.screen.drag(centre.x, inside);
    }
    function begin(block, mx, my) {
        if (!timelinePage.screen.beginDrag(block.info.key))
            return;
        const p = block.mapToItem(dragLayer, 0, 0);
        grabX = mx;
        grabY = my;
        dragX = p.x;
        dragY = p.y;
        pointerX = p.x + mx;
        pointerY = p.y + my;
        held = block;
    }
    function move(block, mx, my) {
        if (held !== block)
            return;
        const p = block.mapToItem(dragLayer, mx, my);
        pointerX = p.x;
        pointerY = p.y;
        dragX = pointerX - grabX;
        dragY = pointerY - grabY;
        report();
    }
    function release(block) {
        if (held !== block)
            return;
        const inside = overStrip();
        held = null;
        scrollDirection = 0;
        timelinePage.screen.endDrag(inside);
        if (inside)
            Feedback.click();
    }

    Timer {
        // Held near either end of the strip, the strip scrolls on.
        interval: 16
        repeat: true
        running: timelinePage.held !== null && timelinePage.scrollDirection !== 0
        onTriggered: {
            const step = stripView.width * timelinePage.screen.scrollSpeed * interval / 1000 * timelinePage.scrollDirection;
            stripView.contentX = Math.max(0, Math.min(stripView.contentWidth - stripView.width, stripView.contentX + step));
            timelinePage.report();
        }
    }

    KitText {
        id: timelineHeading
        anchors.left: parent.left
        anchors.top: parent.top
        text: Texts.cap("timeline_hint")
        secondary: true
    }
    ButtonToggle {
        objectName: "timelineFullView"
        anchors.right: parent.right
        anchors.verticalCenter: timelineHeading.verticalCenter
        text: Texts.cap("timeline_full_view")
        onToggled: on => timelinePage.screen.setFullView(on)
    }

    GlassPanel {
        id: gridPanel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: timelineHeading.bottom
        anchors.topMargin: Theme.unit * 2
        anchors.bottom: stripPanel.top
        anchors.bottomMargin: Theme.unit * 2

        Flickable {
            id: gridView
            objectName: "timelineGrid"
            anchors.fill: parent
            clip: true
            // The rules lay the grid out in their own widths; wider than the panel (the full view at a large
            // interface scale), it is drawn smaller to fit, and a picked-up block takes the strip's size again.
            readonly property real fit: Math.min(1, width / Math.max(1, timelinePage.screen.gridWidth))
            contentWidth: width
            contentHeight: height
            interactive: false
            onHeightChanged: timelinePage.screen.setGridHeight(height)
            Component.onCompleted: timelinePage.screen.setGridHeight(height)

            Item {
                id: gridContent
                x: Math.max(0, (gridView.width - timelinePage.screen.gridWidth) / 2)
                width: timelinePage.screen.gridWidth
                height: gridView.height
                scale: gridView.fit
                transformOrigin: Item.Left
            }
        }
        KitText {
            anchors.centerIn: parent
            visible: timelinePage.screen.timelineReady
            secondary: true
            text: Texts.cap("timeline_all_placed")
        }
    }

    GlassPanel {
        id: stripPanel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: timelineConfirm.top
        anchors.bottomMargin: Theme.unit * 2
        height: Theme.unit * 29

        Flickable {
            id: stripView
            objectName: "timelineStrip"
            anchors.fill: parent
            clip: true
            contentWidth: Math.max(width, timelinePage.screen.stripWidth)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            interactive: timelinePage.held === null

            Item {
                id: stripContent
                width: stripView.contentWidth
                height: stripView.height

                Rectangle {
                    // Where the held block would land.
                    objectName: "timelineMarker"
                    x: timelinePage.screen.markerX - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: timelinePage.screen.elementWidth - Theme.unit * 4
                    height: 200
                    radius: Theme.radiusInner
                    color: Qt.rgba(0.69, 0.94, 1.0, 0.10)
                    border.width: 2
                    border.color: Theme.accent
                    opacity: timelinePage.screen.markerShown ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        NumberAnimation {
                            duration: Theme.normal
                        }
                    }
                    Behavior on x {
                        NumberAnimation {
                            duration: Theme.normal
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }
        }
        KitText {
            anchors.centerIn: parent
            visible: timelinePage.screen.stripWidth < 100
            secondary: true
            text: Texts.cap("timeline_drop_here")
        }
    }

    // Held blocks move over everything on the page.
    Item {
        id: dragLayer
        anchors.fill: parent
        z: 2
    }

    // The blocks move between the grid, the strip and the drag layer, so no one parent makes them.
    Instantiator {
        model: timelinePage.screen.blockCount
        delegate: TimelineBlock {
            id: block
            required property int index
            info: timelinePage.screen.blocks[index] || ({})
            portColours: timelinePage.portColours
            blockWidth: timelinePage.screen.elementWidth
            readonly property bool held: info.dragging === true
            parent: held ? dragLayer : info.onStrip ? stripContent : gridContent
            x: held ? timelinePage.dragX : (info.x || 0) - blockWidth / 2
            y: held ? timelinePage.dragY : info.onStrip ? (stripContent.height - height) / 2
                : gridContent.height / 2 + (info.y || 0) - height / 2
            Behavior on x {
                enabled: !block.held
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.OutCubic
                }
            }
            Behavior on y {
                enabled: !block.held
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.OutCubic
                }
            }
            onPressed: (b, mx, my) => timelinePage.begin(b, mx, my)
            onMoved: (b, mx, my) => timelinePage.move(b, mx, my)
            onReleased: b => timelinePage.release(b)
        }
    }

    Row {
        objectName: "timelineValues"
        anchors.left: parent.left
        anchors.verticalCenter: timelineConfirm.verticalCenter
        spacing: Theme.gap * 2
        Repeater {
            model: timelinePage.screen.timelineValues
            delegate: Row {
                required property var modelData
                required property int index
                spacing: Theme.unit
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.unit * 2
                    height: width
                    radius: width / 2
                    color: timelinePage.portColours[index]
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.sizeBody
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    source: "image://sprite/" + modelData.icon
                }
                KitText {
                    objectName: "timelineValue"
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.title + " " + modelData.text
                    color: modelData.value > 0 ? Theme.money : modelData.value < 0 ? Theme.bad : Theme.text
                }
            }
        }
    }
    KitButton {
        objectName: "timelineBack"
        anchors.right: timelineConfirm.left
        anchors.rightMargin: Theme.gap
        anchors.bottom: parent.bottom
        icon: "arrow_back"
        text: Texts.cap("back")
        onClicked: {
            Feedback.click();
            timelinePage.screen.back();
        }
    }
    KitButton {
        id: timelineConfirm
        objectName: "timelineConfirm"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        filled: true
        icon: "check"
        text: Texts.cap("confirm")
        opacity: timelinePage.screen.timelineReady ? 1 : 0.2
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }
        onClicked: {
            if (timelinePage.screen.confirmTimeline())
                Feedback.click();
            else
                Feedback.error();
        }
    }
}
