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

    PrototypingSelectionScreen {
        id: screen
        onQueued: root.show()
        onFinished: root.close()
    }
    onOpened: screen.open()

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

    Item {
        anchors.fill: parent

        // The incremental features: one slider row each, with the summed percentages beside them.
        Item {
            id: incremental
            objectName: "incrementalStep"
            anchors.fill: parent
            visible: screen.incrementalShown

            IncrementalStep {
                anchors.fill: parent
                screen: screen
            }
        }

        Item {
            id: selection
            objectName: "featureSelection"
            anchors.fill: parent
            visible: !screen.incrementalShown

            SectionMenu {
                id: categories
                objectName: "prototypingCategories"
                anchors.top: parent.top
                anchors.left: parent.left
                tabs: screen.categories
                onSectionSelected: section => {
                    tileFade.section = section;
                    tileFade.restart();
                }
            }
            KitText {
                anchors.right: parent.right
                anchors.verticalCenter: categories.verticalCenter
                text: screen.gameTitle + "  ·  " + screen.gameGenres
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
                    script: screen.selectCategory(tileFade.section)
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
                    model: screen.tiles.length
                    delegate: PrototypingFeatureTile {
                        modelData: screen.tiles[index]
                        width: (tileGrid.width - tileGrid.spacing * 2) / 3
                        onChosen: index => {
                            if (!screen.click(index))
                                countPulse.restart();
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
                height: Theme.unit * 16

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gap * 2

                    Column {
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
                                text: screen.countText
                                font.pixelSize: Theme.sizeHeading
                                font.weight: Font.DemiBold
                            }
                            KitText {
                                objectName: "prototypingExpansion"
                                visible: screen.expansionSlots > 0
                                anchors.verticalCenter: count.verticalCenter
                                text: "+" + screen.expansionSlots
                                color: Theme.accent
                                font.pixelSize: Theme.sizeSmall
                            }
                        }
                    }
                    Column {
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
                            property real shown: screen.days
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
                                target: screen
                                function onChanged() {
                                    daysBar.valueTransition(screen.daysBar, 0.25);
                                    moneyBar.valueTransition(screen.moneyBar, 0.25);
                                }
                            }
                        }
                    }
                    Column {
                        spacing: Theme.unit
                        width: Theme.unit * 60
                        KitText {
                            text: Texts.cap("prototyping_cost")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall
                        }
                        KitText {
                            id: money
                            objectName: "prototypingMoney"
                            property real shown: screen.money
                            Behavior on shown {
                                NumberAnimation {
                                    duration: Theme.normal
                                }
                            }
                            text: Texts.format("prototyping_money_value", [Texts.number(Math.round(shown)), Texts.cap("balance"), screen.balanceText])
                            font.pixelSize: Theme.sizeBody
                            font.weight: Font.DemiBold
                            width: parent.width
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
                        spacing: Theme.unit
                        KitText {
                            text: Texts.cap("prototyping_possible_compatibility")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeSmall
                        }
                        KitText {
                            objectName: "prototypingRange"
                            text: screen.rangeText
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
                                width: screen.rangeMaskWidth
                                height: 15
                                x: screen.rangeMaskX - width / 2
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
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.unit * 2

                    KitButton {
                        objectName: "prototypingBack"
                        visible: screen.backVisible
                        icon: "arrow_back"
                        tooltip: Texts.cap("prototyping_back")
                        onClicked: screen.back()
                    }
                    KitButton {
                        objectName: "prototypingConfirm"
                        filled: true
                        text: Texts.cap("prototyping_start")
                        opacity: screen.confirmReady ? 1 : 0.2
                        onClicked: {
                            const result = screen.confirm();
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
