import QtQuick
import Brannoch.Kit
import Brannoch.Market

// A company of the ranking: its place, logo and name, and its value, fans and annual income beside the market's
// largest. The player's own company and the ones he owns carry a marker. A click opens its card.
Item {
    id: row
    required property var modelData
    required property int index
    property CompaniesAppScreen companies
    signal chosen(int index)

    objectName: "companiesRow" + index
    height: Theme.control + Theme.gap * 2

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusInner
        color: mouse.pressed ? Theme.glassPressed : mouse.containsMouse ? Theme.glassHover : Theme.glassInner
        border.width: row.modelData.player ? 2 : 0
        border.color: Theme.accent
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Feedback.click();
            row.chosen(row.index);
        }
    }

    KitText {
        id: place
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control
        text: row.modelData.position
        secondary: true
        font.pixelSize: Theme.sizeHeading
    }
    CompanyLogo {
        id: logo
        anchors.left: place.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.control + Theme.unit * 2
        height: width
        key: row.modelData.player ? row.companies.playerLogo : row.modelData.logo
        gradient: row.modelData.player
        color1: row.companies.playerColor1
        color2: row.companies.playerColor2
        angle: row.companies.playerAngle
    }
    KitText {
        id: title
        anchors.left: logo.right
        anchors.leftMargin: Theme.gap
        anchors.right: marker.left
        anchors.rightMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData.title
        font.family: row.modelData.player ? row.companies.playerFont : Theme.font
        font.pixelSize: Theme.sizeBody
        font.bold: true
        // In a narrow row (a large interface scale) a name of two words takes a second line before it is cut short.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    // A name cut short shows whole under the pointer.
    TooltipBubble {
        id: whole
        objectName: row.objectName + "Whole"
        startsAtLeft: true
        x: title.x
    }
    Tooltip {
        panel: whole
        text: title.text
        enabled: title.truncated
        hovered: mouse.containsMouse
        pressed: mouse.pressed
    }
    Icon {
        id: marker
        objectName: "companiesOwnedMarker"
        anchors.right: figures.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: row.modelData.player ? "person" : "verified"
        color: Theme.accent
        font.pixelSize: Theme.sizeHeading
        visible: row.modelData.owned
    }
    Row {
        id: figures
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit * 2 + Theme.unit * give
        // The bars and the room between them give up width before the name does, down to what their figures
        // need, so that a narrow list (a large interface scale) keeps room for the name and nothing runs into the
        // logo. The marker's place is kept in every row, so that the columns stay in line.
        readonly property real room: row.width - logo.x - logo.width - Theme.gap * 5 - marker.width - Theme.unit * 12
        readonly property real give: Math.max(0, Math.min(1, (room - 344) / (512 - 344)))
        CompanyFigureBar {
            width: 88 + 80 * figures.give
            value: row.modelData.valueBar
            markup: row.modelData.valueText
            graphic: Theme.money
        }
        CompanyFigureBar {
            width: 88 + 56 * figures.give
            value: row.modelData.fansBar
            markup: row.modelData.fansText
            graphic: Theme.fans
        }
        CompanyFigureBar {
            width: 136 + 64 * figures.give
            value: row.modelData.incomeBar
            markup: row.modelData.incomeText
            graphic: Theme.technology
        }
    }
}
