import QtQuick
import Brannoch.Kit
import Brannoch.Development

// One platform to make the game for: its picture and name, its share of the market, what developing for it costs
// (and the licence still to buy), and how it suits the genres whose pairing the studio knows. A chosen row is
// outlined and counts the choice against the maximum.
Item {
    id: row
    property var platform: ({})
    property string count
    // As wide as the widest prices of the list, so that the columns line up from row to row; the row reports
    // what its own prices need in `pricesNeed`.
    property real pricesWidth: pricesNeed
    readonly property real pricesNeed: Math.min(Theme.control * 4, Math.max(priceLabel.implicitWidth, licenceLabel.visible ? licenceLabel.implicitWidth : 0))
    signal clicked

    readonly property bool chosen: row.platform.selected === true

    // Chosen: how many of the maximum are taken.
    component CountPill: Rectangle {
        id: pillFace
        property string count
        width: countText.implicitWidth + Theme.unit * 2
        height: Theme.unit * 3.5
        radius: height / 2
        color: Theme.accent
        anchors.verticalCenter: parent.verticalCenter
        KitText {
            id: countText
            objectName: "platformCount"
            anchors.centerIn: parent
            text: pillFace.count
            color: Theme.accentText
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.DemiBold
        }
    }
    // A narrow row (a large interface scale) keeps tighter margins, so that the name and the popularity each keep
    // to one line.
    readonly property bool narrow: row.width < Theme.unit * 88
    readonly property real margin: narrow ? Theme.unit * 2 : Theme.gap
    readonly property bool countBelow: Math.ceil(nameLabel.implicitWidth) + 1 + Theme.unit + linePill.width > about.width
    // As low as its name and the genres' fit allow, so that a short list (a large interface scale) shows more
    // rows whole.
    height: Math.max(Theme.control * 1.5, about.implicitHeight + Theme.unit * 3)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusInner
        color: mouse.pressed ? Theme.glassPressed : row.chosen ? Theme.glassHover : mouse.containsMouse ? Theme.glassHover : Theme.glassInner
        border.width: row.chosen ? 2 : 0
        border.color: Theme.accent
    }
    MouseArea {
        id: mouse
        objectName: "platformButton"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
    Item {
        id: picture
        x: row.margin
        width: Theme.control
        height: Theme.control
        anchors.verticalCenter: parent.verticalCenter
        Image {
            visible: !row.platform.ownConsole
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            source: row.platform.icon ? "image://sprite/" + row.platform.icon : ""
        }
        Icon {
            visible: row.platform.ownConsole === true && !row.platform.consoleLayers
            anchors.centerIn: parent
            name: "videogame_asset"
            color: Theme.accent
            font.pixelSize: Theme.sizeTitle
        }
        Rectangle {
            visible: row.platform.ownConsole === true && row.platform.consoleLayers !== undefined
            anchors.fill: parent
            radius: Theme.unit * 1.5
            color: Theme.glassHover
            ConsoleDesignPreview {
                anchors.fill: parent
                anchors.margins: Theme.unit / 2
                layers: row.platform.consoleLayers || []
            }
        }
    }
    Column {
        id: about
        anchors.left: picture.right
        anchors.leftMargin: row.margin
        anchors.right: share.left
        anchors.rightMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit / 2
        Row {
            width: parent.width
            spacing: Theme.unit
            KitText {
                id: nameLabel
                // Rounded up, so that a name that fits is not broken by a fraction of a pixel.
                width: Math.min(Math.ceil(implicitWidth) + 1, parent.width - (pill.visible ? pill.width + Theme.unit : 0))
                text: row.platform.title
                font.weight: Font.Bold
                // A long name (a maker's line and its model) takes a second line before it is cut short; a word
                // too long for a narrow row breaks rather than running under the count.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                anchors.verticalCenter: parent.verticalCenter
            }
            CountPill {
                id: pill
                visible: row.chosen && !row.countBelow
                count: row.count
            }
        }
        // The genres' fit keeps to one line: the marks draw smaller in a narrow row, and those that still find no
        // room are counted at the line's end. A name too long to share its line with the count leads this line with it.
        Row {
            id: fitLine
            spacing: Theme.unit
            visible: fits.count > 0 || linePill.visible
            readonly property real free: about.width - (linePill.visible ? linePill.width + spacing : 0)
            readonly property real mark: Math.max(Theme.unit * 4.5, Math.min(Theme.unit * 7, (free + spacing) / Math.max(1, fits.count) - spacing))
            readonly property int room: Math.floor((free + spacing) / (mark + spacing))
            readonly property int shown: fits.count <= room ? fits.count : Math.max(0, room - 1)
            CountPill {
                id: linePill
                visible: row.chosen && row.countBelow
                count: row.count
            }
            Repeater {
                id: fits
                model: row.platform.genres
                delegate: Item {
                    id: fit
                    required property var modelData
                    required property int index
                    visible: index < fitLine.shown
                    width: fitLine.mark
                    height: Theme.unit * 4
                    Image {
                        width: fitLine.mark / 2
                        height: width
                        anchors.verticalCenter: parent.verticalCenter
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "image://sprite/" + fit.modelData.icon
                    }
                    CreationFitCircle {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: fitLine.mark / 2
                        height: width
                        value: fit.modelData.value
                        tooltip: fit.modelData.tooltip
                    }
                }
            }
            KitText {
                objectName: "platformFitsMore"
                visible: fitLine.shown < fits.count
                anchors.verticalCenter: parent.verticalCenter
                text: "+" + (fits.count - fitLine.shown)
                secondary: true
                font.pixelSize: Theme.sizeSmall
            }
        }
    }
    Column {
        id: share
        anchors.right: prices.left
        anchors.rightMargin: row.margin
        anchors.verticalCenter: parent.verticalCenter
        // As wide as the popularity says, so that it keeps to one line; only in a row so narrow that it would take
        // more than a third does a long popularity take a second line.
        width: row.narrow ? Math.min(Math.ceil(popularityMetrics.advanceWidth) + 1, Math.max(Theme.control * 2, row.width / 3))
                          : Math.max(Theme.control * 3, Math.ceil(popularityMetrics.advanceWidth) + 1)
        spacing: Theme.unit / 2
        TextMetrics {
            id: popularityMetrics
            font: popularityLabel.font
            text: popularityLabel.text
        }
        KitText {
            id: popularityLabel
            width: parent.width
            text: row.platform.popularityText
            secondary: true
            font.pixelSize: Theme.sizeSmall
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
        Rectangle {
            width: parent.width
            height: Theme.unit
            radius: height / 2
            color: Theme.glassInner
            Rectangle {
                width: parent.width * Math.min(1, row.platform.popularity / 100)
                height: parent.height
                radius: height / 2
                color: Theme.accent
            }
        }
    }
    Column {
        id: prices
        anchors.right: parent.right
        anchors.rightMargin: row.margin
        anchors.verticalCenter: parent.verticalCenter
        // The prices take what the widest of the list needs, and leave the rest to the platform's name.
        width: row.pricesWidth
        spacing: Theme.unit / 2
        KitText {
            id: priceLabel
            anchors.right: parent.right
            horizontalAlignment: Text.AlignRight
            text: row.platform.price
            font.weight: Font.Bold
        }
        KitText {
            id: licenceLabel
            anchors.right: parent.right
            horizontalAlignment: Text.AlignRight
            visible: row.platform.licenceShown === true
            text: row.platform.licence
            secondary: true
            font.pixelSize: Theme.sizeSmall
        }
    }
}
