import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The results against the studio's best, then the price.
Item {
    id: aspectsPage
    required property ReleaseScreen screen
    signal continued()
    objectName: "releaseAspects"
    width: parent.width
    height: parent.height
    visible: false

    function start() {
        const a = aspectsPage.screen.aspects;
        technologyBar.setValue(0);
        designBar.setValue(0);
        technologyBonus.opacity = 0;
        designBonus.opacity = 0;
        priceGroup.visible = false;
        priceGroup.opacity = 0;
        results.y = 0;
        aspectsContinue.visible = false;
        aspectsHint.opacity = 0;
        Animations.countNumber(technologyLabel, a.technologyFormat, 0, a.technology, 1, 0.5);
        technologyBar.valueTransition(a.technologyShare, 1, 0.5);
        aspectsPage.screen.soundAfter("slider", 0.5, 1, 0.4);
        if (a.technologyBonus !== "") {
            aspectsPage.screen.soundAfter("success", 1.5);
            Animations.to(technologyBonus, "opacity", 1, 0.25, "inOutQuad", 1.5);
        }
        Animations.countNumber(designLabel, a.designFormat, 0, a.design, 1, 1.5);
        designBar.valueTransition(a.designShare, 1, 1.5);
        aspectsPage.screen.soundAfter("slider", 1.5, 1, 0.4);
        if (a.designBonus !== "") {
            aspectsPage.screen.soundAfter("success", 2.5);
            Animations.to(designBonus, "opacity", 1, 0.25, "inOutQuad", 2.5);
        }
        for (let i = 0; i < 4; ++i) {
            const row = aspectRows.itemAt(i);
            row.start(a.aspectShares[i], a.aspectBest[i], 2.5 + 0.5 * i);
        }
        Animations.openCG(aspectsContinue, 0.25, 4);
        Animations.to(aspectsHint, "opacity", 0.2, 0.5, "inOutQuad", 6);
    }

    GlassPanel {
        id: results
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1200
        height: resultsColumn.implicitHeight + 2 * Theme.gap
        Column {
            id: resultsColumn
            x: Theme.gap * 1.5
            y: Theme.gap
            width: parent.width - 3 * Theme.gap
            spacing: Theme.unit * 2
            Row {
                spacing: Theme.gap
                KitText {
                    id: technologyLabel
                    objectName: "releaseTechnology"
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                KitText {
                    id: technologyBonus
                    objectName: "releaseTechnologyBonus"
                    text: Texts.cap("new_best") + " " + (aspectsPage.screen.aspects.technologyBonus || "")
                    color: Theme.money
                    opacity: 0
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            CustomProgressBar {
                id: technologyBar
                width: parent.width
                graphic: Theme.technology
            }
            Row {
                spacing: Theme.gap
                KitText {
                    id: designLabel
                    objectName: "releaseDesign"
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                KitText {
                    id: designBonus
                    objectName: "releaseDesignBonus"
                    text: Texts.cap("new_best") + " " + (aspectsPage.screen.aspects.designBonus || "")
                    color: Theme.money
                    opacity: 0
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            CustomProgressBar {
                id: designBar
                width: parent.width
                graphic: Theme.design
            }
            Repeater {
                id: aspectRows
                model: 4
                Row {
                    id: aspectRow
                    required property int index
                    spacing: Theme.gap
                    function start(share, best, delay) {
                        aspectBar.setValue(0);
                        mark.opacity = 0;
                        aspectBar.valueTransition(share, 0.5, delay);
                        aspectsPage.screen.soundAfter("slider", delay, 1, 0.3);
                        if (best) {
                            aspectsPage.screen.soundAfter("success", delay + 0.5);
                            Animations.to(mark, "opacity", 1, 0.25, "inOutQuad", delay + 0.5);
                        }
                    }
                    KitText {
                        width: 220
                        text: (aspectsPage.screen.aspects.aspectNames || [])[aspectRow.index] || ""
                        secondary: true
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    CustomProgressBar {
                        id: aspectBar
                        width: resultsColumn.width - 220 - Theme.control - 2 * Theme.gap
                        graphic: Theme.research
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Icon {
                        id: mark
                        name: "emoji_events"
                        color: Theme.caution
                        font.pixelSize: Theme.sizeHeading
                        opacity: 0
                    }
                }
            }
        }
    }
    GlassPanel {
        id: priceGroup
        objectName: "releasePrice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: results.bottom
        anchors.topMargin: Theme.gap
        width: 1200
        height: Theme.control * 3
        visible: false
        Row {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap * 2
            Column {
                spacing: Theme.unit
                anchors.verticalCenter: parent.verticalCenter
                KitText {
                    objectName: "releasePriceText"
                    text: aspectsPage.screen.recommendedText !== "" ? aspectsPage.screen.priceLabel(priceSlider.value) : ""
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                KitText {
                    text: aspectsPage.screen.recommendedText
                    secondary: true
                }
            }
            SmallSlider {
                id: priceSlider
                objectName: "releasePriceSlider"
                width: 460
                value: 0.5
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        KitButton {
            objectName: "releasePriceConfirm"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            filled: true
            text: Texts.cap("confirm")
            icon: "sell"
            onClicked: if (aspectsPage.screen.priceConfirm(priceSlider.value)) {
                           aspectsPage.continued();
                       }
        }
    }
    ReleaseHint {
        id: aspectsHint
        anchors.right: aspectsContinue.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: aspectsContinue.verticalCenter
    }
    KitButton {
        id: aspectsContinue
        objectName: "releaseAspectsContinue"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        filled: true
        text: Texts.cap("continue")
        icon: "arrow_forward"
        onClicked: if (aspectsPage.screen.aspectsContinue()) {
                       Animations.stop(aspectsHint);
                       Animations.to(aspectsHint, "opacity", 0, 0.25);
                       aspectsContinue.visible = false;
                       priceSlider.value = 0.5;
                       Animations.openCG(priceGroup, 0.5);
                   }
    }
}
