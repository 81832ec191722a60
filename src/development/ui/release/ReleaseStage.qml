import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The release of a finished game, a ceremony of pages: the preview, the results against the studio's best with
// the price, the experience gained, the four reviews and the rating (with its analysis), and the rating's
// categories, whose close releases the game.
StagePanel {
    id: stage
    objectName: "releaseStage"
    icon: "rocket_launch"
    title: Texts.cap("release_game")

    property Item current: null

    ReleaseScreen {
        id: screen
        onShowRequested: stage.show()
        onCloseRequested: stage.close()
    }

    onOpened: {
        screen.opened();
        for (const page of [previewPage, aspectsPage, experiencePage, ratingPage, analysisPage, categoriesPage]) {
            Animations.stop(page);
            page.visible = false;
            page.opacity = 0;
            page.x = 0;
        }
        stage.current = previewPage;
        previewPage.start();
    }

    function go(next) {
        Animations.pageSwitch(stage.current, next);
        stage.current = next;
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

    component Hint: KitText {
        text: Texts.cap("continue_hint")
        secondary: true
        opacity: 0
    }

    // The preview: the game's picture, its logo, its title and its studio.
    Item {
        id: previewPage
        objectName: "releasePreview"
        width: parent.width
        height: parent.height
        visible: false

        function start() {
            Animations.openCG(previewPage, 0.25);
            previewArt.opacity = 0;
            previewTitle.opacity = 0;
            previewContinue.visible = false;
            previewHint.opacity = 0;
            Animations.to(previewArt, "opacity", 1, 1, "inOutQuad", 0.5);
            Animations.to(previewTitle, "opacity", 1, 1.5, "inOutQuad", 0.5);
            Animations.openCG(previewContinue, 0.25, 5);
            Animations.to(previewHint, "opacity", 0.2, 0.5, "inOutQuad", 8);
        }

        GlassPanel {
            id: previewArt
            // Framed to the pictures' own proportions, 16 by 10, within the page.
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -previewContinue.height / 2
            width: Math.min(parent.width * 0.55, (parent.height - previewContinue.height - Theme.gap * 3) * 1.6)
            height: (width - Theme.gap * 2) * 0.625 + Theme.gap * 2
            // A game without its own preview picture shows its theme's emblem.
            Image {
                objectName: "releasePreviewPicture"
                anchors.fill: parent
                anchors.margins: Theme.gap
                visible: !screen.previewIsText
                source: screen.previewPicture !== "" ? "image://preview/" + screen.previewPicture
                        : screen.themeSprite !== "" ? "image://sprite/" + screen.themeSprite : ""
                sourceSize.width: 960
                sourceSize.height: 600
                fillMode: Image.PreserveAspectFit
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.gap
                visible: screen.previewIsText
                radius: Theme.radiusInner
                color: Theme.ground
                KitText {
                    objectName: "releasePreviewText"
                    anchors.fill: parent
                    anchors.margins: Theme.gap * 2
                    text: screen.previewText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    color: Theme.money
                    font.family: Theme.fontMono
                    font.pixelSize: Theme.sizeSmall
                    lineHeight: 1.3
                }
            }
        }
        Column {
            id: previewTitle
            anchors.left: previewArt.right
            anchors.leftMargin: Theme.gap * 2
            anchors.right: parent.right
            anchors.verticalCenter: previewArt.verticalCenter
            spacing: Theme.gap
            LogoImage {
                width: 360
                height: 360
                logo: screen.logo
                anchors.horizontalCenter: parent.horizontalCenter
            }
            KitText {
                objectName: "releaseGameTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.gameTitle
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Bold
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.developer
                secondary: true
                font.pixelSize: Theme.sizeHeading
            }
        }
        Hint {
            id: previewHint
            anchors.right: previewContinue.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: previewContinue.verticalCenter
        }
        KitButton {
            id: previewContinue
            objectName: "releasePreviewContinue"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            filled: true
            text: Texts.cap("continue")
            icon: "arrow_forward"
            onClicked: if (screen.previewContinue()) {
                           stage.go(aspectsPage);
                           aspectsPage.start();
                       }
        }
    }

    // The results against the studio's best, then the price.
    Item {
        id: aspectsPage
        objectName: "releaseAspects"
        width: parent.width
        height: parent.height
        visible: false

        function start() {
            const a = screen.aspects;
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
            screen.soundAfter("slider", 0.5, 1, 0.4);
            if (a.technologyBonus !== "") {
                screen.soundAfter("success", 1.5);
                Animations.to(technologyBonus, "opacity", 1, 0.25, "inOutQuad", 1.5);
            }
            Animations.countNumber(designLabel, a.designFormat, 0, a.design, 1, 1.5);
            designBar.valueTransition(a.designShare, 1, 1.5);
            screen.soundAfter("slider", 1.5, 1, 0.4);
            if (a.designBonus !== "") {
                screen.soundAfter("success", 2.5);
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
                        text: Texts.cap("new_best") + " " + (screen.aspects.technologyBonus || "")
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
                        text: Texts.cap("new_best") + " " + (screen.aspects.designBonus || "")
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
                            screen.soundAfter("slider", delay, 1, 0.3);
                            if (best) {
                                screen.soundAfter("success", delay + 0.5);
                                Animations.to(mark, "opacity", 1, 0.25, "inOutQuad", delay + 0.5);
                            }
                        }
                        KitText {
                            width: 220
                            text: (screen.aspects.aspectNames || [])[aspectRow.index] || ""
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
                        text: screen.recommendedText !== "" ? screen.priceLabel(priceSlider.value) : ""
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                    KitText {
                        text: screen.recommendedText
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
                onClicked: if (screen.priceConfirm(priceSlider.value)) {
                               stage.go(experiencePage);
                               experiencePage.start();
                           }
            }
        }
        Hint {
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
            onClicked: if (screen.aspectsContinue()) {
                           Animations.stop(aspectsHint);
                           Animations.to(aspectsHint, "opacity", 0, 0.25);
                           aspectsContinue.visible = false;
                           priceSlider.value = 0.5;
                           Animations.openCG(priceGroup, 0.5);
                       }
        }
    }

    // The experience: the graphics technology, each feature and the player's character, row by row.
    Item {
        id: experiencePage
        objectName: "releaseExperience"
        width: parent.width
        height: parent.height
        visible: false

        function start() {
            multiplier.opacity = 0;
            Animations.to(multiplier, "opacity", 1, 0.25, "inOutQuad", 0.25);
            const n = screen.featureRows.length - 1;
            for (let k = 0; k <= n; ++k) {
                const row = featureRepeater.itemAt(k);
                const levels = screen.featureRows[k];
                if (!row)
                    continue;
                if (levels.graphics)
                    row.animateTechnology(levels.key, levels.start, levels.end, k + 0.6);
                else
                    row.animateFeature(levels.key, levels.start, levels.end, k + 0.6);
            }
            character.animate(n + 2);
        }

        KitText {
            id: multiplier
            objectName: "releaseMultiplier"
            text: screen.multiplierText
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
        Flickable {
            id: featureList
            anchors.left: parent.left
            anchors.top: multiplier.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: parent.bottom
            width: parent.width * 0.6
            contentHeight: featureColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: featureColumn
                width: featureList.width
                spacing: Theme.unit * 2
                Repeater {
                    id: featureRepeater
                    model: screen.featureRows.length
                    FeatureLevelRow {
                        required property int index
                        objectName: "releaseFeatureRow" + index
                        width: featureColumn.width
                    }
                }
            }
        }
        Column {
            anchors.left: featureList.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.top: featureList.top
            spacing: Theme.unit * 2
            KitText {
                text: Texts.cap("experience")
                secondary: true
            }
            LevelRow {
                id: character
                objectName: "releaseCharacterRow"
                width: parent.width
                progress: screen.characterRow
                tint: Theme.fans
            }
        }
        KitButton {
            objectName: "releaseExperienceContinue"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            filled: true
            enabled: screen.progressShown
            text: Texts.cap("continue")
            icon: "arrow_forward"
            onClicked: if (screen.progressContinue()) {
                           stage.go(ratingPage);
                           ratingPage.start();
                       }
        }
    }

    // The reviews and the rating.
    Item {
        id: ratingPage
        objectName: "releaseRating"
        width: parent.width
        height: parent.height
        visible: false

        function start() {
            for (let i = 0; i < 4; ++i)
                reviewRepeater.itemAt(i).animate(screen.reviews[i].start, i);
            total.opacity = 0;
            totalLabel.text = "";
            const delay = screen.starsDelay;
            Animations.to(total, "opacity", 1, 0.2, "inOutQuad", delay - 0.2);
            Animations.countReal(totalLabel, Texts.cap("total") + ": {0:F2} / 10", 0, screen.rating, screen.rating * 0.2, delay, screen.ratingText);
            screen.soundAfter(screen.ratingSound, delay + screen.rating * 0.2 * 0.75, screen.ratingPitch, 1);
            const lit = Math.ceil(screen.rating);
            for (let i = 0; i < 10; ++i) {
                const star = starRepeater.itemAt(i);
                Animations.stop(star);
                star.fillItem.width = 0;
                star.scale = 1;
                if (i >= lit)
                    continue;
                const fill = i === Math.floor(screen.rating) ? screen.rating - Math.floor(screen.rating) : 1;
                const at = delay + 0.2 * i;
                Animations.to(star.fillItem, "width", fill * star.width, 0.2, "inOutQuad", at);
                Animations.to(star, "scale", 1.15, 0.15, "outBack", at + 0.1);
                Animations.to(star, "scale", 1, 0.1, "outQuad", at + 0.25);
            }
        }

        Row {
            id: cards
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            Repeater {
                id: reviewRepeater
                model: 4
                ReviewCard {
                    required property int index
                    objectName: "reviewCard" + index
                    width: (ratingPage.width - 3 * Theme.gap) / 4
                    height: 520
                    ceremony: screen
                    score: screen.reviews.length > index ? screen.reviews[index].score : 0
                    review: screen.reviews.length > index ? screen.reviews[index].text : ""
                    nickname: screen.reviews.length > index ? screen.reviews[index].nickname : ""
                }
            }
        }
        GlassPanel {
            id: total
            objectName: "releaseTotal"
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
                            objectName: "ratingStar" + index
                        }
                    }
                }
                KitText {
                    id: totalLabel
                    objectName: "releaseTotalText"
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        KitButton {
            objectName: "releaseOpenAnalysis"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            visible: screen.ratingShown
            icon: "query_stats"
            text: Texts.cap("rating_analysis")
            onClicked: if (screen.openAnalysis()) {
                           stage.go(analysisPage);
                       }
        }
        KitButton {
            objectName: "releaseRatingClose"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: screen.ratingShown
            filled: true
            text: Texts.cap("continue")
            icon: "arrow_forward"
            onClicked: if (screen.closeRating()) {
                           stage.go(categoriesPage);
                           categoriesPage.start();
                       }
        }
    }

    // What the rating was made of: its inputs, or the points of each factor.
    Item {
        id: analysisPage
        objectName: "releaseAnalysis"
        width: parent.width
        height: parent.height
        visible: false

        Row {
            id: analysisTabs
            spacing: Theme.unit * 2
            KitButton {
                objectName: "analysisInputs"
                text: Texts.cap("rating_inputs")
                filled: screen.analysisSection === 0
                onClicked: screen.selectAnalysisSection(0)
            }
            KitButton {
                objectName: "analysisPoints"
                text: Texts.cap("rating_points")
                filled: screen.analysisSection === 1
                onClicked: screen.selectAnalysisSection(1)
            }
        }
        Flickable {
            id: analysisList
            anchors.top: analysisTabs.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: analysisBack.top
            anchors.bottomMargin: Theme.gap
            width: parent.width
            contentHeight: analysisGrid.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: analysisGrid
                width: analysisList.width
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.unit
                Repeater {
                    model: screen.analysisRows.length
                    Item {
                        required property int index
                        width: (analysisGrid.width - Theme.gap) / 2
                        height: Theme.control
                        KitText {
                            objectName: "analysisRow" + parent.index
                            anchors.left: parent.left
                            anchors.right: rowBar.visible ? rowBar.left : parent.right
                            anchors.rightMargin: Theme.unit * 2
                            anchors.verticalCenter: parent.verticalCenter
                            text: screen.analysisRows[parent.index].text
                            font.pixelSize: Theme.sizeSmall
                        }
                        CustomProgressBar {
                            id: rowBar
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.3
                            visible: screen.analysisRows[parent.index].hasBar
                            Component.onCompleted: rowBar.setValue(screen.analysisRows[parent.index].bar)
                        }
                    }
                }
            }
        }
        KitButton {
            id: analysisBack
            objectName: "analysisBack"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            icon: "arrow_back"
            text: Texts.cap("reviews")
            onClicked: if (screen.closeAnalysis()) {
                           Animations.pageSwitch(analysisPage, ratingPage, true);
                           stage.current = ratingPage;
                       }
        }
    }

    // The rating's categories: a ring of their shares and a bar for each.
    Item {
        id: categoriesPage
        objectName: "releaseCategories"
        readonly property var colours: [Theme.design, Theme.technology, Theme.research, Theme.money, Theme.fans,
            Theme.caution, Theme.accent, Theme.bad]
        width: parent.width
        height: parent.height
        visible: false

        function start() {
            chartArea.opacity = 0;
            // Each category in its bar's colour; what the rating lacks of ten stays as the track.
            chart.colors = categoriesPage.colours.slice(0, screen.categories.length).concat([Theme.glassInner]);
            chart.setValues(screen.chartShares);
            Animations.to(chartArea, "opacity", 1, 0.5, "inOutQuad", 0.25);
            Animations.countReal(chartText, "{0:F2}", 0, screen.totalPoints, 0.5, 0.25);
            info.opacity = 0;
            for (let i = 0; i < screen.categories.length; ++i)
                categoryRepeater.itemAt(i).start(0.75 + 0.5 * i);
        }

        Item {
            id: chartArea
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 520
            height: 520
            RadialChart {
                id: chart
                anchors.fill: parent
            }
            KitText {
                id: chartText
                objectName: "categoriesTotal"
                anchors.centerIn: parent
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Bold
            }
        }
        Column {
            id: categoryColumn
            anchors.left: chartArea.right
            anchors.leftMargin: Theme.gap * 3
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: Theme.gap
            Repeater {
                id: categoryRepeater
                model: screen.categories.length
                Column {
                    id: category
                    required property int index
                    readonly property var row: screen.categories[index]
                    width: categoryColumn.width
                    spacing: Theme.unit
                    function start(delay) {
                        categoryBar.setValue(0);
                        categoryText.text = category.row.startText;
                        categoryBar.valueTransition(category.row.bar, 0.5, delay);
                        Animations.countReal(categoryText, category.row.format, 0, category.row.points, 0.5, delay);
                        Animations.countReal(percentText, "({0:F1}%)", 0, category.row.percent, 0.5, delay);
                    }
                    Row {
                        spacing: Theme.unit * 2
                        width: parent.width
                        KitText {
                            id: categoryText
                            objectName: "categoryText" + category.index
                            font.weight: Font.DemiBold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        KitText {
                            id: percentText
                            secondary: true
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        KitButton {
                            objectName: "categoryInfo" + category.index
                            icon: "info"
                            tooltip: Texts.cap(category.row.key)
                            onClicked: {
                                infoText.text = screen.categoryInfo(category.row.key);
                                Animations.openCG(info, 0.25);
                            }
                        }
                    }
                    CustomProgressBar {
                        id: categoryBar
                        width: parent.width
                        graphic: categoriesPage.colours[category.index % categoriesPage.colours.length]
                    }
                }
            }
        }
        GlassPanel {
            id: info
            objectName: "categoryInfoPanel"
            anchors.left: categoryColumn.left
            anchors.right: categoryColumn.right
            anchors.bottom: categoriesClose.top
            anchors.bottomMargin: Theme.gap
            height: infoText.implicitHeight + 2 * Theme.gap
            opacity: 0
            KitText {
                id: infoText
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                wrapMode: Text.WordWrap
            }
        }
        KitButton {
            id: categoriesClose
            objectName: "releaseCategoriesClose"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            filled: true
            text: Texts.cap("release_game")
            icon: "rocket_launch"
            onClicked: if (screen.closeCategories())
                           Feedback.success()
        }
    }
}
