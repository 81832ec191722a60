import QtQuick
import Brannoch.Kit
import Brannoch.Market

// The dialog in which a random event happens: the event's picture over its colour, its text typed out, then its
// choices one after another or the close button; an accepted answer types its response. It waits its turn among
// the full-screen screens and holds the clock while it shows.
Item {
    id: root
    objectName: "randomEventDialog"

    RandomEventScreen {
        id: screen
        onOpened: root.start()
        onRefused: index => {
            const row = choices.itemAt(index);
            if (row)
                Animations.pulse(row.label);
        }
        onResponse: root.respond()
        onStateChanged: if (screen.closeShown && closeButton.opacity === 0)
                            Animations.to(closeButton, "opacity", 1, 0.25, "inOutQuad", 0)
    }

    Component.onCompleted: screen.attach(ground, front, cover, card, [card])

    function start() {
        Animations.stop(text);
        Animations.stop(reply);
        text.opacity = 1;
        text.markup = "";
        reply.markup = "";
        Animations.typeText(text, Texts.literal(screen.text), 1.5, 0);
        Animations.stop(closeButton);
        closeButton.opacity = 0;
        for (let i = 0; i < choices.count; ++i) {
            const row = choices.itemAt(i);
            Animations.stop(row);
            row.opacity = 0;
            Animations.to(row, "opacity", 1, 0.25, "inOutQuad", screen.choiceDelay(i));
        }
    }

    function respond() {
        for (let i = 0; i < choices.count; ++i)
            Animations.to(choices.itemAt(i), "opacity", 0, 0.25, "inOutQuad", 0);
        Animations.to(text, "opacity", 0, 0.25, "inOutQuad", 0);
        Animations.typeText(reply, Texts.literal(screen.text), 1.5, 0.25);
    }

    Item {
        id: ground
        objectName: "randomEventGround"
        visible: false
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        // Play below takes no taps, wheels or hovers while the event shows.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        GlassPanel {
            id: card
            objectName: "randomEventCard"
            anchors.centerIn: parent
            width: Theme.unit * 130
            height: column.implicitHeight + Theme.unit * 8
            elevation: 1

            Column {
                id: column
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.unit * 4
                spacing: Theme.unit * 3

                RandomEventPicture {
                    objectName: "randomEventPicture"
                    width: parent.width
                    height: width * 400 / 960
                    sprite: screen.background
                    wash: screen.backgroundColor
                }
                // The event's text, and in its place the response to an accepted answer.
                Item {
                    width: parent.width
                    height: Theme.unit * 14

                    RichLabel {
                        id: text
                        objectName: "randomEventText"
                        anchors.fill: parent
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        verticalAlignment: Text.AlignTop
                    }
                    RichLabel {
                        id: reply
                        objectName: "randomEventResponse"
                        anchors.fill: parent
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        verticalAlignment: Text.AlignTop
                    }
                }
                Grid {
                    id: choiceGrid
                    width: parent.width
                    columns: choices.count > 2 ? 2 : 1
                    spacing: Theme.unit * 2
                    visible: choices.count > 0 && !screen.responseShown

                    Repeater {
                        id: choices
                        model: screen.choices
                        delegate: RandomEventChoice {
                            required property string modelData
                            required property int index
                            objectName: "randomEventChoice" + index
                            width: (choiceGrid.width - (choiceGrid.columns - 1) * choiceGrid.spacing) / choiceGrid.columns
                            text: modelData
                            enabled: !screen.choicesLocked
                            onClicked: screen.choose(index)
                            // A new event's answers fade in one after another from the opening.
                            Component.onCompleted: Animations.to(this, "opacity", 1, 0.25, "inOutQuad", screen.choiceDelay(index))
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: Theme.control
                    visible: choices.count === 0 || screen.responseShown

                    KitButton {
                        id: closeButton
                        objectName: "randomEventClose"
                        anchors.right: parent.right
                        text: Texts.cap("close")
                        filled: true
                        opacity: 0
                        enabled: screen.closeShown
                        onClicked: screen.close()
                    }
                }
            }
        }
    }
    Item {
        id: front
        visible: false
        anchors.fill: parent

        // The cover that hides the change of screen: the event's picture in its colour.
        Rectangle {
            id: cover
            anchors.fill: parent
            color: Qt.rgba(screen.backgroundColor.r * 0.3, screen.backgroundColor.g * 0.3, screen.backgroundColor.b * 0.3, 1)
            visible: false

            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 960
                sourceSize.height: 400
                opacity: 0.5
                source: "image://sprite/" + screen.background
            }
        }
    }
}
