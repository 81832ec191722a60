import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Studio

// The upgrades app: move into a larger office or sell the current one, and buy the company's upgrades level by
// level by holding a card's buttons. Locked until the balance first reaches five million.
AppFrame {
    id: app
    objectName: "upgradesApp"
    appKey: "Upgrades"
    icon: "upgrade"
    title: Texts.cap("app_upgrades")

    UpgradesAppScreen {
        id: screen
        onSucceeded: Feedback.success()
        onInvested: Feedback.play("bubble", 1, 0.6)
    }
    onVisibleChanged: {
        if (visible) {
            screen.open();
            app.builtPages?.popIn(0.05);
        } else {
            screen.close();
        }
    }

    openedPages: Item {
        id: pages
        anchors.fill: parent

        // The panels of the section scale and fade in one after another.
        function popIn(firstDelay) {
            if (!screen.unlocked)
                return;
            if (screen.section === 0) {
                officesPanel.popIn(firstDelay);
            } else {
                for (let card = 0; card < cards.count; ++card)
                    cards.itemAt(card).popIn(firstDelay + card * 0.05);
            }
        }
        // The section on show: a change of it pops the panels of the next one in.
        property int shownSection: 0
        // The cards are built once their section first shows, and stay until the app closes.
        property bool cardsBuilt: false
        Component.onCompleted: {
            pages.shownSection = screen.section;
            pages.cardsBuilt = screen.section === 1;
        }
        function refuse() {
            Feedback.error();
            balanceFlash.restart();
        }
        Connections {
            target: screen
            function onChanged() {
                if (screen.section !== pages.shownSection) {
                    pages.shownSection = screen.section;
                    pages.cardsBuilt = pages.cardsBuilt || screen.section === 1;
                    pages.popIn(0.2);
                }
            }
        }

        Row {
            id: bar
            width: parent.width
            height: Theme.control
            spacing: Theme.unit * 2

            KitButton {
                objectName: "officesTab"
                text: Texts.cap("offices")
                icon: "apartment"
                filled: screen.section === 0
                onClicked: screen.selectSection(0)
            }
            KitButton {
                objectName: "companyUpgradesTab"
                text: Texts.cap("company_upgrades")
                icon: "trending_up"
                filled: screen.section === 1
                enabled: screen.unlocked
                onClicked: screen.selectSection(1)
            }
            Item {
                width: Theme.gap
                height: 1
            }
            Row {
                id: balance
                objectName: "upgradesBalance"
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "image://sprite/icon.money"
                    sourceSize.width: Theme.sizeHeading
                    sourceSize.height: Theme.sizeHeading
                }
                KitText {
                    id: moneyLine
                    objectName: "upgradesMoney"
                    text: screen.moneyText
                    font.pixelSize: Theme.sizeHeading
                    anchors.verticalCenter: parent.verticalCenter
                }
                Item {
                    width: Theme.gap
                    height: 1
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "image://sprite/icon.research"
                    sourceSize.width: Theme.sizeHeading
                    sourceSize.height: Theme.sizeHeading
                }
                KitText {
                    id: pointsLine
                    objectName: "upgradesPoints"
                    text: screen.pointsText
                    font.pixelSize: Theme.sizeHeading
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        // A purchase the balance does not cover: the balance line flashes red.
        SequentialAnimation {
            id: balanceFlash
            ColorAnimation {
                targets: [moneyLine, pointsLine]
                property: "color"
                to: Theme.bad
                duration: 100
                easing.type: Easing.InQuad
            }
            PauseAnimation {
                duration: 500
            }
            ColorAnimation {
                targets: [moneyLine, pointsLine]
                property: "color"
                to: Theme.text
                duration: Theme.normal
                easing.type: Easing.OutQuad
            }
        }
        Item {
            anchors.right: parent.right
            anchors.top: parent.top
            width: Theme.control
            height: Theme.control
            CircularProgressBar {
                id: ring
                anchors.fill: parent
                Component.onCompleted: ring.setValue(screen.progress)
                Connections {
                    target: screen
                    function onChanged() {
                        ring.valueTransition(screen.progress, 0.25);
                    }
                }
            }
            KitText {
                anchors.centerIn: parent
                text: screen.progressText
                font.pixelSize: Theme.sizeSmall * 0.8
            }
        }

        Item {
            id: sections
            anchors.top: bar.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: parent.bottom
            width: parent.width

            GlassPanel {
                objectName: "upgradesLocked"
                visible: !screen.unlocked
                anchors.centerIn: parent
                width: 880
                height: lockColumn.implicitHeight + 2 * Theme.gap
                Column {
                    id: lockColumn
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    spacing: Theme.unit * 2
                    KitText {
                        text: Texts.cap("upgrades_locked")
                        width: parent.width
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.sizeHeading
                    }
                    CustomProgressBar {
                        id: lockBar
                        width: parent.width
                        height: Theme.unit * 2
                        graphic: Theme.money
                        Component.onCompleted: lockBar.setValue(screen.lockProgress)
                    }
                    KitText {
                        text: screen.lockText
                        color: Theme.textSecondary
                    }
                }
            }

            GlassPanel {
                id: officesPanel
                objectName: "officesSection"
                visible: screen.unlocked && screen.section === 0
                anchors.centerIn: parent
                width: 1280
                height: 520

                KitButton {
                    objectName: "officeDown"
                    icon: "chevron_left"
                    tooltip: Texts.cap("previous_office")
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: screen.canGoDown ? 1 : 0.2
                    onClicked: officesPanel.move(-1)
                }
                KitButton {
                    objectName: "officeUp"
                    icon: "chevron_right"
                    tooltip: Texts.cap("next_office")
                    tooltipEndsAtRight: true
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: screen.canGoUp ? 1 : 0.2
                    onClicked: officesPanel.move(1)
                }
                function popIn(delay) {
                    Animations.scaleAndFadeIn(officesPanel, 0.25, delay);
                }
                // Another office: its picture darkens and returns, while its figures fade out and back in.
                function move(step) {
                    if (!screen.changeOffice(step)) {
                        Feedback.error();
                        return;
                    }
                    Feedback.click();
                    moveFade.restart();
                }
                SequentialAnimation {
                    id: moveFade
                    ParallelAnimation {
                        NumberAnimation {
                            target: shade
                            property: "opacity"
                            from: 0.6
                            to: 0
                            duration: Theme.normal
                            easing.type: Easing.OutQuad
                        }
                        NumberAnimation {
                            target: info
                            property: "opacity"
                            from: 0.2
                            to: 1
                            duration: Theme.normal
                            easing.type: Easing.OutQuad
                        }
                    }
                }
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gap * 2
                    Item {
                        width: 360
                        height: 320
                        anchors.verticalCenter: parent.verticalCenter
                        Image {
                            id: picture
                            objectName: "officePicture"
                            anchors.fill: parent
                            // The first picture is drawn off the main thread while the panel pops in; another
                            // office's replaces it at once, so that the move never shows an empty frame.
                            property bool drawnOnce: false
                            asynchronous: !drawnOnce
                            onStatusChanged: if (status === Image.Ready)
                                                 picture.drawnOnce = true
                            // Small rooms fill the frame alike, as they do on the main screen.
                            scale: screen.officePictureScale
                            fillMode: Image.PreserveAspectFit
                            source: screen.officePicture !== "" ? "image://sprite/" + screen.officePicture : ""
                            sourceSize.width: 720
                            sourceSize.height: 640
                        }
                        Rectangle {
                            id: shade
                            anchors.fill: parent
                            radius: Theme.radiusInner
                            color: Theme.ground
                            opacity: 0
                        }
                    }
                    Column {
                        id: info
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.gap
                        KitText {
                            objectName: "officeInfo"
                            text: screen.officeInfo
                            font.pixelSize: Theme.sizeHeading
                        }
                        KitButton {
                            objectName: "officeBuy"
                            visible: screen.officeButton !== 0
                            text: screen.officeButtonText
                            filled: !screen.officeButtonWarning
                            onClicked: if (!screen.officeButtonClick())
                                           pages.refuse()
                        }
                    }
                }
            }

            // The cards scroll only where they run past the window (a large interface scale).
            Flickable {
                anchors.fill: parent
                visible: screen.unlocked && screen.section === 1
                contentWidth: width
                contentHeight: upgradeGrid.height
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Grid {
                    id: upgradeGrid
                    objectName: "companyUpgradesSection"
                    columns: 3
                    spacing: Theme.gap
                    width: parent.width
                    // Counted, not listed: the cards stay while their figures change, so a held button stays held.
                    Repeater {
                        id: cards
                        model: pages.cardsBuilt ? screen.cards.length : 0
                        UpgradeCard {
                            required property int index
                            objectName: "upgradeCard" + index
                            width: (sections.width - 2 * Theme.gap) / 3
                            card: screen.cards[index]
                            onHoldStarted: side => screen.startHold(index, side)
                            onHoldEnded: screen.stopHold()
                        }
                    }
                }
            }
        }
    }
}
