import QtQuick
import Brannoch.Kit
import Brannoch.Hud
import Brannoch.Chronicle

// The assistant's greeting to a player who comes back: a typed welcome, then the five newest deeds one by one,
// then the buttons. It waits its turn among the full-screen screens and holds the clock while it shows.
Item {
    id: root
    objectName: "welcomeBack"

    WelcomeBackScreen {
        id: screen
        onShowRequested: handle.show()
    }

    HudOverlayPanel {
        id: handle
        background: ground
        foreground: front
        transitionImage: cover
        hiddenDuringTransition: card
        onOpened: root.start()
    }

    function start() {
        screen.opened();
        greeting.markup = "";
        Animations.typeText(greeting, Texts.literal(screen.greeting), 2, 0.5);
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i);
            Animations.stop(row);
            row.opacity = 0;
            Animations.to(row, "opacity", 1, 0.5, "linear", 2.5 + 0.25 * i);
        }
        const buttonsDelay = 0.25 * rows.count + 3;
        [closeButton, offButton].forEach((button, b) => {
            Animations.stop(button);
            button.opacity = 0;
            Animations.to(button, "opacity", 1, 0.5, "inOutQuad", buttonsDelay + 0.25 * b);
        });
    }

    Item {
        id: ground
        objectName: "welcomeBackGround"
        visible: false
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        // Play below takes no taps, wheels or hovers while the greeting shows.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        GlassPanel {
            id: card
            anchors.centerIn: parent
            width: Theme.unit * 120
            height: column.implicitHeight + Theme.unit * 10
            elevation: 1

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.unit * 5
                spacing: Theme.unit * 3

                Row {
                    spacing: Theme.unit * 2
                    Icon {
                        name: "waving_hand"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    KitText {
                        text: Texts.cap("welcome_back")
                        font.pixelSize: Theme.sizeTitle
                        font.weight: Font.Bold
                    }
                }
                Row {
                    width: parent.width
                    spacing: Theme.unit * 2
                    Image {
                        id: assistant
                        objectName: "assistantPortrait"
                        width: Theme.unit * 10
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "image://sprite/character.assistant"
                    }
                    // Typed through its markup; the greeting is escaped first, so the player's name shows as typed.
                    RichLabel {
                        id: greeting
                        objectName: "welcomeBackGreeting"
                        width: parent.width - assistant.width - parent.spacing
                        height: Theme.unit * 10
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        color: Theme.textSecondary
                        verticalAlignment: Text.AlignTop
                    }
                }
                Repeater {
                    id: rows
                    model: screen.rows
                    delegate: Rectangle {
                        id: row
                        required property var modelData
                        objectName: "welcomeBackRow"
                        width: column.width
                        height: Theme.control + Theme.unit * 2
                        radius: Theme.radiusInner
                        color: Theme.glassInner
                        opacity: 0

                        Image {
                            id: icon
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.unit * 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.unit * 5
                            height: width
                            sourceSize.width: width
                            sourceSize.height: height
                            source: "image://sprite/" + row.modelData.icon
                        }
                        KitText {
                            id: date
                            anchors.left: icon.right
                            anchors.leftMargin: Theme.unit * 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.unit * 18
                            text: row.modelData.date
                            secondary: true
                            font.pixelSize: Theme.sizeSmall
                        }
                        KitText {
                            objectName: "welcomeBackRowText"
                            anchors.left: date.right
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.unit * 2
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.text
                        }
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.unit * 2
                    KitButton {
                        id: offButton
                        objectName: "welcomeBackOff"
                        text: Texts.cap("dont_show_again")
                        opacity: 0
                        enabled: opacity > 0
                        onClicked: screen.dontShowAgain()
                    }
                    KitButton {
                        id: closeButton
                        objectName: "welcomeBackClose"
                        text: Texts.cap("close")
                        filled: true
                        opacity: 0
                        enabled: opacity > 0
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

        Rectangle {
            id: cover
            anchors.fill: parent
            color: Theme.ground
            visible: false
        }
    }
}
