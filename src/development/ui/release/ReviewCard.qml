import QtQuick
import Brannoch.Kit

// One critic's review: the critic's portrait ringed in one of the card colours, a made-up nickname, the review
// typed out and ten stars that light up one by one with a rising bell. `animate` prepares the card and starts it
// after `start` seconds; the screen plays the bells.
GlassPanel {
    id: card
    property int score: 0
    property string review
    property string nickname
    property var ceremony: null
    readonly property var portraitColors: [Theme.design, Theme.technology, Theme.research, Theme.money, Theme.fans,
        Theme.caution]

    implicitWidth: 380
    implicitHeight: 560
    opacity: 0

    function animate(start, colourIndex) {
        Animations.stop(card);
        card.opacity = 0;
        portrait.opacity = 0;
        name.opacity = 0;
        text.markup = "";
        stars.opacity = 0;
        scoreLabel.opacity = 0;
        scoreLabel.text = "0 / 10";
        portrait.color = portraitColors[colourIndex % portraitColors.length];
        // Six critics take turns, one to each card colour.
        const face = colourIndex % portraitColors.length;
        critic.source = "image://sprite/character.reviewer" + (face === 0 ? "" : "_" + (face + 1));
        for (let i = 0; i < 10; ++i) {
            const star = starRepeater.itemAt(i);
            Animations.stop(star);
            star.color = Qt.rgba(1, 1, 1, 0.2);
            star.scale = 1;
        }
        Animations.to(card, "opacity", 1, 0.2, "inOutQuad", start);
        Animations.to(portrait, "opacity", 1, 0.2, "inOutQuad", start + 0.2);
        Animations.to(name, "opacity", 1, 0.2, "inOutQuad", start + 0.4);
        Animations.typeText(text, Texts.literal(card.review), 1, start + 0.6);
        Animations.to(stars, "opacity", 1, 0.2, "inOutQuad", start + 1.5);
        Animations.to(scoreLabel, "opacity", 1, 0.2, "inOutQuad", start + 1.5);
        Animations.countNumber(scoreLabel, "{0} / 10", 0, card.score, card.score * 0.2, start + 1.85);
        for (let r = 1; r <= card.score; ++r) {
            const t = 0.2 * (r - 1);
            const star = starRepeater.itemAt(r - 1);
            Animations.to(star, "color", Theme.caution, 0.2, "inOutQuad", start + 1.7 + t);
            Animations.to(star, "scale", 1.2, 0.15, "outBack", start + 1.85 + t);
            Animations.to(star, "scale", 1, 0.1, "outQuad", start + 2 + t);
            if (card.ceremony)
                card.ceremony.soundAfter("bell", start + 1.85 + t, Math.pow(r, 0.1), 0.6);
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.unit * 2

        Row {
            spacing: Theme.unit * 2
            width: parent.width
            Rectangle {
                id: portrait
                width: Theme.control
                height: width
                radius: width / 2
                opacity: 0
                Image {
                    id: critic
                    objectName: "reviewerPortrait"
                    anchors.centerIn: parent
                    width: parent.width - Theme.unit
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    source: "image://sprite/character.reviewer"
                }
            }
            KitText {
                id: name
                objectName: "reviewerName"
                width: parent.width - Theme.control - Theme.unit * 2
                anchors.verticalCenter: parent.verticalCenter
                text: card.nickname
                font.weight: Font.DemiBold
                opacity: 0
            }
        }
        // The critics write plain sentences around the names the player typed: the review is escaped before it is
        // typed, so that a name shows exactly as it was typed.
        RichLabel {
            id: text
            objectName: "reviewText"
            width: parent.width
            height: parent.height - Theme.control * 2 - 80 - Theme.unit * 6
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.sizeSmall
        }
        Grid {
            id: stars
            columns: 5
            spacing: Theme.unit
            opacity: 0
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                id: starRepeater
                model: 10
                Icon {
                    required property int index
                    objectName: "reviewStar" + index
                    name: "star"
                    font.pixelSize: Theme.sizeHeading * 1.2
                    color: Qt.rgba(1, 1, 1, 0.2)
                }
            }
        }
        KitText {
            id: scoreLabel
            objectName: "reviewScore"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
            opacity: 0
        }
    }
}
