import QtQuick
import Brannoch.Kit
import Brannoch.Hud
import Brannoch.Development
import Brannoch.Market

// The yearly awards ceremony: a title card for the year, then the five categories one after another, each with
// its name, the winner with its maker and the winner's logo or, for the player's console, its design. A tap while
// a category is being revealed shows it at once; the next tap moves on, and the tap after the fifth closes the
// screen. It waits its turn among the full-screen screens and holds the clock while it shows.
Item {
    id: root
    objectName: "gameAwardsPanel"
    readonly property bool shown: ground.visible
    readonly property alias screen: screen
    // The ground's darkest moment between two categories.
    readonly property color black: Qt.darker(Theme.ground, 4)

    GameAwardsPanelScreen {
        id: screen
        objectName: "gameAwardsScreen"
        onShowRequested: handle.show()
        onCloseRequested: {
            root.stopAll();
            handle.close();
            screen.closed();
        }
        onRevealStarted: root.startReveal()
    }

    HudOverlayPanel {
        id: handle
        background: ground
        foreground: front
        transitionImage: cover
        hiddenDuringTransition: stageContent
        onOpened: {
            screen.opened();
            root.startTitleCard();
        }
    }

    function stopAll() {
        titleCard.stop();
        reveal.stop();
        hintFade.stop();
    }
    function startTitleCard() {
        root.stopAll();
        blackout.opacity = 1;
        fullTitle.opacity = 0;
        fullTitle.lift = 0;
        cornerTitle.opacity = 0;
        nomination.opacity = 0;
        winnerPanel.opacity = 0;
        tapHint.opacity = 0;
        titleCard.start();
    }
    function startReveal() {
        reveal.stop();
        hintFade.stop();
        winnerPicture.opacity = 0;
        winnerText.opacity = 0;
        reveal.start();
        hintFade.start();
    }
    function tap() {
        // 1: the reveal is completed at once, its content filled in; 2 and 3 are handled by the screen's signals.
        if (screen.tap() === 1) {
            screen.updateNominationInfo();
            reveal.complete();
        }
    }

    // The title card.
    ParallelAnimation {
        id: titleCard
        SequentialAnimation {
            PauseAnimation {
                duration: 500
            }
            NumberAnimation {
                target: fullTitle
                property: "opacity"
                to: 1
                duration: 500
                easing.type: Easing.InOutQuad
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 1000
            }
            NumberAnimation {
                target: blackout
                property: "opacity"
                to: 0
                duration: 1000
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 3000
            }
            ParallelAnimation {
                NumberAnimation {
                    target: fullTitle
                    property: "lift"
                    to: 200
                    duration: 300
                    easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    target: fullTitle
                    property: "opacity"
                    to: 0
                    duration: 250
                }
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 3250
            }
            ScriptAction {
                script: screen.titleCardEnded()
            }
        }
    }

    // One category's reveal; a tap completes it.
    ParallelAnimation {
        id: reveal
        onFinished: screen.revealEnded()
        NumberAnimation {
            targets: [cornerTitle, nomination, winnerPanel]
            property: "opacity"
            to: 0
            duration: 500
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 500
            }
            NumberAnimation {
                target: blackout
                property: "opacity"
                to: 1
                duration: 500
            }
            ScriptAction {
                script: screen.updateNominationInfo()
            }
            NumberAnimation {
                target: blackout
                property: "opacity"
                to: 0
                duration: 1000
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 1000
            }
            NumberAnimation {
                target: cornerTitle
                property: "opacity"
                to: 1
                duration: 1200
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 2000
            }
            NumberAnimation {
                target: nomination
                property: "opacity"
                to: 1
                duration: 1000
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 3000
            }
            NumberAnimation {
                target: winnerPanel
                property: "opacity"
                to: 1
                duration: 1000
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 4500
            }
            NumberAnimation {
                targets: [winnerPicture, winnerText]
                property: "opacity"
                to: 1
                duration: 1000
            }
        }
    }

    // The hint appears only when the player lingers; a tap does not hurry it.
    SequentialAnimation {
        id: hintFade
        NumberAnimation {
            target: tapHint
            property: "opacity"
            to: 0
            duration: 500
        }
        PauseAnimation {
            duration: 7000
        }
        NumberAnimation {
            target: tapHint
            property: "opacity"
            to: 0.2
            duration: 500
        }
    }

    Item {
        id: ground
        objectName: "awardsGround"
        visible: false
        anchors.fill: parent

        PaintedGround {
            anchors.fill: parent
            moving: false
        }
        Rectangle {
            id: blackout
            objectName: "awardsBlackout"
            anchors.fill: parent
            color: root.black
        }

        Item {
            id: stageContent
            anchors.fill: parent

            Row {
                id: cornerTitle
                objectName: "awardsCornerTitle"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.unit * 7
                spacing: Theme.unit * 2
                opacity: 0

                Image {
                    width: Theme.unit * 5
                    height: Theme.unit * 6
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize.width: width * 2
                    sourceSize.height: height * 2
                    source: "image://sprite/awards.trophy"
                }
                KitText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.yearTitle
                    font.pixelSize: Theme.sizeHeading
                    secondary: true
                }
            }

            KitText {
                id: fullTitle
                objectName: "awardsFullTitle"
                property real lift: 0
                anchors.horizontalCenter: parent.horizontalCenter
                y: (parent.height - height) / 2 - lift
                text: screen.yearTitle
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Bold
                font.letterSpacing: 2
                opacity: 0
            }

            Column {
                id: nomination
                objectName: "awardsNomination"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.unit * 9
                spacing: Theme.unit * 2
                opacity: 0

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Theme.unit * 12
                    height: Theme.unit * 15
                    sourceSize.width: width * 2
                    sourceSize.height: height * 2
                    source: "image://sprite/awards.trophy"
                }
                KitText {
                    objectName: "awardsNominationTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.nominationTitle
                    color: Theme.caution
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1
                }
            }

            GlassPanel {
                id: winnerPanel
                objectName: "awardsWinnerPanel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: nomination.y + nomination.height + Theme.unit * 5
                width: Theme.unit * 110
                // A short window (a large interface scale) takes the room from the panel, not from the hint below it.
                height: Math.min(Theme.unit * 70, parent.height - y - tapHint.height - tapHint.anchors.bottomMargin - Theme.unit * 2)
                elevation: 1
                opacity: 0

                Item {
                    id: winnerPicture
                    objectName: "awardsWinnerPicture"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: Theme.unit * 5
                    width: Theme.unit * 80
                    height: Theme.unit * 42
                    opacity: 0

                    // The laurels frame the picture closely on both sides.
                    Image {
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: (pictureFrame.width + width) / 2 + Theme.unit
                        height: parent.height
                        width: height / 2
                        sourceSize.width: width * 2
                        sourceSize.height: height * 2
                        source: "image://sprite/awards.laurel"
                        mirror: true
                    }
                    Image {
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: -(pictureFrame.width + width) / 2 - Theme.unit
                        height: parent.height
                        width: height / 2
                        sourceSize.width: width * 2
                        sourceSize.height: height * 2
                        source: "image://sprite/awards.laurel"
                    }
                    Item {
                        id: pictureFrame
                        anchors.centerIn: parent
                        width: screen.playerConsole ? Theme.unit * 52 : Theme.unit * 34
                        height: parent.height
                    }
                    LogoImage {
                        objectName: "awardsWinnerLogo"
                        anchors.centerIn: parent
                        width: Theme.unit * 42
                        height: Theme.unit * 42
                        visible: !screen.playerConsole
                        logo: screen.winnerLogo
                    }
                    ConsoleDesignPreview {
                        objectName: "awardsWinnerConsole"
                        anchors.centerIn: parent
                        width: Theme.unit * 52
                        height: Theme.unit * 33
                        visible: screen.playerConsole
                        layers: screen.consoleLayers
                    }
                }

                Column {
                    id: winnerText
                    objectName: "awardsWinnerText"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.unit * 5
                    spacing: Theme.unit
                    opacity: 0

                    KitText {
                        objectName: "awardsWinnerTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: screen.winnerTitle
                        font.pixelSize: Theme.sizeTitle
                        font.weight: Font.Bold
                    }
                    KitText {
                        objectName: "awardsWinnerMaker"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        visible: text !== ""
                        text: screen.winnerMaker
                        secondary: true
                    }
                }
            }

            KitText {
                id: tapHint
                objectName: "awardsTapHint"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.unit * 5
                text: Texts.cap("awards_tap_to_continue")
                opacity: 0
            }
        }

        // The whole screen is the continue button; play below takes no taps, wheels or hovers.
        MouseArea {
            objectName: "awardsContinue"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
            onClicked: root.tap()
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
