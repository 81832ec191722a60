import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The game project's card: the title with the stage's percent, the stage with running dots, one bar per stage, the
// design, technology and bug counters that the office's bubbles fly into, the aspect bars from pre-production on,
// the hype of an announced game and, when the game is done, the release button.
CardFrame {
    id: card
    objectName: "projectCard"

    shown: screen.shown

    DevelopmentPanelScreen {
        id: screen
        onMoved: animated => {
            if (!animated)
                card.settle();
            card.move(animated);
        }
        onPopIn: {
            card.popIn();
            card.move(false);
        }
        onShrinkAway: card.shrinkAway()
        onAspectsPanel: expanded => {
            card.move(false);
            card.playAspects(expanded);
        }
        onHypePanel: shown => {
            if (shown) {
                hypeRow.scale = 0;
                hypePop.restart();
            }
        }
    }

    // The stage bars as the screen last told them, read once for the four bars rather than once by each.
    readonly property var stageBarStates: screen.bars
    readonly property int stageBarSlots: screen.barSlots
    readonly property var aspectColours: [Theme.money, Theme.technology, Theme.design, Theme.research]
    readonly property var aspectKeys: ["card_gameplay", "card_visuals", "card_narrative", "card_polish"]

    function move(animated) {
        const bars = screen.bars;
        for (let i = 0; i < stageBars.count && i < bars.length; ++i) {
            const bar = stageBars.itemAt(i);
            if (animated)
                bar.valueTransition(bars[i].value, 0.25);
            else
                bar.setValue(bars[i].value);
        }
        const aspects = screen.aspects;
        for (let j = 0; j < smallAspects.count && j < aspects.length; ++j) {
            const small = smallAspects.itemAt(j);
            const big = bigAspects.itemAt(j).bar;
            if (animated && screen.aspectsShown) {
                small.valueTransition(aspects[j], 0.25);
                big.valueTransition(aspects[j], 0.25);
            } else {
                small.setValue(aspects[j]);
                big.setValue(aspects[j]);
            }
        }
        if (animated)
            hypeBar.valueTransition(screen.hype, 0.25);
        else
            hypeBar.setValue(screen.hype);
    }

    // The opened bars fade in one after another; the small ones pop back in the same way.
    function playAspects(expanded) {
        for (let i = 0; i < 4; ++i) {
            if (expanded)
                bigAspects.itemAt(i).play();
            else
                smallAspects.itemAt(i).play();
        }
    }

    Component.onCompleted: move(false)

    Column {
        width: parent.width
        spacing: Theme.unit * 2

        Column {
            width: parent.width
            spacing: Theme.unit / 2
            KitText {
                objectName: "projectCardTitle"
                width: parent.width
                text: screen.title
                textFormat: Text.PlainText
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
            }
            KitText {
                objectName: "projectCardStatus"
                width: parent.width
                text: screen.status
                textFormat: Text.PlainText
                secondary: !screen.paused
                color: screen.paused ? Theme.caution : screen.done ? Theme.money : Theme.textSecondary
                font.pixelSize: Theme.sizeSmall
            }
        }

        // One bar per stage; post-production gets its own once the game is in it.
        Row {
            id: stageRow
            objectName: "projectCardStages"
            width: parent.width
            height: Theme.unit * 1.5
            spacing: Theme.unit
            visible: !screen.finishing
            Repeater {
                id: stageBars
                model: 4
                CustomProgressBar {
                    required property int index
                    readonly property var slot: card.stageBarStates[index]
                    visible: slot ? slot.holder : false
                    width: (stageRow.width - (card.stageBarSlots - 1) * stageRow.spacing) / card.stageBarSlots
                    height: stageRow.height
                    type: CustomProgressBar.ScalableStaticSizeUnbound
                    opacity: slot && slot.shown ? 1 : 0.7
                    Behavior on opacity {
                        NumberAnimation {
                            duration: Theme.normal
                        }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: Theme.unit * 2
            readonly property real tileWidth: (width - 2 * spacing) / 3
            CounterTile {
                objectName: "projectDesign"
                width: parent.tileWidth
                counter: 1
                icon: "icon.design"
                tint: Theme.design
                label: Texts.cap("card_design")
            }
            CounterTile {
                objectName: "projectTechnology"
                width: parent.tileWidth
                counter: 0
                icon: "icon.technology"
                tint: Theme.technology
                label: Texts.cap("card_technology")
            }
            CounterTile {
                objectName: "projectBugs"
                width: parent.tileWidth
                counter: 2
                icon: "icon.bugs"
                tint: Theme.bad
                label: Texts.cap("card_bugs")
            }
        }

        // The four aspects: small bars in a row, or labelled rows when the player opens them.
        Item {
            id: aspectsArea
            objectName: "projectAspects"
            visible: screen.aspectsShown
            width: parent.width
            height: screen.aspectsExpanded ? bigColumn.height : Theme.control

            Row {
                id: smallRow
                visible: !screen.aspectsExpanded
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Theme.control
                spacing: Theme.unit * 1.5
                Repeater {
                    id: smallAspects
                    model: 4
                    CustomProgressBar {
                        id: smallBar
                        required property int index
                        function play() {
                            smallBar.scale = 0;
                            smallPop.restart();
                        }
                        width: (smallRow.width - 3 * smallRow.spacing) / 4
                        height: Theme.unit
                        graphic: card.aspectColours[index]
                        SequentialAnimation {
                            id: smallPop
                            PauseAnimation {
                                duration: 200 + 100 * smallBar.index
                            }
                            NumberAnimation {
                                target: smallBar
                                property: "scale"
                                to: 1
                                duration: Theme.normal
                                easing.type: Easing.OutBack
                            }
                        }
                    }
                }
            }
            Column {
                id: bigColumn
                visible: screen.aspectsExpanded
                width: parent.width - Theme.control
                spacing: Theme.unit
                Repeater {
                    id: bigAspects
                    model: 4
                    Row {
                        id: aspectRow
                        required property int index
                        property alias bar: aspectBar
                        function play() {
                            aspectRow.opacity = 0;
                            fadeIn.restart();
                        }
                        width: bigColumn.width
                        height: Theme.unit * 4
                        spacing: Theme.unit * 2
                        KitText {
                            id: aspectName
                            width: 140
                            anchors.verticalCenter: parent.verticalCenter
                            secondary: true
                            font.pixelSize: Theme.sizeSmall
                            text: Texts.cap(card.aspectKeys[aspectRow.index])
                        }
                        CustomProgressBar {
                            id: aspectBar
                            anchors.verticalCenter: parent.verticalCenter
                            width: aspectRow.width - aspectName.width - aspectRow.spacing
                            height: Theme.unit * 1.5
                            graphic: card.aspectColours[aspectRow.index]
                        }
                        SequentialAnimation {
                            id: fadeIn
                            PauseAnimation {
                                duration: 200 + 100 * aspectRow.index
                            }
                            NumberAnimation {
                                target: aspectRow
                                property: "opacity"
                                to: 1
                                duration: Theme.normal
                            }
                        }
                    }
                }
            }
            Icon {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: (Theme.control - height) / 2
                width: Theme.control * 0.75
                height: width
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                name: screen.aspectsExpanded ? "unfold_less" : "unfold_more"
                color: aspectsMouse.containsMouse ? Theme.text : Theme.textSecondary
                font.pixelSize: Theme.sizeHeading
            }
            TooltipBubble {
                id: aspectsBubble
                anchors.right: parent.right
                above: true
            }
            Tooltip {
                panel: aspectsBubble
                text: screen.aspectsExpanded ? Texts.cap("card_aspects_small") : Texts.cap("card_aspects_big")
                hovered: aspectsMouse.containsMouse
            }
            MouseArea {
                id: aspectsMouse
                objectName: "projectAspectsToggle"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    Feedback.click();
                    if (screen.aspectsExpanded)
                        screen.shrinkAspects();
                    else
                        screen.expandAspects();
                }
            }
        }

        Row {
            id: hypeRow
            objectName: "projectHype"
            visible: screen.hypeShown
            width: parent.width
            height: Theme.unit * 4
            spacing: Theme.unit * 2
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "campaign"
                color: Theme.fans
                font.pixelSize: Theme.sizeBody
            }
            CustomProgressBar {
                id: hypeBar
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.unit * 2 - Theme.sizeBody - hypeLabel.width
                height: Theme.unit * 1.5
                graphic: Theme.fans
            }
            NumberAnimation {
                id: hypePop
                target: hypeRow
                property: "scale"
                to: 1
                duration: Theme.normal
                easing.type: Easing.OutBack
            }
            KitText {
                id: hypeLabel
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                horizontalAlignment: Text.AlignRight
                text: screen.hypeText
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
            }
        }

        KitButton {
            objectName: "releaseButton"
            visible: screen.finishing
            width: parent.width
            filled: true
            icon: "rocket_launch"
            text: Texts.cap("card_release")
            onClicked: screen.release()
        }
    }
}
