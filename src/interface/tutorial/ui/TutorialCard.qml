import QtQuick
import Brannoch.Kit
import Brannoch.Tutorial

// One card of the tutorial: a short sentence that types itself, the card's buttons, and a pulsing ring around the
// control it asks for. The card stands beside that control, never over it. A modal card holds back every other
// click until its own button is used.
Item {
    id: card

    property TutorialScreen screen
    property string key
    /// The scene name of the control the card points at; none for a card that only explains.
    property string target
    property bool modal: false
    /// Where the card stands when it points at nothing: 0 top, 1 centre, 2 bottom.
    property int rest: 0
    /// It rests at the right, in line with the page's edge, rather than in the middle.
    property bool restRight: false
    /// The card keeps its resting place even while it points at a control (the control fills the screen's middle).
    property bool pinned: false
    /// The buttons: [{ id, text, filled }].
    property var buttons: []
    /// A close button in the corner.
    property bool closable: false
    /// The card stands beside its target even when the target is small: the space above it is taken by what the
    /// card talks about.
    property bool sideways: false
    /// A control beside the target that the card talks about as well: a card beside its target stands past both.
    property string alongside
    readonly property alias label: label
    readonly property rect targetRect: visible && target.length > 0 && screen ? (screen.tick, screen.locate(target)) : Qt.rect(0, 0, 0, 0)
    readonly property bool hasTarget: targetRect.width > 0 && targetRect.height > 0
    readonly property rect alongsideRect: hasTarget && alongside.length > 0 ? (screen.tick, screen.locate(alongside)) : targetRect
    // The span the card keeps clear of: the target and, when given, the control beside it.
    readonly property real clearLeft: Math.min(targetRect.x, alongsideRect.width > 0 ? alongsideRect.x : targetRect.x)
    readonly property real clearRight: Math.max(targetRect.x + targetRect.width, alongsideRect.width > 0 ? alongsideRect.x + alongsideRect.width : 0)
    // Beside a tall control, in the wider space next to it; else below it when it stands in the upper half, or
    // above it.
    readonly property bool beside: hasTarget && !pinned && (sideways || targetRect.height > height * 0.35)
    readonly property bool onRight: targetRect.x + targetRect.width / 2 < width / 2
    readonly property bool below: hasTarget && targetRect.y + targetRect.height / 2 < height / 2
    readonly property real pointerSpace: Theme.sizeTitle + Theme.unit * 4
    signal action(string id)

    objectName: "tutorialCard_" + key
    anchors.fill: parent
    visible: false
    opacity: 0

    Rectangle {
        objectName: "tutorialScrim"
        anchors.fill: parent
        visible: card.modal
        color: Theme.scrim
        MouseArea {
            // Everything under a modal card waits for its button.
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        id: ring
        objectName: "tutorialHighlight"
        visible: card.hasTarget
        x: card.targetRect.x - Theme.unit
        y: card.targetRect.y - Theme.unit
        width: card.targetRect.width + Theme.unit * 2
        height: card.targetRect.height + Theme.unit * 2
        radius: Theme.radiusInner
        color: "transparent"
        border.width: 3
        border.color: Theme.accent

        SequentialAnimation on opacity {
            running: ring.visible
            loops: Animation.Infinite
            NumberAnimation {
                from: 1
                to: 0.35
                duration: 700
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                from: 0.35
                to: 1
                duration: 700
                easing.type: Easing.InOutQuad
            }
        }
    }

    Icon {
        // The pointer from the card to the control.
        objectName: "tutorialPointer"
        visible: card.hasTarget
        name: card.beside ? (card.onRight ? "arrow_back" : "arrow_forward") : card.below ? "arrow_upward" : "arrow_downward"
        color: Theme.accent
        font.pixelSize: Theme.sizeTitle
        x: card.beside ? (card.onRight ? card.targetRect.x + card.targetRect.width + Theme.unit * 2
                : card.targetRect.x - width - Theme.unit * 2)
            : Math.max(0, Math.min(card.width - width, card.targetRect.x + card.targetRect.width / 2 - width / 2))
        y: card.beside ? card.targetRect.y + card.targetRect.height / 2 - height / 2
            : card.below ? card.targetRect.y + card.targetRect.height + Theme.unit * 2
            : card.targetRect.y - height - Theme.unit * 2
    }

    GlassPanel {
        id: panel
        objectName: "tutorialPanel"
        width: Theme.unit * 84
        height: content.implicitHeight + Theme.gap * 2
        x: {
            if (!card.hasTarget || card.pinned)
                return card.restRight ? card.width - width - Theme.gap * 5 : (card.width - width) / 2;
            if (card.beside)
                return card.onRight ? Math.min(card.width - width - Theme.gap, card.clearRight + card.pointerSpace)
                    : Math.max(Theme.gap, card.clearLeft - card.pointerSpace - width);
            return Math.max(Theme.gap, Math.min(card.width - width - Theme.gap, card.targetRect.x + card.targetRect.width / 2 - width / 2));
        }
        y: {
            if (!card.hasTarget || card.pinned)
                return card.rest === 0 ? Theme.gap * 5 : card.rest === 1 ? (card.height - height) / 2
                    : card.height - height - Theme.gap * 5;
            if (card.beside && card.alongside.length > 0)
                return Math.max(Theme.gap, Math.min(card.height - height - Theme.gap, card.targetRect.y));
            if (card.beside)
                return Math.max(Theme.gap, Math.min(card.height - height - Theme.gap, card.targetRect.y + card.targetRect.height / 2 - height / 2));
            if (card.below)
                return Math.min(card.height - height - Theme.gap, card.targetRect.y + card.targetRect.height + card.pointerSpace);
            return Math.max(Theme.gap, card.targetRect.y - card.pointerSpace - height);
        }

        Rectangle {
            // A darker ground under the sentence, so that it reads over the busy office too.
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.scrim
        }

        MouseArea {
            // The card itself takes its clicks.
            anchors.fill: parent
            hoverEnabled: true
        }

        Column {
            id: content
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.gap

            Row {
                width: parent.width
                spacing: Theme.unit * 2
                Icon {
                    id: badge
                    name: "school"
                    color: Theme.accent
                    font.pixelSize: Theme.sizeHeading
                }
                RichLabel {
                    id: label
                    objectName: "tutorialText"
                    width: parent.width - badge.width - Theme.unit * 2 - (card.closable ? Theme.control : 0)
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    lineHeight: 1.15
                }
            }
            Row {
                visible: card.buttons.length > 0
                anchors.right: parent.right
                spacing: Theme.unit * 2
                Repeater {
                    model: card.buttons
                    delegate: KitButton {
                        required property var modelData
                        objectName: "tutorial_" + modelData.id
                        text: Texts.cap(modelData.text)
                        icon: modelData.icon || ""
                        filled: modelData.filled === true
                        onClicked: {
                            Feedback.click();
                            card.action(modelData.id);
                        }
                    }
                }
            }
        }
        KitButton {
            objectName: "tutorial_close"
            visible: card.closable
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.unit * 2
            icon: "close"
            tooltip: Texts.cap("tutorial_close_hint")
            onClicked: {
                Feedback.click();
                card.action("close");
            }
        }
    }
}
