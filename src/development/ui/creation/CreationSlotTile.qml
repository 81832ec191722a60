import QtQuick
import Brannoch.Kit

// A theme or genre slot of the first page: a tall card with the choice's picture over its name, or, when the page
// holds two slots, a low card of the same. An empty slot invites a choice; a slot of a sequel is locked to what
// its parent had.
Item {
    id: tile
    // The slot as the screen describes it: key, title, icon, trending, isNew, empty.
    property var slot: ({})
    property string caption
    property color tone: Theme.research
    property bool compact: false
    property bool locked: false
    property bool removable: false
    signal clicked
    signal removed

    readonly property bool empty: tile.slot.empty === true
    // Room for the remove button or the lock only while one shows.
    readonly property real rightRoom: remove.visible ? remove.width + Theme.unit * 3 : tile.locked ? Theme.control * 1.5 : Theme.gap
    readonly property real textGap: tile.compact ? Theme.unit * 2 : Theme.gap
    // A low card's picture gives up some of its width where the name would otherwise break at the small size.
    readonly property real ownPictureWidth: Math.min(tile.height, tile.width * 0.38, Math.max(tile.width * 0.25, tile.width - tile.textGap - tile.rightRoom - Math.ceil(smallMetrics.advanceWidth) - 1))
    // The width that the low cards standing together agree on, so that their pictures line up; below 0 the card
    // keeps its own.
    property real pictureWidth: -1

    GlassPanel {
        id: card
        anchors.fill: parent
        tint: mouse.pressed ? Theme.glassPressed : mouse.containsMouse && !tile.locked ? Theme.glassHover : Theme.glass
    }
    // The picture's field: the slot's colour, fading towards the ground.
    Rectangle {
        id: art
        x: 0
        y: 0
        width: tile.compact ? (tile.pictureWidth >= 0 ? tile.pictureWidth : tile.ownPictureWidth) : parent.width
        height: tile.compact ? parent.height : parent.height - Theme.control * 2.5
        radius: Theme.radius
        opacity: tile.empty ? 0.35 : 1
        gradient: Gradient {
            GradientStop {
                position: 0
                color: tile.tone
            }
            GradientStop {
                position: 1
                color: Qt.darker(tile.tone, 2.4)
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * (tile.compact ? 0.62 : 0.42)
            height: width
            radius: width / 2
            color: Theme.text
            opacity: tile.empty ? 0.5 : 0.95
            Image {
                visible: !tile.empty && tile.slot.icon !== ""
                anchors.centerIn: parent
                width: parent.width * 0.62
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: visible ? "image://sprite/" + tile.slot.icon : ""
            }
            Icon {
                visible: tile.empty
                anchors.centerIn: parent
                name: "add"
                color: Theme.accentText
                font.pixelSize: parent.width * 0.5
            }
        }
    }
    Column {
        anchors.left: tile.compact ? art.right : parent.left
        anchors.leftMargin: tile.textGap
        anchors.right: parent.right
        anchors.rightMargin: tile.rightRoom
        anchors.verticalCenter: tile.compact ? parent.verticalCenter : undefined
        anchors.bottom: tile.compact ? undefined : parent.bottom
        anchors.bottomMargin: Theme.gap
        spacing: Theme.unit / 2
        KitText {
            width: parent.width
            text: tile.caption
            secondary: true
            font.pixelSize: Theme.sizeSmall
        }
        KitText {
            id: slotTitle
            objectName: "slotTitle"
            width: parent.width
            text: tile.slot.title !== undefined ? tile.slot.title : ""
            color: tile.empty ? Theme.textSecondary : Theme.text
            // A low card's name steps down to the small size before it breaks a word such as a hyphenated genre.
            font.pixelSize: !tile.compact ? Theme.sizeHeading : compactMetrics.advanceWidth < width ? Theme.sizeBody : Theme.sizeSmall
            font.weight: Font.Bold
            // A narrow tile (a large interface scale) takes a second line before it cuts the name short.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            TextMetrics {
                id: compactMetrics
                font.family: Theme.font
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Bold
                text: slotTitle.text
            }
            TextMetrics {
                id: smallMetrics
                font.family: Theme.font
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Bold
                text: slotTitle.text
            }
        }
    }
    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.unit * 2
        spacing: Theme.unit
        visible: !tile.empty
        CreationMarker {
            visible: tile.slot.trending === true
            icon: "trending_up"
            label: Texts.cap("creation_trending")
        }
        CreationMarker {
            visible: tile.slot.isNew === true
            icon: "auto_awesome"
            label: Texts.cap("creation_new")
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: !tile.locked
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            tile.clicked();
        }
    }
    Icon {
        visible: tile.locked
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        name: "lock"
        color: Theme.textSecondary
        font.pixelSize: Theme.sizeHeading
    }
    KitButton {
        id: remove
        objectName: tile.objectName + "Remove"
        visible: tile.removable && !tile.empty && !tile.locked
        anchors.right: parent.right
        anchors.verticalCenter: tile.compact ? parent.verticalCenter : undefined
        anchors.bottom: tile.compact ? undefined : parent.bottom
        anchors.margins: Theme.unit * 2
        icon: "close"
        tooltip: Texts.cap("creation_remove")
        tooltipEndsAtRight: true
        onClicked: tile.removed()
    }
}
