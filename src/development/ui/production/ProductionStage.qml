import QtQuick
import Brannoch.Kit
import Brannoch.Development

// Production: the prototype's features to keep, the production features by category, then the development
// timeline, on which every chosen feature is dragged into the order of its making. The confirm pays production.
StagePanel {
    id: stage
    objectName: "productionStage"
    icon: "build"
    title: screen.title
    onOpened: screen.open()

    ProductionScreen {
        id: screen
        onShowRequested: stage.show()
    }

    // The colour of each port type: gameplay, visuals, narrative, polish.
    readonly property var portColours: [Theme.design, Theme.research, Theme.fans, Theme.money]

    function answer(refusal) {
        if (refusal === 0) {
            Feedback.click();
            return;
        }
        Feedback.error();
        if (refusal === 1)
            countLabel.pulse();
        else
            costLabel.pulse();
    }

    // The two choosing pages share the tiles, the summary and the buttons.
    Item {
        id: choosing
        anchors.fill: parent
        visible: opacity > 0
        opacity: screen.page < 2 ? 1 : 0
        x: screen.page < 2 ? 0 : -width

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

        SectionMenu {
            id: categories
            objectName: "productionCategories"
            anchors.left: parent.left
            anchors.top: parent.top
            visible: screen.page === 1
            tabWidth: Theme.unit * 22
            tabs: screen.categories
            onSectionSelected: section => {
                if (section !== screen.category) {
                    categoryFade.section = section;
                    categoryFade.restart();
                }
            }
        }
        KitText {
            id: pageHeading
            anchors.left: parent.left
            anchors.verticalCenter: categories.verticalCenter
            visible: screen.page === 0
            text: Texts.cap("production_keep_features")
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.DemiBold
        }
        SequentialAnimation {
            id: categoryFade
            property int section
            NumberAnimation {
                target: tiles
                property: "opacity"
                to: 0
                duration: Theme.normal
            }
            ScriptAction {
                script: screen.selectCategory(categoryFade.section)
            }
            NumberAnimation {
                target: tiles
                property: "opacity"
                to: 1
                duration: Theme.normal
            }
        }

        GridView {
            id: tiles
            objectName: "productionTiles"
            anchors.left: parent.left
            anchors.top: categories.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: back.top
            anchors.bottomMargin: Theme.gap
            width: cellWidth * 3
            clip: true
            cellWidth: Theme.unit * 38
            cellHeight: Theme.unit * 26
            model: screen.tiles.length
            delegate: FeatureTile {
                modelData: screen.tiles[index] || ({})
                onClicked: key => stage.answer(screen.tileClicked(key))
            }
        }
        KitText {
            anchors.centerIn: tiles
            visible: tiles.count === 0
            secondary: true
            text: Texts.cap("production_no_features")
        }

        GlassPanel {
            id: summary
            objectName: "productionSummary"
            anchors.left: tiles.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: back.top
            anchors.bottomMargin: Theme.gap

            Column {
                anchors.fill: parent
                anchors.margins: Theme.gap * 2
                spacing: Theme.gap

                Item {
                    width: parent.width
                    height: Theme.control
                    KitText {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.cap("features")
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.DemiBold
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.unit
                        Rectangle {
                            objectName: "productionBadge"
                            visible: screen.badgeText.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: badge.implicitWidth + Theme.unit * 2
                            height: Theme.unit * 4
                            radius: height / 2
                            color: Theme.research
                            KitText {
                                id: badge
                                anchors.centerIn: parent
                                text: screen.badgeText
                                color: Theme.accentText
                                font.pixelSize: Theme.sizeSmall
                                font.weight: Font.DemiBold
                            }
                        }
                        PulseLabel {
                            id: countLabel
                            objectName: "productionCount"
                            anchors.verticalCenter: parent.verticalCenter
                            text: screen.countText
                            font.pixelSize: Theme.sizeHeading
                        }
                    }
                }
                Row {
                    spacing: Theme.unit
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.sizeBody
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "image://sprite/icon.time"
                    }
                    KitText {
                        objectName: "productionDays"
                        text: screen.daysText
                    }
                }
                CustomProgressBar {
                    id: daysBar
                    width: parent.width
                    height: Theme.unit
                    graphic: Theme.caution
                }
                Row {
                    spacing: Theme.unit
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.sizeBody
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "image://sprite/icon.money"
                    }
                    PulseLabel {
                        id: costLabel
                        objectName: "productionCost"
                        text: screen.costText
                        baseColor: screen.costTooHigh ? Qt.rgba(1, 100 / 255, 100 / 255, 1) : Theme.text
                    }
                    KitText {
                        text: screen.balanceText
                        secondary: true
                    }
                }
                CustomProgressBar {
                    id: costBar
                    width: parent.width
                    height: Theme.unit
                    graphic: Theme.money
                }
                Connections {
                    target: screen
                    function onChanged() {
                        daysBar.valueTransition(screen.daysBar, 0.25, 0);
                        costBar.valueTransition(screen.costBar, 0.25, 0);
                        compatibilityBar.valueTransition(screen.compatibility / 100, 0.25, 0);
                    }
                }
                Column {
                    visible: screen.page === 0
                    width: parent.width
                    spacing: Theme.unit
                    KitText {
                        objectName: "productionCompatibility"
                        text: Texts.cap("compatibility") + ": " + screen.compatibility + "%"
                    }
                    CustomProgressBar {
                        id: compatibilityBar
                        width: parent.width
                        height: Theme.unit
                        graphic: screen.compatibilityColor
                    }
                }
                ButtonToggle {
                    id: infoToggle
                    objectName: "gameInfoToggle"
                    text: Texts.cap("game_info")
                }
                Column {
                    objectName: "gameInfo"
                    width: parent.width
                    spacing: Theme.unit
                    opacity: infoToggle.selected ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        NumberAnimation {
                            duration: Theme.normal
                        }
                    }
                    KitText {
                        width: parent.width
                        text: screen.gameTitle
                        font.weight: Font.DemiBold
                    }
                    Flow {
                        width: parent.width
                        spacing: Theme.unit
                        Repeater {
                            model: screen.gameTags
                            delegate: Rectangle {
                                required property var modelData
                                width: chip.implicitWidth + Theme.unit * 7
                                height: Theme.unit * 5
                                radius: height / 2
                                color: Theme.glassInner
                                Image {
                                    x: Theme.unit
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Theme.sizeBody
                                    height: width
                                    sourceSize.width: width
                                    sourceSize.height: height
                                    source: "image://sprite/" + modelData.icon
                                }
                                KitText {
                                    id: chip
                                    x: Theme.unit * 5
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.title
                                    font.pixelSize: Theme.sizeSmall
                                }
                            }
                        }
                    }
                }
            }
        }
        KitButton {
            id: back
            objectName: "productionBack"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            visible: screen.page === 1
            icon: "arrow_back"
            text: Texts.cap("back")
            onClicked: {
                Feedback.click();
                screen.back();
            }
        }
        KitButton {
            objectName: "productionContinue"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            filled: true
            icon: "arrow_forward"
            text: Texts.cap(screen.page === 0 ? "continue" : "confirm")
            opacity: screen.canContinue ? 1 : 0.2
            onClicked: stage.answer(screen.continueClicked())
        }
    }

    // The development timeline.
    Item {
        id: timelinePage
        objectName: "timelinePage"
        anchors.fill: parent
        visible: opacity > 0
        opacity: screen.page === 2 ? 1 : 0
        x: screen.page === 2 ? 0 : width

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
            const centre = dragLayer.mapToItem(stripContent, dragX + screen.elementWidth / 2, dragY);
            const inside = overStrip();
            const p = dragLayer.mapToItem(stripView, pointerX, pointerY);
            scrollDirection = !inside ? 0 : p.x < screen.scrollEdge ? -1 : p.x > stripView.width - screen.scrollEdge ? 1 : 0;
            screen.drag(centre.x, inside);
        }
        function begin(block, mx, my) {
            if (!screen.beginDrag(block.info.key))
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
            screen.endDrag(inside);
            if (inside)
                Feedback.click();
        }

        Timer {
            // Held near either end of the strip, the strip scrolls on.
            interval: 16
            repeat: true
            running: timelinePage.held !== null && timelinePage.scrollDirection !== 0
            onTriggered: {
                const step = stripView.width * screen.scrollSpeed * interval / 1000 * timelinePage.scrollDirection;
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
            onToggled: on => screen.setFullView(on)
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
                contentWidth: Math.max(width, screen.gridWidth)
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                interactive: timelinePage.held === null
                onHeightChanged: screen.setGridHeight(height)
                Component.onCompleted: screen.setGridHeight(height)

                Item {
                    id: gridContent
                    x: Math.max(0, (gridView.width - screen.gridWidth) / 2)
                    width: screen.gridWidth
                    height: gridView.height
                }
            }
            KitText {
                anchors.centerIn: parent
                visible: screen.timelineReady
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
                contentWidth: Math.max(width, screen.stripWidth)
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
                        x: screen.markerX - width / 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: screen.elementWidth - Theme.unit * 4
                        height: 200
                        radius: Theme.radiusInner
                        color: Qt.rgba(0.69, 0.94, 1.0, 0.10)
                        border.width: 2
                        border.color: Theme.accent
                        opacity: screen.markerShown ? 1 : 0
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
                visible: screen.stripWidth < 100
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
            model: screen.blockCount
            delegate: TimelineBlock {
                id: block
                required property int index
                info: screen.blocks[index] || ({})
                portColours: stage.portColours
                blockWidth: screen.elementWidth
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
                model: screen.timelineValues
                delegate: Row {
                    required property var modelData
                    required property int index
                    spacing: Theme.unit
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.unit * 2
                        height: width
                        radius: width / 2
                        color: stage.portColours[index]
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
                screen.back();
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
            opacity: screen.timelineReady ? 1 : 0.2
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
            onClicked: {
                if (screen.confirmTimeline())
                    Feedback.click();
                else
                    Feedback.error();
            }
        }
    }
}
