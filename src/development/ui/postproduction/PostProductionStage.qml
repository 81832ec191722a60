import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The post-production screen: sound, anti-cheat, localisation, multiplayer and cloud services on the left, what
// the choice costs in money, days and weekly fees on the right, and the confirm that starts the finishing work.
StagePanel {
    id: stage
    objectName: "postProductionStage"
    icon: "tune"
    title: Texts.cap("post_production")

    required property PostProductionScreen screen

    Connections {
        target: stage.screen
        function onCloseRequested() {
            stage.close();
        }
        function onChanged() {
            stage.countTotals();
        }
    }
    onOpened: {
        stage.screen.opened();
        options.contentY = 0;
        moneySlider.value = 0;
        timeSlider.value = 0;
        confirmButton.rearm();
    }

    function countTotals() {
        Animations.countNumber(daysLabel, stage.screen.daysFormat, stage.screen.daysBefore, stage.screen.days, 0.25);
        Animations.countNumber(moneyLabel, stage.screen.moneyFormat, stage.screen.moneyBefore, stage.screen.money, 0.25);
        Animations.countNumber(feeLabel, stage.screen.feeFormat, stage.screen.feeBefore, stage.screen.fee, 0.25);
        daysBar.valueTransition(stage.screen.daysBar, 0.25);
        moneyBar.valueTransition(stage.screen.moneyBar, 0.25);
    }

    Flickable {
        id: options
        objectName: "postProductionOptions"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width - totals.width - Theme.gap
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: options.width
            // Every group fits on the canvas at once, so that the cloud services need no scrolling.
            spacing: Theme.gap

            OptionGroup {
                width: parent.width
                title: Texts.cap("sound_technologies")
                tiles: stage.screen.sounds
                tilePrefix: "soundTile"
                onTileClicked: index => stage.screen.clickTile(0, index)
            }
            OptionGroup {
                width: parent.width
                title: Texts.cap("anticheat_levels")
                tiles: stage.screen.anticheats
                tilePrefix: "anticheatTile"
                onTileClicked: index => stage.screen.clickTile(1, index)
            }
            Column {
                width: parent.width
                spacing: Theme.unit
                KitText {
                    text: Texts.cap("localization_budget")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                GlassPanel {
                    width: parent.width
                    height: Theme.control * 1.85
                    Row {
                        id: localization
                        visible: stage.screen.localizationUnlocked
                        anchors.fill: parent
                        anchors.margins: Theme.unit * 2
                        anchors.leftMargin: Theme.gap
                        spacing: width < Theme.unit * 120 ? Theme.gap : Theme.gap * 2
                        // The sliders and the reach share a narrow row (a large interface scale).
                        readonly property real room: width - spacing * 2
                        Column {
                            spacing: Theme.unit
                            KitText {
                                text: Texts.cap("localization_money") + ": " + stage.screen.localizationMoneyText
                            }
                            SmallSlider {
                                id: moneySlider
                                objectName: "localizationMoneySlider"
                                width: Math.min(360, localization.room * 0.36)
                                onMoved: value => stage.screen.setLocalization(value, timeSlider.value)
                            }
                        }
                        Column {
                            spacing: Theme.unit
                            KitText {
                                text: Texts.cap("localization_time") + ": " + stage.screen.localizationTimeText
                            }
                            SmallSlider {
                                id: timeSlider
                                objectName: "localizationTimeSlider"
                                width: Math.min(360, localization.room * 0.36)
                                onMoved: value => stage.screen.setLocalization(moneySlider.value, value)
                            }
                        }
                        Column {
                            spacing: Theme.unit
                            width: Math.min(300, localization.room * 0.28)
                            KitText {
                                objectName: "marketReach"
                                width: parent.width
                                elide: Text.ElideRight
                                text: stage.screen.reachText
                                font.weight: Font.DemiBold
                            }
                            CustomProgressBar {
                                id: reachBar
                                width: parent.width
                                graphic: Theme.money
                                anchors.topMargin: Theme.unit * 2
                                Component.onCompleted: reachBar.setValue(stage.screen.reach)
                                Connections {
                                    target: stage.screen
                                    function onChanged() {
                                        reachBar.valueTransition(stage.screen.reach, 0.25);
                                    }
                                }
                            }
                        }
                    }
                    Row {
                        visible: !stage.screen.localizationUnlocked
                        anchors.centerIn: parent
                        spacing: Theme.unit * 2
                        Icon {
                            name: "lock"
                            color: Theme.textSecondary
                            font.pixelSize: Theme.sizeHeading
                        }
                        KitText {
                            objectName: "localizationLocked"
                            text: Texts.cap("localization_locked")
                            secondary: true
                        }
                    }
                }
            }
            OptionGroup {
                width: parent.width
                title: Texts.cap("multiplayer_levels")
                tiles: stage.screen.multiplayers
                tilePrefix: "multiplayerTile"
                onTileClicked: index => stage.screen.clickTile(2, index)
            }
            OptionGroup {
                width: parent.width
                title: Texts.cap("cloud_services")
                tiles: stage.screen.clouds
                tilePrefix: "cloudTile"
                onTileClicked: index => stage.screen.clickTile(3, index)
            }
        }
    }

    GlassPanel {
        id: totals
        anchors.right: parent.right
        anchors.top: parent.top
        width: 420
        height: totalsColumn.implicitHeight + 2 * Theme.gap

        Column {
            id: totalsColumn
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.unit * 2

            Row {
                spacing: Theme.unit * 1.5
                Icon {
                    name: "payments"
                    color: Theme.money
                    font.pixelSize: Theme.sizeHeading
                }
                KitText {
                    id: moneyLabel
                    objectName: "postProductionMoney"
                    width: totalsColumn.width - Theme.control
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
            }
            KitText {
                objectName: "postProductionBalance"
                text: stage.screen.balanceText
                secondary: true
                font.pixelSize: Theme.sizeSmall
            }
            CustomProgressBar {
                id: moneyBar
                width: parent.width
                graphic: Theme.money
            }
            Row {
                spacing: Theme.unit * 1.5
                Icon {
                    name: "schedule"
                    color: Theme.technology
                    font.pixelSize: Theme.sizeHeading
                }
                KitText {
                    id: daysLabel
                    objectName: "postProductionDays"
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
            }
            CustomProgressBar {
                id: daysBar
                width: parent.width
                graphic: Theme.technology
            }
            Row {
                objectName: "postProductionFeeRow"
                spacing: Theme.unit * 1.5
                opacity: stage.screen.hasFee ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
                Icon {
                    name: "event_repeat"
                    color: Theme.caution
                    font.pixelSize: Theme.sizeHeading
                }
                KitText {
                    id: feeLabel
                    objectName: "postProductionFee"
                    secondary: true
                }
            }
        }
    }

    ConfirmButton {
        id: confirmButton
        objectName: "postProductionConfirm"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: Texts.cap("confirm")
        icon: "arrow_forward"
        opacity: stage.screen.canAfford ? 1 : 0.2
        onConfirmed: {
            if (!stage.screen.confirm()) {
                Animations.pulse(moneyLabel);
                Feedback.error();
                confirmButton.rearm();
            }
        }
    }
}
