import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The release of a finished console: its technology and design against the studio's best with the character's
// level, then the copies to manufacture and the price, the four reviews with the rating and its analysis. Closing
// the rating hands the console over to the shop and the platform market.
CeremonyStage {
    id: stage
    objectName: "consoleReleaseStage"
    icon: "videogame_asset"
    title: Texts.cap("console_release")
    screen: stage.consoleScreen

    required property ConsoleReleaseScreen consoleScreen

    onOpened: {
        stage.consoleScreen.opened();
        Animations.stop(lightGround);
        lightGround.opacity = 0;
        stage.hidePages([aspectsPage, ratingPage, analysisPage]);
        aspectsPage.visible = true;
        aspectsPage.opacity = 1;
        stage.current = aspectsPage;
        aspectsPage.start();
    }

    // The ground brightens while the critics speak.
    Rectangle {
        id: lightGround
        objectName: "consoleReleaseLightGround"
        parent: stage.sheet
        z: -1
        anchors.fill: parent
        color: Theme.accent
        opacity: 0
    }

    // The console, its results against the studio's best and the character's level; then copies and price.
    Item {
        id: aspectsPage
        objectName: "consoleReleaseAspects"
        width: parent.width
        height: parent.height
        visible: false

        function start() {
            const a = stage.consoleScreen.aspects;
            picture.opacity = 0;
            results.visible = true;
            results.opacity = 1;
            results.y = 0;
            copiesGroup.visible = false;
            copiesGroup.opacity = 0;
            technologyBar.setValue(0);
            designBar.setValue(0);
            technologyBonus.opacity = 0;
            designBonus.opacity = 0;
            aspectsContinue.visible = false;
            technologyLabel.text = Texts.cap("technology") + ": 0";
            designLabel.text = Texts.cap("design") + ": 0";
            Animations.to(picture, "opacity", 1, 0.5, "inOutQuad", 0.25);
            Animations.countNumber(technologyLabel, a.technologyFormat, 0, a.technology, 1, 0.75);
            technologyBar.valueTransition(a.technologyShare, 1, 0.75);
            stage.consoleScreen.soundAfter("slider", 0.75, 1, 0.4);
            if (a.technologyBonus !== "") {
                stage.consoleScreen.soundAfter("success", 1.75);
                Animations.to(technologyBonus, "opacity", 1, 0.25, "inOutQuad", 1.75);
            }
            Animations.countNumber(designLabel, a.designFormat, 0, a.design, 1, 1.75);
            designBar.valueTransition(a.designShare, 1, 1.75);
            stage.consoleScreen.soundAfter("slider", 1.75, 1, 0.4);
            if (a.designBonus !== "") {
                stage.consoleScreen.soundAfter("success", 2.75);
                Animations.to(designBonus, "opacity", 1, 0.25, "inOutQuad", 2.75);
            }
            if (stage.consoleScreen.hasCharacter)
                character.animate(3.25);
            Animations.openCG(aspectsContinue, 0.25, 4.25);
        }

        // The picture and the results keep to a readable width, in the middle of a wide canvas (a small interface scale).
        GlassPanel {
            id: pictureCard
            x: Math.max(0, (parent.width - width - Theme.gap - results.width) / 2)
            anchors.top: parent.top
            width: 560
            height: 560
            ConsoleDesignPreview {
                id: picture
                objectName: "consoleReleasePicture"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -Theme.gap
                width: parent.width - 2 * Theme.gap
                height: width / aspect
                layers: stage.consoleScreen.pictureLayers
            }
            KitText {
                objectName: "consoleReleaseTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                width: parent.width - 2 * Theme.gap
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: stage.consoleScreen.consoleTitle
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
        }

        GlassPanel {
            id: results
            objectName: "consoleReleaseResults"
            anchors.left: pictureCard.right
            anchors.leftMargin: Theme.gap
            width: Math.min(parent.width - pictureCard.width - Theme.gap, 1200)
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
                        objectName: "consoleReleaseTechnology"
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                    KitText {
                        id: technologyBonus
                        objectName: "consoleReleaseTechnologyBonus"
                        text: Texts.cap("new_best") + " " + (stage.consoleScreen.aspects.technologyBonus || "")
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
                        objectName: "consoleReleaseDesign"
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                    KitText {
                        id: designBonus
                        objectName: "consoleReleaseDesignBonus"
                        text: Texts.cap("new_best") + " " + (stage.consoleScreen.aspects.designBonus || "")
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
                KitText {
                    visible: stage.consoleScreen.hasCharacter
                    text: Texts.cap("console_release_level")
                    secondary: true
                }
                LevelRow {
                    id: character
                    objectName: "consoleReleaseCharacterRow"
                    visible: stage.consoleScreen.hasCharacter
                    width: parent.width
                    progress: stage.consoleScreen.characterRow
                    tint: Theme.fans
                }
            }
        }

        GlassPanel {
            id: copiesGroup
            objectName: "consoleReleaseCopies"
            anchors.left: results.left
            anchors.right: results.right
            anchors.top: parent.top
            height: copiesColumn.implicitHeight + 2 * Theme.gap
            visible: false
            Column {
                id: copiesColumn
                x: Theme.gap * 1.5
                y: Theme.gap
                width: parent.width - 3 * Theme.gap
                spacing: Theme.unit * 2
                KitText {
                    text: Texts.cap("console_release_copies")
                    secondary: true
                }
                KitText {
                    objectName: "consoleReleaseCopiesText"
                    text: stage.consoleScreen.copiesText
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                SmallSlider {
                    id: copiesSlider
                    objectName: "consoleReleaseCopiesSlider"
                    width: parent.width
                    value: stage.consoleScreen.copiesStart
                    onMoved: value => stage.consoleScreen.copiesMoved(value)
                }
                KitText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: stage.consoleScreen.noCopies ? Texts.cap("console_release_no_money") : Texts.cap("console_release_copies_hint")
                    color: stage.consoleScreen.noCopies ? Theme.caution : Theme.textSecondary
                }
                Item {
                    width: 1
                    height: Theme.unit * 2
                }
                KitText {
                    text: Texts.cap("console_release_price")
                    secondary: true
                }
                KitText {
                    objectName: "consoleReleasePriceText"
                    text: stage.consoleScreen.priceText
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                SmallSlider {
                    id: priceSlider
                    objectName: "consoleReleasePriceSlider"
                    width: parent.width
                    value: stage.consoleScreen.priceStart
                    onMoved: value => stage.consoleScreen.priceMoved(value)
                }
            }
        }

        KitButton {
            id: aspectsContinue
            objectName: "consoleReleaseAspectsContinue"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: false
            filled: true
            text: Texts.cap("continue")
            icon: "arrow_forward"
            onClicked: if (stage.consoleScreen.aspectsContinue(copiesSlider.value, priceSlider.value)) {
                           aspectsContinue.visible = false;
                           Animations.pageSwitch(results, copiesGroup, false, 0.25, 0.1, 0.25);
                       }
        }
        KitButton {
            objectName: "consoleReleaseConfirm"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: copiesGroup.visible && !aspectsContinue.visible
            filled: true
            text: Texts.cap("console_release_manufacture")
            icon: "precision_manufacturing"
            onClicked: if (stage.consoleScreen.confirm()) {
                           Animations.to(lightGround, "opacity", 0.06, 0.25);
                           stage.go(ratingPage);
                           ratingPage.start();
                       }
        }
    }

    ReleaseRatingPage {
        id: ratingPage
        screen: stage.consoleScreen
        names: "console"
        closeName: "consoleReleaseClose"
        onAnalysisOpened: stage.go(analysisPage)
    }

    ReleaseAnalysisPage {
        id: analysisPage
        objectName: "consoleReleaseAnalysis"
        screen: stage.consoleScreen
        listNames: "consoleAnalysis"
        backName: "consoleReleaseAnalysisBack"
        onClosed: stage.back(ratingPage)
    }
}
