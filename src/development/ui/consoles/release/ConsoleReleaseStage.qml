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

    component Star: Item {
        property alias fillItem: fillArea
        width: Theme.sizeHeading * 1.4
        height: width
        Icon {
            anchors.centerIn: parent
            name: "star"
            font.pixelSize: parent.width
            color: Qt.rgba(1, 1, 1, 0.2)
        }
        Item {
            id: fillArea
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 0
            clip: true
            Icon {
                x: 0
                anchors.verticalCenter: parent.verticalCenter
                width: parent.parent.width
                horizontalAlignment: Text.AlignHCenter
                name: "star"
                font.pixelSize: parent.parent.width
                color: Theme.caution
            }
        }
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

    // The reviews and the rating.
    Item {
        id: ratingPage
        objectName: "consoleReleaseRating"
        width: parent.width
        height: parent.height
        visible: false

        function start() {
            for (let i = 0; i < 4; ++i)
                reviewRepeater.itemAt(i).animate(stage.consoleScreen.reviews[i].start, i);
            total.opacity = 0;
            totalLabel.text = "";
            const delay = stage.consoleScreen.starsDelay;
            Animations.to(total, "opacity", 1, 0.2, "inOutQuad", delay - 0.2);
            Animations.countReal(totalLabel, Texts.cap("total") + ": {0:F2} / 10", 0, stage.consoleScreen.rating, stage.consoleScreen.rating * 0.2, delay, stage.consoleScreen.ratingText);
            stage.consoleScreen.soundAfter(stage.consoleScreen.ratingSound, delay + stage.consoleScreen.rating * 0.2 * 0.75, stage.consoleScreen.ratingPitch, 1);
            const lit = Math.ceil(stage.consoleScreen.rating);
            for (let i = 0; i < 10; ++i) {
                const star = starRepeater.itemAt(i);
                Animations.stop(star);
                star.fillItem.width = 0;
                star.scale = 1;
                if (i >= lit)
                    continue;
                const fill = i === Math.floor(stage.consoleScreen.rating) ? stage.consoleScreen.rating - Math.floor(stage.consoleScreen.rating) : 1;
                const at = delay + 0.2 * i;
                Animations.to(star.fillItem, "width", fill * star.width, 0.2, "inOutQuad", at);
                Animations.to(star, "scale", 1.15, 0.15, "outBack", at + 0.1);
                Animations.to(star, "scale", 1, 0.1, "outQuad", at + 0.25);
            }
        }

        // The cards, the total and the buttons stay together in the middle of a wide or tall canvas (a small
        // interface scale), the buttons at the group's lower corners.
        Item {
            id: group
            anchors.centerIn: parent
            width: Math.min(ratingPage.width, Math.max(cards.width, total.width))
            height: cards.height + total.height + Theme.control + Theme.gap * 2.5

            Row {
                id: cards
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Repeater {
                    id: reviewRepeater
                    model: 4
                    ReviewCard {
                        required property int index
                        objectName: "consoleReviewCard" + index
                        // No wider than a card reads well, in the middle of a wide canvas (a small interface scale).
                        width: Math.min((ratingPage.width - 3 * Theme.gap) / 4, Theme.unit * 60)
                        // Shorter where the total and the buttons below would otherwise run into each other.
                        height: Math.min(520, ratingPage.height - total.height - Theme.control - Theme.gap * 2.5)
                        ceremony: stage.consoleScreen
                        score: stage.consoleScreen.reviews.length > index ? stage.consoleScreen.reviews[index].score : 0
                        review: stage.consoleScreen.reviews.length > index ? stage.consoleScreen.reviews[index].text : ""
                        nickname: stage.consoleScreen.reviews.length > index ? stage.consoleScreen.reviews[index].nickname : ""
                    }
                }
            }
            GlassPanel {
                id: total
                objectName: "consoleReleaseTotal"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: cards.bottom
                anchors.topMargin: Theme.gap
                width: 900
                height: Theme.control * 2.2
                opacity: 0
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gap
                    Row {
                        spacing: Theme.unit / 2
                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            id: starRepeater
                            model: 10
                            Star {
                                required property int index
                                objectName: "consoleRatingStar" + index
                            }
                        }
                    }
                    KitText {
                        id: totalLabel
                        objectName: "consoleReleaseTotalText"
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            KitButton {
                objectName: "consoleReleaseOpenAnalysis"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                visible: stage.consoleScreen.ratingShown
                icon: "query_stats"
                text: Texts.cap("rating_analysis")
                onClicked: if (stage.consoleScreen.openAnalysis()) {
                               stage.go(analysisPage);
                           }
            }
            KitButton {
                objectName: "consoleReleaseClose"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: stage.consoleScreen.ratingShown
                filled: true
                text: Texts.cap("continue")
                icon: "arrow_forward"
                onClicked: stage.consoleScreen.closeRating()
            }
        }
    }

    // What the rating was made of: its inputs, or the points of each category.
    Item {
        id: analysisPage
        objectName: "consoleReleaseAnalysis"
        width: parent.width
        height: parent.height
        visible: false

        ConsoleAnalysisList {
            anchors.fill: parent
            anchors.bottomMargin: Theme.control + Theme.gap
            section: stage.consoleScreen.analysisSection
            rows: stage.consoleScreen.analysisRows
            onSectionChosen: section => stage.consoleScreen.selectAnalysisSection(section)
        }
        KitButton {
            objectName: "consoleReleaseAnalysisBack"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            icon: "arrow_back"
            text: Texts.cap("reviews")
            onClicked: if (stage.consoleScreen.closeAnalysis()) {
                           stage.back(ratingPage);
                       }
        }
    }
}
