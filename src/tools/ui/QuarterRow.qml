import QtQuick
import Brannoch.Kit

// One quarter of a market tool: its label and its shares as one stacked bar, each share in its colour.
Item {
    id: row
    required property var modelData
    readonly property var palette: [Theme.technology, Theme.design, Theme.money, Theme.research, Theme.fans, Theme.caution, Theme.accent, Theme.bad]

    objectName: "quarterRow"
    height: Theme.control * 0.75

    KitText {
        id: label
        width: Theme.unit * 14
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData.label
        secondary: true
        font.pixelSize: Theme.sizeSmall
    }
    Item {
        id: track
        anchors.left: label.right
        anchors.right: parent.right
        height: parent.height

        Repeater {
            model: row.modelData.bars
            delegate: Rectangle {
                id: share
                required property var modelData
                x: share.modelData.start * track.width + Theme.unit * 0.3125
                width: Math.max(0, share.modelData.width * track.width - Theme.unit * 0.625)
                height: track.height
                radius: Theme.unit
                color: share.modelData.colour < 0 ? Theme.textDisabled : row.palette[share.modelData.colour]
                // A narrow bar gives its text the room of its logo first and then shows only the text's first figure,
                // in the same type as its neighbours; the pointer over it shows the whole text.
                readonly property real textRoom: width - Theme.unit * 2
                readonly property bool fullFits: whole.advanceWidth <= textRoom
                readonly property string shown: fullFits ? share.modelData.text : share.modelData.shortText
                readonly property bool logoFits: shareText.text === "" || metrics.advanceWidth + Theme.unit * 2 + Theme.sizeHeading <= textRoom

                TextMetrics {
                    id: metrics
                    font: shareText.font
                    text: share.shown
                }
                TextMetrics {
                    id: whole
                    font: shareText.font
                    text: share.modelData.text
                }
                // A company's logo, or the sign of the companies that share the last bar.
                Image {
                    id: logo
                    x: Theme.unit
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? parent.height - Theme.unit : 0
                    height: width
                    visible: share.modelData.logo !== "" && share.modelData.colour >= 0 && share.logoFits
                    source: visible ? "image://sprite/" + share.modelData.logo : ""
                    sourceSize.width: width
                    sourceSize.height: height
                }
                Icon {
                    id: others
                    x: Theme.unit
                    anchors.verticalCenter: parent.verticalCenter
                    visible: share.modelData.logo !== "" && share.modelData.colour < 0 && share.logoFits
                    name: "groups"
                    color: Theme.accentText
                    font.pixelSize: Theme.sizeHeading
                }
                KitText {
                    id: shareText
                    anchors.fill: parent
                    anchors.leftMargin: logo.visible || others.visible ? Theme.unit * 2 + Theme.sizeHeading : Theme.unit
                    anchors.rightMargin: Theme.unit
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: share.shown
                    color: Theme.accentText
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                // Over the bar, clear of the quarters that follow.
                TooltipBubble {
                    id: wholeText
                    above: true
                }
                Tooltip {
                    panel: wholeText
                    text: share.modelData.text
                    enabled: !share.fullFits || shareText.truncated
                    hovered: pointer.containsMouse
                    pressed: pointer.pressed
                }
                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    hoverEnabled: true
                }
            }
        }
    }
}
