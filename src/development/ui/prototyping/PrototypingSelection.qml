import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The prototype's decision, queued by the development day: the incremental features step when the studio has
// researched one, then the prototyping features of the game by category, with the days, the money and the range
// the feature set's compatibility may end in.
StagePanel {
    id: root
    objectName: "prototypingSelection"
    icon: "science"
    title: Texts.cap("prototyping_title")

    required property PrototypingSelectionScreen screen

    Connections {
        target: root.screen
        function onFinished() {
            root.close();
        }
    }
    onOpened: {
        // The game's panel starts closed each time, and the pages take their places without a slide.
        root.infoOpen = false;
        pages.sliding = false;
        root.screen.open();
        pages.place();
        pages.sliding = true;
    }

    property bool infoOpen: false

    // Refusals show no message: the label pulses red.
    component Pulse: SequentialAnimation {
        id: pulse
        property Item target
        ColorAnimation {
            target: pulse.target
            property: "color"
            to: Theme.bad
            duration: 100
            easing.type: Easing.InQuad
        }
        PauseAnimation {
            duration: 500
        }
        ColorAnimation {
            target: pulse.target
            property: "color"
            to: Theme.text
            duration: 250
            easing.type: Easing.OutQuad
        }
    }

    // The incremental step and the selection slide past each other: forward to the left, back to the right.
    Item {
        id: pages
        anchors.fill: parent
        // Only while both pages show, so that tooltips may reach past the page the rest of the time.
        clip: incremental.visible && selection.visible
        property bool sliding: false
        readonly property bool incrementalShown: root.screen.incrementalShown
        onIncrementalShownChanged: {
            if (!pages.sliding) {
                pages.place();
                return;
            }
            if (incrementalShown)
                Animations.pageSwitch(selection, incremental, true);
            else
                Animations.pageSwitch(incremental, selection);
        }
        // Both pages in their places at once: the one the step is on shows.
        function place() {
            for (const page of [incremental, selection]) {
                Animations.stop(page);
                page.x = 0;
                page.opacity = 1;
            }
            incremental.visible = pages.incrementalShown;
            selection.visible = !pages.incrementalShown;
        }

        // The incremental features: one slider row each, with the summed percentages beside them.
        Item {
            id: incremental
            objectName: "incrementalStep"
            width: parent.width
            height: parent.height
            IncrementalStep {
                anchors.fill: parent
                screen: root.screen
            }
        }

        Item {
            id: selection
            objectName: "featureSelection"
            width: parent.width
            height: parent.height

            DraggableSectionMenu {
                id: categories
                objectName: "prototypingCategories"
                anchors.top: parent.top
                anchors.left: parent.left
                sections: root.screen.categories
                onSectionSelected: section => {
                    tileFade.section = section;
                    tileFade.restart();
                }
            }
            KitText {
                anchors.right: parent.right
                anchors.verticalCenter: categories.verticalCenter
                text: root.screen.gameTitle + "  ·  " + root.screen.gameGenres
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeBody
                elide: Text.ElideRight
                width: parent.width - categories.width - Theme.gap * 2
                horizontalAlignment: Text.AlignRight
            }

            SequentialAnimation {
                id: tileFade
                property int section: 0
                NumberAnimation {
                    target: tileGrid
                    property: "opacity"
                    to: 0
                    duration: Theme.normal
                    easing.type: Easing.InOutQuad
                }
                ScriptAction {
                    script: root.screen.selectCategory(tileFade.section)
                }
                NumberAnimation {
                    target: tileGrid
                    property: "opacity"
                    to: 1
                    duration: Theme.normal
                    easing.type: Easing.InOutQuad
                }
            }

            Flow {
                id: tileGrid
                objectName: "prototypingTiles"
                anchors.top: categories.bottom
                anchors.topMargin: Theme.gap
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: footer.top
                anchors.bottomMargin: Theme.gap
                spacing: Theme.unit * 2

                // The tiles stay while the choice changes, so that their highlight can fade.
                Repeater {
                    model: root.screen.tiles.length
                    delegate: PrototypingFeatureTile {
                        modelData: root.screen.tiles[index]
                        width: (tileGrid.width - tileGrid.spacing * 2) / 3
                        onChosen: index => {
                            if (!root.screen.click(index))
                                countPulse.restart();
                        }
                    }
                }
            }

            // The game being prototyped: its logo, title, themes and genres, over the tiles while the toggle is on.
            GlassPanel {
                id: gameInfo
                objectName: "prototypingGameInfo"
                anchors.top: tileGrid.top
                anchors.right: parent.right
                width: Theme.unit * 80
                height: infoColumn.implicitHeight + Theme.gap * 2
                elevation: 1
                opacity: root.infoOpen ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    SequentialAnimation {
                        PauseAnimation {
                            duration: root.infoOpen ? 150 : 0
                        }
                        NumberAnimation {
                            duration: Theme.normal
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
                // The panel takes the clicks that would otherwise reach the tiles beneath it.
                MouseArea {
                    anchors.fill: parent
                }
                Column {
                    id: infoColumn
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - Theme.gap * 2
                    spacing: Theme.gap

                    Row {
                        width: parent.width
                        spacing: Theme.gap
                        LogoImage {
                            id: infoLogo
                            objectName: "prototypingGameLogo"
                            width: Theme.unit * 20
                            height: Theme.unit * 20
                            logo: root.screen.gameLogo
                        }
                        KitText {
                            objectName: "prototypingGameInfoTitle"
                            anchors.verticalCenter: infoLogo.verticalCenter
                            width: parent.width - infoLogo.width - Theme.gap
                            text: root.screen.gameTitle
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.Bold
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    // Themes on the first row, genres on the second; a game with one of each leaves a gap.
                    Grid {
                        columns: 2
                        spacing: Theme.unit * 2
                        Repeater {
                            model: [0, 1, 2, 3]
                            delegate: Item {
                                required property int modelData
                                readonly property bool theme: modelData < 2
                                readonly property var tiles: theme ? root.screen.gameThemes : root.screen.gameGenreTiles
                                readonly property int slotIndex: modelData % 2
                                width: (infoColumn.width - Theme.unit * 2) / 2
                                height: Theme.control * 1.5
                                CreationSlotTile {
                                    objectName: (parent.theme ? "prototypingThemeTile" : "prototypingGenreTile") + parent.slotIndex
                                    anchors.fill: parent
                                    visible: parent.slotIndex < parent.tiles.length
                                    compact: true
                                    enabled: false
                                    slot: visible ? parent.tiles[parent.slotIndex] : ({
                                            "empty": true,
                                            "icon": "",
                                            "title": ""
                                        })
                                    caption: Texts.cap(parent.theme ? "creation_theme" : "creation_genre")
                                    tone: parent.theme ? Theme.research : Theme.money
                                }
                            }
                        }
                    }
                }
            }

            // Days, money, the slots and the possible compatibility, then the confirm.
            GlassPanel {
                id: footer
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                // A narrow canvas (a large interface scale) wraps the cost onto a second line.
                height: Math.max(Theme.unit * 16, figures.height + Theme.gap * 2)

                Row {
                    id: figures
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: footer.width < Theme.unit * 200 ? Theme.gap : Theme.gap * 2

                    Column {
                        id: featuresFigure
                        spacing: Theme.unit
                        KitText {
                            text: Texts.cap("prototyping_features")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall
                        }
                        Row {
                            spacing: Theme.unit
                            KitText {
                                id: count
                                objectName: "prototypingCount"
                                text: root.screen.countText
                                font.pixelSize: Theme.sizeHeading
                                font.weight: Font.DemiBold
                            }
                            KitText {
                                objectName: "prototypingExpansion"
                                visible: root.screen.expansionSlots > 0
                                anchors.verticalCenter: count.verticalCenter
                                text: "+" + root.screen.expansionSlots
                                color: Theme.accent
                                font.pixelSize: Theme.sizeSmall
                            }
                        }
                    }
                    Column {
                        id: timeFigure
                        spacing: Theme.unit
                        width: Theme.unit * 22
                        KitText {
                            text: Texts.cap("prototyping_time")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall
                        }
                        KitText {
                            objectName: "prototypingDays"
                            // The totals count to their new values.
                            property real shown: root.screen.days
                            Behavior on shown {
                                NumberAnimation {
                                    duration: Theme.normal
                                }
                            }
                            text: Texts.format("prototyping_days_value", [Math.round(shown)])
                            font.pixelSize: Theme.sizeBody
                            font.weight: Font.DemiBold
                        }
                        CustomProgressBar {
                            id: daysBar
                            width: parent.width
                            height: Theme.unit
                            graphic: Theme.technology
                            Connections {
                                target: root.screen
                                function onChanged() {
                                    daysBar.valueTransition(root.screen.daysBar, 0.25);
                                    moneyBar.valueTransition(root.screen.moneyBar, 0.25);
                                }
                            }
                        }
                    }
                    Column {
                        spacing: Theme.unit
                        width: Math.min(Theme.unit * 60, footer.width - Theme.gap * 3 - actions.width - featuresFigure.width
                            - timeFigure.width - rangeFigure.width - figures.spacing * 3)
                        KitText {
                            text: Texts.cap("prototyping_cost")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall
                        }
                        KitText {
                            id: money
                            objectName: "prototypingMoney"
                            property real shown: root.screen.money
                            Behavior on shown {
                                NumberAnimation {
                                    duration: Theme.normal
                                }
                            }
                            text: Texts.format("prototyping_money_value", [Texts.number(Math.round(shown)), Texts.cap("balance"), root.screen.balanceText])
                            font.pixelSize: Theme.sizeBody
                            font.weight: Font.DemiBold
                            width: parent.width
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        CustomProgressBar {
                            id: moneyBar
                            width: parent.width
                            height: Theme.unit
                            graphic: Theme.money
                        }
                    }
                    Column {
                        id: rangeFigure
                        spacing: Theme.unit
                        KitText {
                            text: Texts.cap("prototyping_possible_compatibility")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall
                        }
                        KitText {
                            objectName: "prototypingRange"
                            text: root.screen.rangeText
                            font.pixelSize: Theme.sizeBody
                            font.weight: Font.DemiBold
                        }
                        // The track maps 10 % to 100 %; the window shows the possible part of the colour ramp.
                        Item {
                            width: 250
                            height: 15
                            Rectangle {
                                anchors.fill: parent
                                radius: height / 2
                                color: Theme.glassInner
                            }
                            Item {
                                id: rangeMask
                                clip: true
                                width: root.screen.rangeMaskWidth
                                height: 15
                                x: root.screen.rangeMaskX - width / 2
                                Behavior on x {
                                    NumberAnimation {
                                        duration: Theme.normal
                                    }
                                }
                                Behavior on width {
                                    NumberAnimation {
                                        duration: Theme.normal
                                    }
                                }
                                Rectangle {
                                    x: -rangeMask.x
                                    width: 250
                                    height: 15
                                    radius: height / 2
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop {
                                            position: 0
                                            color: Theme.bad
                                        }
                                        GradientStop {
                                            position: 0.5
                                            color: Theme.caution
                                        }
                                        GradientStop {
                                            position: 1
                                            color: Theme.money
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.unit * 2

                    KitButton {
                        objectName: "prototypingInfo"
                        visible: !root.screen.backVisible
                        icon: "info"
                        filled: root.infoOpen
                        tooltip: Texts.cap(root.infoOpen ? "prototyping_hide_game" : "prototyping_show_game")
                        onClicked: root.infoOpen = !root.infoOpen
                    }
                    KitButton {
                        objectName: "prototypingBack"
                        visible: root.screen.backVisible
                        icon: "arrow_back"
                        tooltip: Texts.cap("prototyping_back")
                        onClicked: root.screen.back()
                    }
                    KitButton {
                        objectName: "prototypingConfirm"
                        filled: true
                        text: Texts.cap("prototyping_start")
                        opacity: root.screen.confirmReady ? 1 : 0.2
                        onClicked: {
                            const result = root.screen.confirm();
                            if (result === 1)
                                countPulse.restart();
                            else if (result === 2)
                                moneyPulse.restart();
                        }
                    }
                }
            }
        }
    }
    Pulse {
        id: countPulse
        target: count
    }
    Pulse {
        id: moneyPulse
        target: money
    }
}
