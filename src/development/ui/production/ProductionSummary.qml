import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The production choice so far: the number of features, the days and the cost against the money, the
// compatibility of the kept features, and the game's title and tags on demand.
GlassPanel {
    id: summary
    required property ProductionScreen screen
    objectName: "productionSummary"

    function pulseCount() {
        countLabel.pulse();
    }
    function pulseCost() {
        costLabel.pulse();
    }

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
                    visible: summary.screen.badgeText.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: badge.implicitWidth + Theme.unit * 2
                    height: Theme.unit * 4
                    radius: height / 2
                    color: Theme.research
                    KitText {
                        id: badge
                        anchors.centerIn: parent
                        text: summary.screen.badgeText
                        color: Theme.accentText
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.DemiBold
                    }
                }
                PulseLabel {
                    id: countLabel
                    objectName: "productionCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: summary.screen.countText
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
                text: summary.screen.daysText
            }
        }
        CustomProgressBar {
            id: daysBar
            width: parent.width
            height: Theme.unit
            graphic: Theme.caution
        }
        // The balance takes a line of its own where the panel is narrow (a large interface scale).
        Flow {
            width: parent.width
            spacing: Theme.unit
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
                    text: summary.screen.costText
                    baseColor: summary.screen.costTooHigh ? Qt.rgba(1, 100 / 255, 100 / 255, 1) : Theme.text
                }
            }
            KitText {
                text: summary.screen.balanceText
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
            target: summary.screen
            function onChanged() {
                daysBar.valueTransition(summary.screen.daysBar, 0.25, 0);
                costBar.valueTransition(summary.screen.costBar, 0.25, 0);
                compatibilityBar.valueTransition(summary.screen.compatibility / 100, 0.25, 0);
            }
        }
        Column {
            visible: summary.screen.page === 0
            width: parent.width
            spacing: Theme.unit
            KitText {
                objectName: "productionCompatibility"
                text: Texts.cap("compatibility") + ": " + summary.screen.compatibility + "%"
            }
            CustomProgressBar {
                id: compatibilityBar
                width: parent.width
                height: Theme.unit
                graphic: summary.screen.compatibilityColor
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
                text: summary.screen.gameTitle
                font.weight: Font.DemiBold
            }
            Flow {
                width: parent.width
                spacing: Theme.unit
                Repeater {
                    model: summary.screen.gameTags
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
