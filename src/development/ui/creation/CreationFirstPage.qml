import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The first page of a new game: its name, its themes and genres on two tall cards with how well they fit between
// them, and the platforms on the right. The button at the bottom takes the page on, paying the platforms.
Item {
    id: page
    property CreationScreen screen
    signal refused

    function pulseName() {
        nameCard.pulse();
    }

    readonly property real columnWidth: (group.width - Theme.gap) / 2
    readonly property real tilesTop: nameCard.height + Theme.gap
    readonly property real tilesHeight: group.height - tilesTop - Theme.control - Theme.gap * 2
    // All low cards of the page take the narrowest picture among them, so that the pictures stand in line.
    readonly property real pictureWidth: themes.narrowestPicture < 0 ? genres.narrowestPicture
        : genres.narrowestPicture < 0 ? themes.narrowestPicture
        : Math.min(themes.narrowestPicture, genres.narrowestPicture)

    component SlotColumn: Column {
        id: column
        property var slots: []
        property string caption
        property color tone
        property bool theme
        property real tilesHeight
        property bool locked
        signal slotClicked(int index)
        signal slotRemoved
        spacing: Theme.gap
        // The narrowest picture that the column's low cards would take; below 0 while it holds none.
        readonly property real narrowestPicture: {
            let narrowest = -1;
            for (let i = 0; i < tiles.count; ++i) {
                const item = tiles.itemAt(i);
                if (item !== null && item.compact && (narrowest < 0 || item.ownPictureWidth < narrowest))
                    narrowest = item.ownPictureWidth;
            }
            return narrowest;
        }
        property real pictureWidth: narrowestPicture
        Repeater {
            id: tiles
            model: column.slots
            delegate: CreationSlotTile {
                required property var modelData
                required property int index
                objectName: (column.theme ? "themeSlot" : "genreSlot") + index
                width: column.width
                height: column.slots.length > 1 ? (column.tilesHeight - Theme.gap) / 2 : column.tilesHeight
                compact: column.slots.length > 1
                pictureWidth: column.pictureWidth
                slot: modelData
                caption: column.caption
                tone: column.tone
                locked: column.locked
                removable: index === 1
                onClicked: column.slotClicked(index)
                onRemoved: column.slotRemoved()
            }
        }
    }

    // The name, the tiles, the platforms and the button keep to a readable size, in the middle of a wide or tall canvas
    // (a small interface scale), so that the tiles stay in proportion and a platform's name stays near its price.
    Item {
        id: group
        anchors.centerIn: parent
        width: Math.min(page.width, Theme.unit * 224)
        height: Math.min(page.height, page.tilesTop + Theme.unit * 80 + Theme.control + Theme.gap * 2)

        CreationNameCard {
            id: nameCard
            width: page.columnWidth
            height: Theme.control * 2
            name: page.screen.name
            canGenerate: page.screen.canGenerateName
            onEdited: text => page.screen.setName(text)
            onGenerate: page.screen.generateRandomName()
        }

        SlotColumn {
            id: themes
            y: page.tilesTop
            width: (page.columnWidth - Theme.gap) / 2
            slots: page.screen.themeSlots
            caption: Texts.cap("creation_theme")
            tone: Theme.research
            theme: true
            tilesHeight: page.tilesHeight
            pictureWidth: page.pictureWidth
            locked: page.screen.isSequel
            onSlotClicked: index => themePicker.open(index)
            onSlotRemoved: page.screen.deselectSecondTheme()
        }
        SlotColumn {
            id: genres
            x: themes.width + Theme.gap
            y: page.tilesTop
            width: themes.width
            slots: page.screen.genreSlots
            caption: Texts.cap("creation_genre")
            tone: Theme.money
            theme: false
            tilesHeight: page.tilesHeight
            pictureWidth: page.pictureWidth
            locked: page.screen.isSequel
            onSlotClicked: index => genrePicker.open(index)
            onSlotRemoved: page.screen.deselectSecondGenre()
        }
        // How well the theme suits the genre, between the two cards.
        Rectangle {
            visible: page.screen.circleShown
            x: themes.width + Theme.gap / 2 - width / 2
            y: page.tilesTop + page.tilesHeight / 2 - height / 2 - Theme.control
            width: Theme.control * 1.5
            height: width
            radius: width / 2
            color: Theme.ground
            CompatibilityCircle {
                objectName: "themeGenreCircle"
                anchors.centerIn: parent
                diameter: parent.width - Theme.unit * 2
                value: page.screen.circleValue
                mode: CompatibilityCircle.Icon
            }
        }

        GlassPanel {
            id: platformsPanel
            x: page.columnWidth + Theme.gap
            width: page.columnWidth
            height: page.tilesTop + page.tilesHeight
            KitText {
                id: platformsTitle
                x: Theme.gap
                y: Theme.gap
                text: Texts.cap("creation_platforms")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
            KitText {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: platformsTitle.verticalCenter
                text: page.screen.platformsCount
                secondary: true
            }
            ListView {
                id: platformList
                objectName: "creationPlatforms"
                anchors.top: platformsTitle.bottom
                anchors.topMargin: Theme.gap
                anchors.left: parent.left
                anchors.leftMargin: Theme.gap
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                clip: true
                spacing: Theme.unit * 2
                boundsBehavior: Flickable.StopAtBounds
                model: page.screen.platforms
                // The widest prices any row has shown, so that the rows' columns line up.
                property real pricesWidth: 0
                delegate: CreationPlatformRow {
                    required property var modelData
                    objectName: "platform_" + modelData.key
                    width: platformList.width
                    platform: modelData
                    pricesWidth: platformList.pricesWidth
                    onPricesNeedChanged: platformList.pricesWidth = Math.max(platformList.pricesWidth, pricesNeed)
                    Component.onCompleted: platformList.pricesWidth = Math.max(platformList.pricesWidth, pricesNeed)
                    count: page.screen.platformsCount
                    onClicked: {
                        if (page.screen.togglePlatform(modelData.key))
                            Feedback.play("click_2", 1, 1);
                    }
                }
            }
            ScrollMark {
                objectName: "creationPlatformsScrollMark"
                view: platformList
                x: platformList.x + platformList.width + (Theme.gap - width) / 2
            }
        }

        Row {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            height: Theme.control
            spacing: Theme.unit
            Icon {
                name: "paid"
                color: Theme.money
                font.pixelSize: Theme.sizeHeading
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                text: Texts.cap("balance")
                secondary: true
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                objectName: "creationBalance"
                text: page.screen.balanceText
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        CreationPriceButton {
            objectName: "creationContinue"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: Texts.cap("continue")
            price: page.screen.continuePrice
            affordable: page.screen.continueAffordable
            ready: page.screen.canContinue
            onClicked: {
                const result = page.screen.continueClick();
                if (result === "refused")
                    page.refused();
                else if (result !== "continued")
                    Feedback.success();
            }
        }
    }

    CreationPickerOverlay {
        id: themePicker
        objectName: "themePicker"
        anchors.fill: parent
        title: Texts.cap("select_theme")
        choices: page.screen.themeChoices
        selected: page.screen.pickerSelected
        tone: Theme.research
        function open(slot) {
            page.screen.openThemePicker(slot);
            show();
        }
        onChosen: key => {
            page.screen.chooseTheme(key);
            hide();
        }
        onDismissed: hide()
    }
    CreationPickerOverlay {
        id: genrePicker
        objectName: "genrePicker"
        anchors.fill: parent
        title: Texts.cap("select_genre")
        choices: page.screen.genreChoices
        selected: page.screen.pickerSelected
        tone: Theme.money
        function open(slot) {
            page.screen.openGenrePicker(slot);
            show();
        }
        onChosen: key => {
            page.screen.chooseGenre(key);
            hide();
        }
        onDismissed: hide()
    }
}
