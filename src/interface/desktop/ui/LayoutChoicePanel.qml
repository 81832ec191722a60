import QtQuick
import Brannoch.Kit

// The one-time choice between the two layouts of the launcher: the ring that opens where the player taps, or the
// bar that always stands at the bottom. The confirm button stays dim until one is picked. The card keeps above
// what stands at the bottom of the desk (the bar, when the settings chose it before), and where that leaves too
// little height (a large interface scale) its two pictures give way.
Item {
    id: panel
    property int choice: -1
    property bool interactive: true
    /// The height at the bottom that the card leaves in sight.
    property real bottomClear: 0
    // Each option holds its picture and, under it, its name and two lines; the picture keeps room for its ring.
    readonly property real optionTextHeight: 144
    readonly property real previewHeight: {
        const besides = 2 * Theme.gap * 1.5 + titleText.height + introText.height + confirm.height + 3 * Theme.gap + optionTextHeight;
        return Math.max(144, Math.min(200, height - bottomClear - 2 * Theme.gap - besides));
    }
    signal chosen(int option)
    signal confirmed

    visible: false
    enabled: interactive

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
    GlassPanel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.gap, (panel.height - panel.bottomClear - height) / 2)
        width: 1120
        height: column.implicitHeight + 2 * Theme.gap * 1.5

        Column {
            id: column
            x: Theme.gap * 1.5
            y: Theme.gap * 1.5
            width: card.width - 2 * x
            spacing: Theme.gap

            KitText {
                id: titleText
                width: parent.width
                text: Texts.cap("layout_choice_title")
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Bold
            }
            KitText {
                id: introText
                width: parent.width
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                secondary: true
                text: Texts.cap("layout_choice_text")
            }
            Row {
                spacing: Theme.gap
                Repeater {
                    model: 2
                    delegate: Item {
                        id: option
                        required property int index
                        objectName: "layoutOption" + index
                        width: (column.width - Theme.gap) / 2
                        height: panel.previewHeight + panel.optionTextHeight

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusInner
                            color: tap.pressed ? Theme.glassPressed : tap.containsMouse ? Theme.glassHover : Theme.glassInner
                        }
                        LayoutPreview {
                            x: Theme.gap
                            y: Theme.gap
                            width: parent.width - 2 * Theme.gap
                            height: panel.previewHeight
                            bar: option.index === 1
                        }
                        Column {
                            x: Theme.gap
                            y: panel.previewHeight + Theme.gap * 2
                            width: parent.width - 2 * Theme.gap
                            spacing: Theme.unit
                            KitText {
                                width: parent.width
                                font.weight: Font.DemiBold
                                text: Texts.cap(option.index === 0 ? "layout_ring" : "layout_bar")
                            }
                            KitText {
                                width: parent.width
                                wrapMode: Text.Wrap
                                elide: Text.ElideNone
                                maximumLineCount: 2
                                secondary: true
                                font.pixelSize: Theme.sizeSmall
                                text: Texts.cap(option.index === 0 ? "layout_ring_text" : "layout_bar_text")
                            }
                        }
                        Item {
                            objectName: "layoutOutline" + option.index
                            anchors.fill: parent
                            visible: false
                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.radiusInner
                                color: "transparent"
                                border.color: Theme.accent
                                border.width: 3
                            }
                        }
                        MouseArea {
                            id: tap
                            objectName: "layoutTap" + option.index
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: panel.chosen(option.index)
                        }
                    }
                }
            }
            Item {
                objectName: "layoutConfirm"
                width: parent.width
                height: confirm.height
                KitButton {
                    id: confirm
                    objectName: "layoutConfirmButton"
                    anchors.right: parent.right
                    filled: true
                    enabled: panel.choice >= 0
                    text: Texts.cap("layout_confirm")
                    icon: "check"
                    onClicked: panel.confirmed()
                }
            }
        }
    }
}
