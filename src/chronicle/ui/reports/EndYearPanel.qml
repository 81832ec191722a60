import QtQuick
import Brannoch.Kit
import Brannoch.Hud
import Brannoch.Chronicle

// The year-end screen on the first day of a year: the old year's digits give way to the new year's, only those
// that change moving, then the assistant sums up the year just closed, with the buttons to close the screen or to
// read that year's report. The report opens over the screen, which steps aside and comes back when it closes. It
// waits its turn among the full-screen screens and holds the clock while it shows.
Item {
    id: root
    objectName: "endYearPanel"
    readonly property bool shown: ground.visible
    readonly property alias screen: screen
    // How far a digit travels above or below its place.
    readonly property real travel: 350

    EndYearScreen {
        id: screen
        objectName: "endYearScreen"
        onShowRequested: handle.show()
        onReportOpened: {
            content.enabled = false;
            Animations.scaleAndFadeOut(content, 0.15);
        }
        onReportClosed: {
            content.enabled = true;
            Animations.scaleAndFadeIn(content, 0.15, 0.15);
        }
    }

    HudOverlayPanel {
        id: handle
        background: ground
        foreground: front
        transitionImage: cover
        hiddenDuringTransition: content
        onOpened: root.start()
    }

    function stopAll() {
        flip.stop();
        results.stop();
        Animations.stop(greeting);
    }
    function start() {
        root.stopAll();
        screen.opened();
        Animations.stop(content);
        content.enabled = true;
        content.opacity = 1;
        content.scale = 1;
        yearGroup.opacity = 1;
        resultsCard.visible = false;
        digits.rest = true;
        flip.start();
    }
    function close() {
        root.stopAll();
        handle.close();
        screen.closed();
    }

    // The flip: after 1.5 s the changed digits move up over 1.5 s; the results follow at 4 s.
    SequentialAnimation {
        id: flip
        PauseAnimation {
            duration: 1500
        }
        ScriptAction {
            script: root.flipDigits()
        }
        PauseAnimation {
            duration: 2500
        }
        ScriptAction {
            script: root.showResults()
        }
    }
    function flipDigits() {
        digits.rest = false;
    }
    function showResults() {
        screen.showYearResults();
        greeting.markup = "";
        closeButton.opacity = 0;
        reportButton.opacity = 0;
        assistant.y = -root.travel;
        resultsCard.visible = true;
        results.start();
        Animations.typeText(greeting, Texts.literal(screen.resultsText), 2, 1);
    }
    ParallelAnimation {
        id: results
        NumberAnimation {
            target: yearGroup
            property: "opacity"
            to: 0
            duration: 500
            easing.type: Easing.InOutQuad
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 500
            }
            NumberAnimation {
                target: assistant
                property: "y"
                to: 0
                duration: 500
                easing.type: Easing.OutCubic
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 3000
            }
            NumberAnimation {
                target: closeButton
                property: "opacity"
                to: 1
                duration: 250
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 3250
            }
            NumberAnimation {
                target: reportButton
                property: "opacity"
                to: 1
                duration: 250
            }
        }
    }

    Item {
        id: ground
        objectName: "endYearGround"
        visible: false
        anchors.fill: parent

        Item {
            id: content
            anchors.fill: parent

            // Darker than other screens' scrim: the year stands alone over the studio.
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(Theme.ground.r, Theme.ground.g, Theme.ground.b, 0.88)
            }
            // Play below takes no taps, wheels or hovers while the screen shows; the report read over it does.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
                onWheel: wheel => wheel.accepted = true
            }

            Item {
                id: yearGroup
                objectName: "endYearDigits"
                anchors.centerIn: parent
                width: digits.width
                height: digits.height
                visible: opacity > 0

                Row {
                    id: digits
                    // The digits at their places before the flip, or on their way to the new year's.
                    property bool rest: true
                    spacing: Theme.unit
                    Repeater {
                        model: screen.digits
                        delegate: Item {
                            id: digit
                            required property var modelData
                            objectName: "endYearDigit"
                            readonly property bool flips: modelData.flips
                            readonly property bool moved: digit.flips && !digits.rest
                            width: Math.max(oldDigit.implicitWidth, newDigit.implicitWidth)
                            height: oldDigit.implicitHeight
                            clip: true

                            KitText {
                                id: oldDigit
                                objectName: "endYearOldDigit"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: digit.moved ? -root.travel : 0
                                text: digit.modelData.from
                                font.pixelSize: Theme.sizeTitle * 4
                                font.weight: Font.Black
                                Behavior on y {
                                    NumberAnimation {
                                        duration: 1500
                                        easing.type: Easing.InOutQuad
                                    }
                                }
                            }
                            KitText {
                                id: newDigit
                                objectName: "endYearNewDigit"
                                anchors.horizontalCenter: parent.horizontalCenter
                                // A digit that stays shows only once.
                                visible: digit.flips
                                y: digit.moved ? 0 : root.travel
                                text: digit.modelData.to
                                color: Theme.accent
                                font.pixelSize: Theme.sizeTitle * 4
                                font.weight: Font.Black
                                Behavior on y {
                                    NumberAnimation {
                                        duration: 1500
                                        easing.type: Easing.InOutQuad
                                    }
                                }
                            }
                        }
                    }
                }
            }

            GlassPanel {
                id: resultsCard
                objectName: "endYearResults"
                anchors.centerIn: parent
                width: Theme.unit * 120
                height: column.implicitHeight + Theme.unit * 10
                visible: false
                elevation: 1

                Column {
                    id: column
                    anchors.fill: parent
                    anchors.margins: Theme.unit * 5
                    spacing: Theme.unit * 3

                    Row {
                        spacing: Theme.unit * 2
                        Icon {
                            name: "celebration"
                            color: Theme.accent
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        KitText {
                            text: Texts.cap("end_year_title")
                            font.pixelSize: Theme.sizeTitle
                            font.weight: Font.Bold
                        }
                    }
                    Row {
                        width: parent.width
                        spacing: Theme.unit * 3
                        Item {
                            width: Theme.unit * 14
                            height: width
                            clip: true
                            Image {
                                id: assistant
                                objectName: "endYearAssistant"
                                width: parent.width
                                height: width
                                sourceSize.width: width
                                sourceSize.height: height
                                source: "image://sprite/character.assistant"
                            }
                        }
                        // Typed through its markup; the year's figures are the game's own.
                        RichLabel {
                            id: greeting
                            objectName: "endYearText"
                            width: parent.width - Theme.unit * 17
                            height: Theme.unit * 18
                            wrapMode: Text.WordWrap
                            elide: Text.ElideNone
                            color: Theme.textSecondary
                            verticalAlignment: Text.AlignTop
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        spacing: Theme.unit * 2
                        KitButton {
                            id: reportButton
                            objectName: "endYearReport"
                            visible: screen.reportAvailable
                            icon: "insert_chart"
                            text: Texts.cap("end_year_open_report")
                            opacity: 0
                            enabled: opacity > 0
                            onClicked: {
                                Feedback.click();
                                screen.openYearReport();
                            }
                        }
                        KitButton {
                            id: closeButton
                            objectName: "endYearClose"
                            text: Texts.cap("close")
                            filled: true
                            opacity: 0
                            enabled: opacity > 0
                            onClicked: {
                                Feedback.click();
                                root.close();
                            }
                        }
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
