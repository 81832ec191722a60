import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The reviews and the rating of a release, a game's or a console's: the four critics' cards, the total with its
// stars, and the ways to the rating's analysis and on.
Item {
    id: ratingPage
    /// The ceremony's screen, a game's or a console's: both deal the reviews and the rating.
    required property CeremonyScreen screen
    /// What starts the names of the page's parts, so that a console's read apart from a game's: "" or "console".
    property string names: ""
    property string closeName: ratingPage.named("releaseRatingClose")
    signal continued()
    signal analysisOpened()
    objectName: ratingPage.named("releaseRating")
    width: parent.width
    height: parent.height
    visible: false

    /// A part's name, with the page's `names` before it.
    function named(part) {
        return ratingPage.names === "" ? part : ratingPage.names + part.charAt(0).toUpperCase() + part.slice(1);
    }

    function start() {
        for (let i = 0; i < 4; ++i)
            reviewRepeater.itemAt(i).animate(ratingPage.screen.reviews[i].start, i);
        total.opacity = 0;
        totalLabel.text = "";
        const delay = ratingPage.screen.starsDelay;
        Animations.to(total, "opacity", 1, 0.2, "inOutQuad", delay - 0.2);
        Animations.countReal(totalLabel, Texts.cap("total") + ": {0:F2} / 10", 0, ratingPage.screen.rating, ratingPage.screen.rating * 0.2, delay, ratingPage.screen.ratingText);
        ratingPage.screen.soundAfter(ratingPage.screen.ratingSound, delay + ratingPage.screen.rating * 0.2 * 0.75, ratingPage.screen.ratingPitch, 1);
        const lit = Math.ceil(ratingPage.screen.rating);
        for (let i = 0; i < 10; ++i) {
            const star = starRepeater.itemAt(i);
            Animations.stop(star);
            star.fillItem.width = 0;
            star.scale = 1;
            if (i >= lit)
                continue;
            const fill = i === Math.floor(ratingPage.screen.rating) ? ratingPage.screen.rating - Math.floor(ratingPage.screen.rating) : 1;
            const at = delay + 0.2 * i;
            Animations.to(star.fillItem, "width", fill * star.width, 0.2, "inOutQuad", at);
            Animations.to(star, "scale", 1.15, 0.15, "outBack", at + 0.1);
            Animations.to(star, "scale", 1, 0.1, "outQuad", at + 0.25);
        }
    }

    // The cards, the total and the buttons stay together in the middle of a wide or tall canvas (a small interface
    // scale), the buttons at the group's lower corners.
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
                    objectName: ratingPage.named("reviewCard") + index
                    // No wider than a card reads well, in the middle of a wide canvas (a small interface scale).
                    width: Math.min((ratingPage.width - 3 * Theme.gap) / 4, Theme.unit * 60)
                    // Shorter where the total and the buttons below would otherwise run into each other.
                    height: Math.min(520, ratingPage.height - total.height - Theme.control - Theme.gap * 2.5)
                    ceremony: ratingPage.screen
                    score: ratingPage.screen.reviews.length > index ? ratingPage.screen.reviews[index].score : 0
                    review: ratingPage.screen.reviews.length > index ? ratingPage.screen.reviews[index].text : ""
                    nickname: ratingPage.screen.reviews.length > index ? ratingPage.screen.reviews[index].nickname : ""
                }
            }
        }
        GlassPanel {
            id: total
            objectName: ratingPage.named("releaseTotal")
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: cards.bottom
            anchors.topMargin: Theme.gap
            width: Math.min(900, ratingPage.width)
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
                        ReleaseStar {
                            required property int index
                            objectName: ratingPage.named("ratingStar") + index
                        }
                    }
                }
                KitText {
                    id: totalLabel
                    objectName: ratingPage.named("releaseTotalText")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        KitButton {
            objectName: ratingPage.named("releaseOpenAnalysis")
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            visible: ratingPage.screen.ratingShown
            icon: "query_stats"
            text: Texts.cap("rating_analysis")
            onClicked: if (ratingPage.screen.openAnalysis()) {
                           ratingPage.analysisOpened();
                       }
        }
        KitButton {
            objectName: ratingPage.closeName
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: ratingPage.screen.ratingShown
            filled: true
            text: Texts.cap("continue")
            icon: "arrow_forward"
            onClicked: if (ratingPage.screen.closeRating()) {
                           ratingPage.continued();
                       }
        }
    }
}
