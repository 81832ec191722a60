import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The console project's card, beside the game's: the console's name with its percent, a bar and the status with
// running dots while it is built, the design, technology and bug counters that the office's bubbles fly into,
// the four hardware aspects, the hype once it is announced and, when it is done, the release button.
CardFrame {
    id: card
    objectName: "consoleCard"

    shown: screen.shown

    ConsolePanelScreen {
        id: screen
        onMoved: animated => {
            if (!animated) {
                card.settle();
                building.opacity = 1;
                releaseButton.opacity = 1;
            }
            card.move(animated);
        }
        onPopIn: {
            card.popIn();
            card.move(false);
        }
        onShrinkAway: card.shrinkAway()
        onBecameReady: swap.restart()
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

    readonly property var aspectColours: [Theme.technology, Theme.design, Theme.money, Theme.research]
    readonly property var aspectKeys: ["console_cpu", "console_gpu", "console_ram", "console_storage"]

    function move(animated) {
        if (animated)
            progressBar.valueTransition(screen.progress, 0.25);
        else
            progressBar.setValue(screen.progress);
        const aspects = screen.aspects;
        for (let j = 0; j < smallAspects.count && j < aspects.length; ++j) {
            const small = smallAspects.itemAt(j);
            const big = bigAspects.itemAt(j).bar;
            if (animated) {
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

    function playAspects(expanded) {
        for (let i = 0; i < 4; ++i) {
            if (expanded)
                bigAspects.itemAt(i).play();
            else
                smallAspects.itemAt(i).play();
        }
    }

    Component.onCompleted: move(false)

    // The bar and the status fade out while the release button fades in.
    ParallelAnimation {
        id: swap
        NumberAnimation {
            target: building
            property: "opacity"
            from: 1
            to: 0
            duration: Theme.normal
        }
        NumberAnimation {
            target: releaseButton
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.normal
        }
    }

    Column {
        width: parent.width
        spacing: Theme.unit * 2

        Column {
            width: parent.width
            spacing: Theme.unit / 2
            KitText {
                objectName: "consoleCardTitle"
                width: parent.width
                text: screen.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
            }
            KitText {
                objectName: "consoleCardStatus"
                width: parent.width
                visible: !screen.ready || swap.running
                opacity: building.opacity
                text: screen.status
                textFormat: Text.PlainText
                secondary: true
                font.pixelSize: Theme.sizeSmall
            }
        }

        Item {
            id: building
            objectName: "consoleCardProgress"
            width: parent.width
            height: Theme.unit * 1.5
            visible: !screen.ready || swap.running
            CustomProgressBar {
                id: progressBar
                anchors.fill: parent
                type: CustomProgressBar.ScalableStaticSizeUnbound
            }
        }

        Row {
            width: parent.width
            spacing: Theme.unit * 2
            readonly property real tileWidth: (width - 2 * spacing) / 3
            CounterTile {
                objectName: "consoleDesign"
                width: parent.tileWidth
                counter: 4
                icon: "icon.design"
                tint: Theme.design
                label: Texts.cap("card_design")
            }
            CounterTile {
                objectName: "consoleTechnology"
                width: parent.tileWidth
                counter: 3
                icon: "icon.technology"
                tint: Theme.technology
                label: Texts.cap("card_technology")
            }
            CounterTile {
                objectName: "consoleBugs"
                width: parent.tileWidth
                counter: 5
                icon: "icon.bugs"
                tint: Theme.bad
                label: Texts.cap("card_bugs")
            }
        }

        // The four hardware aspects: small bars in a row, or labelled rows when the player opens them.
        Item {
            id: aspectsArea
            objectName: "consoleAspects"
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
                            width: 160
                            anchors.verticalCenter: parent.verticalCenter
                            secondary: true
                            elide: Text.ElideRight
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
                objectName: "consoleAspectsToggle"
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
            objectName: "consoleHype"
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
            id: releaseButton
            objectName: "consoleReleaseButton"
            visible: screen.ready
            width: parent.width
            filled: true
            icon: "rocket_launch"
            text: Texts.cap("console_card_release")
            onClicked: screen.release()
        }
    }
}
