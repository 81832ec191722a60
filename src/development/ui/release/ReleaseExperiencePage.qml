import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The experience: the graphics technology, each feature and the player's character, row by row.
Item {
    id: experiencePage
    required property ReleaseScreen screen
    signal continued()
    objectName: "releaseExperience"
    width: parent.width
    height: parent.height
    visible: false

    function start() {
        multiplier.opacity = 0;
        Animations.to(multiplier, "opacity", 1, 0.25, "inOutQuad", 0.25);
        const n = experiencePage.screen.featureRows.length - 1;
        for (let k = 0; k <= n; ++k) {
            const row = featureRepeater.itemAt(k);
            const levels = experiencePage.screen.featureRows[k];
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
        text: experiencePage.screen.multiplierText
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
                model: experiencePage.screen.featureRows.length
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
            progress: experiencePage.screen.characterRow
            tint: Theme.fans
        }
    }
    KitButton {
        objectName: "releaseExperienceContinue"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        filled: true
        enabled: experiencePage.screen.progressShown
        text: Texts.cap("continue")
        icon: "arrow_forward"
        onClicked: if (experiencePage.screen.progressContinue()) {
                       experiencePage.continued();
                   }
    }
}
