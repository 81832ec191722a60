import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Studio

// The research app: a tab per category, the tiles of that category, and along the bottom what money and research
// points the choice leaves, with cancel and confirm. It opens only while the staff is free.
AppFrame {
    id: frame
    appKey: "Researches"
    icon: DesktopMetrics.icons[1]
    title: Texts.cap(DesktopMetrics.titles[1])
    available: screen.available

    ResearchScreen {
        id: screen
    }

    openedPages: Item {
        anchors.fill: parent

        Connections {
            target: frame.app
            function onOpenedChanged() {
                if (frame.app.opened) {
                    screen.open();
                    categories.forceSelectSection(0, false);
                    categoryFade.stop();
                    grid.opacity = 1;
                    screen.category = 0;
                }
            }
        }

        DraggableSectionMenu {
            id: categories
            objectName: "researchCategories"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: Math.min(Theme.unit * 200, parent.width)
            sections: screen.categories
            onSectionSelected: section => {
                categoryFade.section = section;
                categoryFade.restart();
            }
        }

        // Another category: the tiles fade out, are rebuilt for it and fade back in.
        SequentialAnimation {
            id: categoryFade
            property int section
            NumberAnimation {
                target: grid
                property: "opacity"
                to: 0
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
            PropertyAction {
                target: screen
                property: "category"
                value: categoryFade.section
            }
            NumberAnimation {
                target: grid
                property: "opacity"
                to: 1
                duration: Theme.normal
                easing.type: Easing.InOutQuad
            }
        }

        GridView {
            id: grid
            objectName: "researchTiles"
            anchors.top: categories.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: footer.top
            anchors.bottomMargin: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.floor(parent.width / cellWidth) * cellWidth
            cellWidth: Theme.unit * 52
            cellHeight: Theme.unit * 30
            clip: true
            model: screen.tiles
            // The tiles are rebuilt after each choice, so the choice is made once the clicked tile's handler ended.
            delegate: ResearchTile {
                onChosen: index => Qt.callLater(grid.choose, index)
            }
            function choose(index) {
                if (screen.click(index)) {
                    Feedback.click();
                } else {
                    Feedback.error();
                    refusal.start();
                }
            }
            footer: KitText {
                objectName: "researchComing"
                width: grid.width
                height: text.length > 0 ? Theme.control : 0
                horizontalAlignment: Text.AlignHCenter
                secondary: true
                text: screen.comingText
            }
        }

        Row {
            id: footer
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: Theme.control
            spacing: Theme.gap

            Row {
                id: balance
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "image://sprite/icon.money"
                    sourceSize.width: Theme.sizeHeading
                    sourceSize.height: Theme.sizeHeading
                }
                KitText {
                    objectName: "researchMoneyLeft"
                    text: screen.moneyLeft
                    font.pixelSize: Theme.sizeHeading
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
                    id: pointsText
                    objectName: "researchPointsLeft"
                    text: screen.pointsLeft
                    font.pixelSize: Theme.sizeHeading
                }

                SequentialAnimation {
                    // A refused choice: the figures pulse red.
                    id: refusal
                    ColorAnimation {
                        targets: [pointsText]
                        property: "color"
                        to: Theme.bad
                        duration: Theme.fast
                    }
                    ColorAnimation {
                        targets: [pointsText]
                        property: "color"
                        to: Theme.text
                        duration: Theme.normal
                    }
                }
            }

            Item {
                width: footer.width - balance.width - cancel.width - confirm.width - footer.spacing * 3
                height: 1
            }

            KitButton {
                id: cancel
                objectName: "researchCancel"
                text: Texts.cap("cancel")
                onClicked: {
                    if (screen.cancel())
                        frame.app.close();
                }
            }
            KitButton {
                id: confirm
                objectName: "researchConfirm"
                text: Texts.cap("confirm")
                filled: true
                enabled: screen.hasSelection
                onClicked: {
                    if (screen.confirm()) {
                        Feedback.success();
                        frame.app.close();
                    } else {
                        Feedback.error();
                    }
                }
            }
        }
    }
}
