import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The card of a game of the quarter's releases: its preview with the rating in ten stars, and beside it the
// title and studio, logo, themes, genres, platforms, audience, release date and awards.
GlassPanel {
    id: card
    property var game: ({})

    implicitHeight: Math.max(previewSide.contentHeight, details.implicitHeight) + Theme.gap * 3

    Item {
        id: previewSide
        readonly property real contentHeight: date.y + date.height
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap * 1.5
        width: parent.width * 0.5

        Rectangle {
            id: previewFrame
            objectName: "newsGamePreview"
            width: parent.width
            height: width * 9 / 16
            radius: Theme.radiusInner
            color: Theme.ground
            clip: true
            Image {
                anchors.fill: parent
                anchors.margins: Theme.unit
                fillMode: Image.PreserveAspectFit
                visible: !(card.game.previewIsText ?? false) && !(card.game.previewMissing ?? true)
                source: visible && (card.game.previewKey ?? "") !== "" ? "image://preview/" + card.game.previewKey : ""
                sourceSize.width: width
                sourceSize.height: height
            }
            KitText {
                objectName: "newsGamePreviewText"
                anchors.fill: parent
                anchors.margins: Theme.gap
                visible: card.game.previewIsText ?? false
                text: card.game.previewCaption ?? ""
                font.family: Theme.fontMono
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Column {
                objectName: "newsGamePreviewMissing"
                anchors.centerIn: parent
                spacing: Theme.unit
                visible: card.game.previewMissing ?? false
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "image_not_supported"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeTitle
                }
                KitText {
                    text: Texts.cap("news_no_preview")
                    secondary: true
                }
            }
        }
        Row {
            id: stars
            objectName: "newsGameStars"
            anchors.top: previewFrame.bottom
            anchors.topMargin: Theme.gap
            spacing: Theme.unit / 2
            Repeater {
                model: card.game.stars ?? []
                ReleaseStar {
                    required property var modelData
                    objectName: "newsGameStar"
                    readonly property real fill: modelData
                    width: (previewSide.width - Theme.unit * 4.5) / 10 * 0.78
                    fillItem.width: width * fill
                }
            }
        }
        KitText {
            objectName: "newsGameRating"
            anchors.left: stars.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.verticalCenter: stars.verticalCenter
            text: card.game.ratingLabel ?? ""
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
        KitText {
            id: date
            objectName: "newsGameReleaseDate"
            anchors.top: stars.bottom
            anchors.topMargin: Theme.gap
            width: parent.width
            text: card.game.releaseDate ?? ""
            secondary: true
        }
    }

    Column {
        id: details
        anchors.left: previewSide.right
        anchors.leftMargin: Theme.gap * 1.5
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap * 1.5
        anchors.top: parent.top
        anchors.topMargin: Theme.gap * 1.5
        spacing: Theme.gap

        Row {
            width: parent.width
            spacing: Theme.gap
            LogoImage {
                id: logo
                objectName: "newsGameLogo"
                width: Theme.unit * 16
                height: width
                logo: card.game.logo ?? ""
            }
            RichLabel {
                objectName: "newsGameTitle"
                anchors.verticalCenter: logo.verticalCenter
                width: parent.width - logo.width - Theme.gap
                markup: card.game.title ?? ""
                font.pixelSize: Theme.sizeHeading
                wrapMode: Text.WordWrap
                maximumLineCount: 4
            }
        }
        Repeater {
            // Themes, genres and platforms, a row of tiles each.
            model: [card.game.themes ?? [], card.game.genres ?? [], card.game.platforms ?? []]
            Row {
                id: tiles
                required property var modelData
                required property int index
                objectName: ["newsGameThemes", "newsGameGenres", "newsGamePlatforms"][index]
                width: parent.width
                spacing: Theme.unit
                Repeater {
                    model: tiles.modelData
                    NewsTile {
                        required property var modelData
                        objectName: tiles.objectName + "Tile"
                        // Two theme or genre tiles share the row; the platforms take three.
                        readonly property int perRow: tiles.index === 2 ? 3 : 2
                        width: (tiles.width - Theme.unit * (perRow - 1)) / perRow
                        entry: modelData
                    }
                }
            }
        }
        Row {
            spacing: Theme.unit * 1.5
            Rectangle {
                objectName: "newsGameAudienceIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.control * 0.8
                height: width
                radius: width / 2
                color: card.game.audienceColor ?? Theme.glass
                Icon {
                    anchors.centerIn: parent
                    name: "groups"
                    color: Theme.accentText
                    font.pixelSize: Theme.sizeBody
                }
            }
            KitText {
                objectName: "newsGameAudience"
                anchors.verticalCenter: parent.verticalCenter
                text: card.game.audienceLabel ?? ""
            }
        }
        Column {
            objectName: "newsGameAwards"
            width: parent.width
            spacing: Theme.unit
            visible: card.game.showAwards ?? false
            Row {
                spacing: Theme.unit
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "emoji_events"
                    color: Theme.caution
                    font.pixelSize: Theme.sizeHeading
                }
                KitText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.cap("awards")
                    font.weight: Font.DemiBold
                }
            }
            KitText {
                objectName: "newsGameAwardsText"
                width: parent.width
                text: card.game.awards ?? ""
                wrapMode: Text.WordWrap
                maximumLineCount: 3
            }
        }
    }
}
