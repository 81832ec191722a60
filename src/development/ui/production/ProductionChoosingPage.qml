import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The two choosing pages of production: the prototype's features to keep, then the production features by
// category. They share the tiles, the summary and the buttons; the confirm pays production.
Item {
    id: choosing
    required property ProductionScreen screen
    anchors.fill: parent
    visible: opacity > 0
    opacity: choosing.screen.page < 2 ? 1 : 0
    x: choosing.screen.page < 2 ? 0 : -width

    function answer(refusal) {
        if (refusal === 0) {
            Feedback.click();
            return;
        }
        Feedback.error();
        if (refusal === 1)
            summary.pulseCount();
        else
            summary.pulseCost();
    }

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
        }
    }
    Behavior on x {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutCubic
        }
    }

    ResizableSectionMenu {
        id: categories
        objectName: "productionCategories"
        anchors.left: parent.left
        anchors.top: parent.top
        visible: choosing.screen.page === 1
        sections: choosing.screen.categories
        // The stage comes to its feature choice on the category it shows, without a move of the bar.
        onVisibleChanged: {
            if (visible)
                forceSelectSection(choosing.screen.category, false);
        }
        onSectionSelected: section => {
            if (section !== choosing.screen.category) {
                categoryFade.section = section;
                categoryFade.restart();
            }
        }
    }
    KitText {
        id: pageHeading
        anchors.left: parent.left
        anchors.verticalCenter: categories.verticalCenter
        visible: choosing.screen.page === 0
        text: Texts.cap("production_keep_features")
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.DemiBold
    }
    SequentialAnimation {
        id: categoryFade
        property int section
        NumberAnimation {
            target: tiles
            property: "opacity"
            to: 0
            duration: Theme.normal
        }
        ScriptAction {
            script: choosing.screen.selectCategory(categoryFade.section)
        }
        NumberAnimation {
            target: tiles
            property: "opacity"
            to: 1
            duration: Theme.normal
        }
    }

    GridView {
        id: tiles
        objectName: "productionTiles"
        anchors.left: parent.left
        anchors.top: categories.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: back.top
        anchors.bottomMargin: Theme.gap
        width: cellWidth * 3
        clip: true
        cellWidth: Theme.unit * 38
        cellHeight: Theme.unit * 26
        model: choosing.screen.tiles.length
        delegate: FeatureTile {
            modelData: choosing.screen.tiles[index] || ({})
            onClicked: key => choosing.answer(choosing.screen.tileClicked(key))
        }
    }
    KitText {
        anchors.centerIn: tiles
        visible: tiles.count === 0
        secondary: true
        text: Texts.cap("production_no_features")
    }

    ProductionSummary {
        id: summary
        screen: choosing.screen
        anchors.left: tiles.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: back.top
        anchors.bottomMargin: Theme.gap
    }
    KitButton {
        id: back
        objectName: "productionBack"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        visible: choosing.screen.page === 1
        icon: "arrow_back"
        text: Texts.cap("back")
        onClicked: {
            Feedback.click();
            choosing.screen.back();
        }
    }
    KitButton {
        objectName: "productionContinue"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        filled: true
        icon: "arrow_forward"
        text: Texts.cap(choosing.screen.page === 0 ? "continue" : "confirm")
        opacity: choosing.screen.canContinue ? 1 : 0.2
        onClicked: choosing.answer(choosing.screen.continueClicked())
    }
}
