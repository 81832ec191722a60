import QtQuick
import Brannoch.Kit

// A level row of the release screens: a name with its level bar, which grows from the old level to the new one and,
// when the whole level rises, fills, glows and writes the change ("Lvl. 3 -> 4"). `animate` starts it after
// `delay` seconds; `progress` holds "title", "icon", "startFraction", "endFraction", "levelUp", "startText" and
// "finalText".
Item {
    id: row
    property var progress: ({})
    property color tint: Theme.accent

    implicitWidth: 640
    implicitHeight: Theme.control * 1.4
    opacity: 0

    function animate(delay) {
        Animations.stop(row);
        row.opacity = 0;
        glow.opacity = 0;
        level.text = row.progress.startText;
        bar.setValue(row.progress.startFraction);
        Animations.to(row, "opacity", 1, 0.25, "inOutQuad", delay);
        bar.valueTransition(row.progress.endFraction, 0.5, delay + 0.25);
        if (!row.progress.levelUp)
            return;
        Animations.to(glow, "opacity", 1, 0.5, "inOutQuad", delay + 0.75);
        Animations.typeText(level, row.progress.finalText, 0.2, delay + 1.25);
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusInner
        color: Theme.glass
        border.width: 1
        border.color: Theme.edgeBottom
    }
    Rectangle {
        id: glow
        objectName: "levelUpGlow"
        anchors.fill: parent
        radius: Theme.radiusInner
        opacity: 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.0)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.22)
            }
        }
    }
    Icon {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: row.progress.icon || "star"
        color: row.tint
        font.pixelSize: Theme.sizeHeading
    }
    KitText {
        id: title
        anchors.left: icon.right
        anchors.leftMargin: Theme.unit * 2
        anchors.right: bar.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: row.progress.title || ""
        font.weight: Font.DemiBold
    }
    CustomProgressBar {
        id: bar
        anchors.right: level.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        // A narrow row (a large interface scale) gives the name its room first.
        width: Math.min(parent.width * 0.35, Math.max(Theme.unit * 10, parent.width - title.implicitWidth - level.width - Theme.gap * 5 - icon.width))
        graphic: row.tint
    }
    // The level takes the room of its longer text, so that the name keeps the rest.
    TextMetrics {
        id: finalMetrics
        font: level.font
        text: row.progress.finalText || ""
    }
    KitText {
        id: level
        objectName: "levelText"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(170, Math.ceil(finalMetrics.advanceWidth) + Theme.unit)
        horizontalAlignment: Text.AlignRight
        secondary: true
        textFormat: Text.StyledText
    }
}
