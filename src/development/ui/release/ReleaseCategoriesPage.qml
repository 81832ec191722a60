import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The rating's categories: a ring of their shares and a bar for each.
Item {
    id: categoriesPage
    required property ReleaseScreen screen
    objectName: "releaseCategories"
    readonly property var colours: [Theme.design, Theme.technology, Theme.research, Theme.money, Theme.fans,
        Theme.caution, Theme.accent, Theme.bad]
    width: parent.width
    height: parent.height
    visible: false

    function start() {
        chartArea.opacity = 0;
        // Each category in its bar's colour; what the rating lacks of ten stays as the track.
        chart.colors = categoriesPage.colours.slice(0, categoriesPage.screen.categories.length).concat([Theme.glassInner]);
        chart.setValues(categoriesPage.screen.chartShares);
        Animations.to(chartArea, "opacity", 1, 0.5, "inOutQuad", 0.25);
        Animations.countReal(chartText, "{0:F2}", 0, categoriesPage.screen.totalPoints, 0.5, 0.25);
        info.opacity = 0;
        for (let i = 0; i < categoriesPage.screen.categories.length; ++i)
            categoryRepeater.itemAt(i).start(0.75 + 0.5 * i);
    }

    // The ring and the bars both stand from the top, level with each other however tall the page.
    Item {
        id: chartArea
        anchors.left: parent.left
        anchors.top: parent.top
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
        anchors.top: parent.top
        // A readable length for the bars on a wide canvas (a small interface scale).
        width: Math.min(parent.width - chartArea.width - Theme.gap * 3, Theme.unit * 175)
        spacing: Theme.gap
        Repeater {
            id: categoryRepeater
            model: categoriesPage.screen.categories.length
            Column {
                id: category
                required property int index
                readonly property var row: categoriesPage.screen.categories[index]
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
                        id: infoButton
                        objectName: "categoryInfo" + category.index
                        icon: "info"
                        tooltip: Texts.cap(category.row.key)
                        // The panel now names and explains the category: the name hanging over the next row goes.
                        onClicked: {
                            infoButton.hideTooltip();
                            infoText.text = categoriesPage.screen.categoryInfo(category.row.key);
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
    // A category's info stands under the bars, or over the foot of the ring, clear of its total, where the bars
    // leave it no room (a large interface scale).
    GlassPanel {
        id: info
        objectName: "categoryInfoPanel"
        readonly property bool overRing: categoryColumn.height + Theme.gap * 2 + height + categoriesClose.height > categoriesPage.height
        x: overRing ? chartArea.x : categoryColumn.x
        y: overRing ? chartArea.y + chartArea.height - height : categoriesClose.y - Theme.gap - height
        width: overRing ? chartArea.width : categoryColumn.width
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
        onClicked: if (categoriesPage.screen.closeCategories())
                       Feedback.success()
    }
}
