import QtQuick
import Brannoch.Kit
import Brannoch.Development

// A feature the engine may support: its picture, its name, what it adds to the price and the days, and a mark
// while the studio has never built it into an engine. A tap chooses it, a second tap takes it back.
Rectangle {
    id: tile
    property string title
    property string icon
    property string price
    property string days
    property bool isNew: false
    property bool chosen: false
    signal clicked

    radius: Theme.radiusInner
    color: mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glassInner
    border.width: 1
    border.color: Theme.edgeBottom

    // The choice's fill fades in and out.
    Rectangle {
        objectName: "featureFill"
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        opacity: tile.chosen ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
        }
    }
    Image {
        id: picture
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control
        height: width
        sourceSize.width: width
        sourceSize.height: height
        source: tile.icon !== "" ? "image://sprite/" + tile.icon : ""
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit / 2
        // The title stops short of the mark at the top right, and takes a second line rather than being cut short.
        KitText {
            width: parent.width - (tile.isNew ? Math.max(0, marker.width + Theme.unit * 2 - Theme.gap) : 0)
            text: tile.title
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.9
        }
        Row {
            spacing: Theme.unit * 2
            Row {
                spacing: Theme.unit / 2
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "payments"
                    color: Theme.money
                    font.pixelSize: Theme.sizeSmall
                }
                KitText {
                    text: tile.price
                    secondary: true
                    font.pixelSize: Theme.sizeSmall
                }
            }
            Row {
                spacing: Theme.unit / 2
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "schedule"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeSmall
                }
                KitText {
                    text: tile.days
                    secondary: true
                    font.pixelSize: Theme.sizeSmall
                }
            }
        }
    }
    CreationMarker {
        id: marker
        visible: tile.isNew
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.unit
        icon: "auto_awesome"
        label: Texts.cap("engine_new_mark")
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            tile.clicked();
        }
    }
}
